#include <map>

#include "WindowFixture.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::window::Control;
using rivalkit::window::ControlKind;

namespace {

constexpr std::string_view kOnlyEnglishStr01 = "[English]\r\nstr01=Opponents\r\n";
const std::string kErrorsInFile = "message Error: Errors in rivalkit.ini";

std::string BundledLanguageFile() {
  return ReadBytes(std::filesystem::path(RIVALKIT_SOURCE_DIR) / "resources" / "rivalkit.ini");
}

// What the language may touch: every caption and every tab's text.
std::map<Control, std::string> WindowTexts(const RecordingView& view) {
  std::map<Control, std::string> texts = view.texts;
  texts.insert(view.tabs.begin(), view.tabs.end());
  return texts;
}

// The 26 switched texts in the order of their keys, as the window shows them now.
std::vector<std::string> SwitchedTexts(const RecordingView& view) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < window::kLanguageTextCount; ++i) {
    const Control control = window::LanguageControl(i);
    texts.push_back(window::DefinitionOf(control).kind == ControlKind::Page
                        ? view.tabs.at(control)
                        : view.texts.at(control));
  }
  return texts;
}

struct ShownCase {
  const char* name;
  Control control;
  const char* shown;
};

void PrintTo(const ShownCase& row, std::ostream* out) {
  *out << row.name;
}

class EnglishWithOnlyFirstKey : public WindowTest,
                                public ::testing::WithParamInterface<ShownCase> {};

// The English flag on a file with nothing but the first key: the first tab reads the
// file, every other switched text is empty, the value labels keep their numbers.
TEST_P(EnglishWithOnlyFirstKey, Shows) {
  WriteBytes("rivalkit.ini", kOnlyEnglishStr01);
  OpenWindow window;
  window.Show();
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  EXPECT_TRUE(window.view.calls.empty());
  const ShownCase& shown = GetParam();
  const auto texts = WindowTexts(window.view);
  EXPECT_EQ(texts.at(shown.control), shown.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, EnglishWithOnlyFirstKey,
    ::testing::Values(
        ShownCase{"FirstTabFromTheFile", Control::tabAttitude, "Opponents"},
        ShownCase{"OtherTabsEmpty", Control::tabInfo, ""},
        ShownCase{"LabelEmpty", Control::Label2, ""},
        ShownCase{"HelpTextEmpty", Control::StaticText9, ""},
        ShownCase{"QuestionsLineEmpty", Control::StaticText3, ""},
        ShownCase{"TrafficBlankValueUnit", Control::lblTraffic, " 35 mp/h"},
        ShownCase{"Helicopter", Control::lblHeli, " 230 mp/h"},
        ShownCase{"RaceFactor", Control::lblRacer, " 97"},
        ShownCase{"SkillSpreadKeepsPercent", Control::lblSkillDiff, " 10 %"},
        ShownCase{"SpreadFactor", Control::lblSpreadFactor, " 100"},
        ShownCase{"LapFactorKeepsItsPrefix", Control::lblLapFactor, "Close Lap Factor :  0"},
        ShownCase{"HeadingNotSwitched", Control::txtProgInfo, "Rivalkit 1.20"},
        ShownCase{"MailNotSwitched", Control::lblMail, "rivalkit@example.org"},
        ShownCase{"MailLinkNotSwitched", Control::lblMailLink, "mailto:rivalkit@example.org"},
        ShownCase{"PartnerLinkNotSwitched", Control::lblURL, "http://example.org"},
        ShownCase{"PartnerNoticeNotSwitched", Control::lblSpecialInfo,
                  "SpecialEdition for Example Racing"},
        ShownCase{"CaptionNotSwitched", Control::frmMain, "Rivalkit 1.20"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WindowTest, EnglishWithOnlyFirstKeyEmptiesFifteenTexts) {
  WriteBytes("rivalkit.ini", kOnlyEnglishStr01);
  OpenWindow window;
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  const std::vector<std::string> texts = SwitchedTexts(window.view);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), ""), 15);
  EXPECT_EQ(texts.front(), "Opponents");
  EXPECT_EQ(window.behaviour.LanguageStrings()[0], "Opponents");
}

struct RefusedCase {
  const char* name;
  std::string_view file;
  Control flag;
};

void PrintTo(const RefusedCase& row, std::ostream* out) {
  *out << row.name;
}

class RefusedLanguageFile : public WindowTest, public ::testing::WithParamInterface<RefusedCase> {};

// A section without "str01": only the error box, and nothing of the window changes.
TEST_P(RefusedLanguageFile, OnlyTheErrorBox) {
  WriteBytes("rivalkit.ini", GetParam().file);
  OpenWindow window;
  window.Show();
  const auto before = WindowTexts(window.view);
  const auto prefixes = window.behaviour.CaptionPrefixes();
  window.behaviour.SpeedButton1Click(GetParam().flag);
  EXPECT_EQ(window.view.calls, std::vector<std::string>{kErrorsInFile});
  EXPECT_EQ(WindowTexts(window.view), before);
  EXPECT_EQ(window.behaviour.CaptionPrefixes(), prefixes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedLanguageFile,
    ::testing::Values(
        RefusedCase{"GermanFlagOnlyEnglishSection", kOnlyEnglishStr01, Control::SpeedButton1},
        RefusedCase{"EnglishFlagEmptyFirstKey", "[English]\r\nstr01=\r\nstr02=Difficulty\r\n",
                    Control::SpeedButton2},
        RefusedCase{"GermanFlagEmptyFile", "", Control::SpeedButton1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class MissingLanguageFile : public WindowTest, public ::testing::WithParamInterface<Control> {};

// No language file anywhere (a program copied alone): the flags switch by the texts built
// into the program, which are the language file's, with no box; the player's settings
// stay, and closing still saves them.
TEST_P(MissingLanguageFile, TheBuiltInTextsStandIn) {
  WriteBytes("elsewhere/rivalkit.ini", BundledLanguageFile());
  OpenWindow reference;
  reference.Show();
  reference.behaviour.SetInstalledLanguageFile(WorkingFolder() / "elsewhere" / "rivalkit.ini");
  reference.view.UserSets(reference.behaviour, Slider::Racer, 105);
  reference.behaviour.SpeedButton1Click(GetParam());
  const auto expected = WindowTexts(reference.view);

  OpenWindow window;
  window.Show();
  window.view.UserSets(window.behaviour, Slider::Racer, 105);
  window.view.UserSets(window.behaviour, AttitudeList::Perp, "timid");
  window.behaviour.SpeedButton1Click(GetParam());
  EXPECT_TRUE(window.view.calls.empty());
  EXPECT_EQ(WindowTexts(window.view), expected);
  EXPECT_EQ(window.view.tabs.at(Control::tabAttitude),
            GetParam() == Control::SpeedButton2 ? "Opponents" : "Gegnerverhalten");
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Advanced", "Racer.OverallSpeedFactor"), "1.05");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity40", "attitude"), "timid");
}

INSTANTIATE_TEST_SUITE_P(Flags, MissingLanguageFile,
                         ::testing::Values(Control::SpeedButton1, Control::SpeedButton2),
                         [](const auto& testCase) {
                           return std::string(window::DefinitionOf(testCase.param).name);
                         });

enum class Copy { None, Missing, Present };

struct FallbackCase {
  const char* name;
  bool inGameFolder;
  Copy installed;
  std::string firstTab;  // empty: the window keeps its texts
  std::vector<std::string> calls;
};

void PrintTo(const FallbackCase& row, std::ostream* out) {
  *out << row.name;
}

class InstalledLanguageFile : public WindowTest,
                              public ::testing::WithParamInterface<FallbackCase> {};

// The installed language file stands in when the game folder has none; the game
// folder's copy, a player's own translation perhaps, wins; with neither the texts built
// into the program do.
TEST_P(InstalledLanguageFile, StandsInForTheGameFolders) {
  const FallbackCase& row = GetParam();
  const std::filesystem::path installed =
      folder_.Path() / "prefix" / "share" / "rivalkit" / "rivalkit.ini";
  if (row.inGameFolder) WriteBytes("rivalkit.ini", "[English]\r\nstr01=Game folder\r\n");
  if (row.installed == Copy::Present) {
    WriteBytes(installed, "[English]\r\nstr01=Installed\r\n");
  }
  OpenWindow window;
  window.Show();
  if (row.installed != Copy::None) window.behaviour.SetInstalledLanguageFile(installed);
  const auto before = WindowTexts(window.view);
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  EXPECT_EQ(window.view.calls, row.calls);
  if (row.firstTab.empty()) {
    EXPECT_EQ(WindowTexts(window.view), before);
  } else {
    EXPECT_EQ(window.view.tabs.at(Control::tabAttitude), row.firstTab);
  }
  // The installed file is only read.
  if (row.installed == Copy::Present) {
    EXPECT_EQ(ReadBytes(installed), "[English]\r\nstr01=Installed\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, InstalledLanguageFile,
    ::testing::Values(
        FallbackCase{"GameFolderCopyWins", true, Copy::Present, "Game folder", {}},
        FallbackCase{"InstalledStandsIn", false, Copy::Present, "Installed", {}},
        FallbackCase{"GameFolderWithoutInstallation", true, Copy::None, "Game folder", {}},
        FallbackCase{"InstalledFileMissing", false, Copy::Missing, "Opponents", {}},
        FallbackCase{"NoInstallation", false, Copy::None, "Opponents", {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Each click reads the file anew; the same file twice leaves the window as once.
TEST_F(WindowTest, EachClickReadsTheFileAgain) {
  WriteBytes("rivalkit.ini", BundledLanguageFile());
  OpenWindow window;
  window.Show();
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  const auto once = WindowTexts(window.view);
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  EXPECT_EQ(WindowTexts(window.view), once);
  WriteBytes("rivalkit.ini", "[English]\r\nstr01=Rivals\r\nstr05=Changed\r\n");
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  EXPECT_EQ(window.view.tabs.at(Control::tabAttitude), "Rivals");
  EXPECT_EQ(window.view.texts.at(Control::Label1), "Changed");
  EXPECT_TRUE(window.view.calls.empty());
}

// Values reach the window as the file's bytes.
TEST_F(WindowTest, TextsKeepTheirBytes) {
  WriteBytes("rivalkit.ini",
             "[English]\r\nstr01=Opponents\r\nstr05=Fahrer && \xDC"
             "ber \x80\r\n");
  OpenWindow window;
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  EXPECT_EQ(window.view.texts.at(Control::Label1),
            "Fahrer && \xDC"
            "ber \x80");
}

// The bundled file: English switches every text, and the German flag then gives back
// exactly the texts, captions and prefixes the window started with.
TEST_F(WindowTest, BundledGermanRestoresTheStart) {
  WriteBytes("rivalkit.ini", BundledLanguageFile());
  OpenWindow window;
  window.Show();
  const auto start = WindowTexts(window.view);
  const auto startPrefixes = window.behaviour.CaptionPrefixes();
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  const auto english = WindowTexts(window.view);
  for (size_t i = 0; i < window::kLanguageTextCount; ++i) {
    const Control control = window::LanguageControl(i);
    if (control == Control::tabInfo || control == Control::lblLapFactor) continue;  // the same
    EXPECT_NE(english.at(control), start.at(control)) << window::DefinitionOf(control).name;
  }
  window.behaviour.SpeedButton1Click(Control::SpeedButton1);
  EXPECT_TRUE(window.view.calls.empty());
  EXPECT_EQ(WindowTexts(window.view), start);
  EXPECT_EQ(window.behaviour.CaptionPrefixes(), startPrefixes);
  EXPECT_EQ(window.Caption(Slider::Traffic), "Geschwindigkeit des Gegenverkehrs  35 mp/h");
  EXPECT_EQ(window.Caption(Slider::Racer), "Geschwindigkeitsfaktor f\xFCr normale Rennen :  97");
  EXPECT_EQ(window.Caption(Slider::ClassFactor), "Geschwindigkeitsfaktor Fahrzeugklassen :  5");
}

// English captions read as the German ones do: the same ending of the prefix, so the
// value follows in the same way.
TEST_F(WindowTest, BundledEnglishPrefixesEndAsTheGermanOnes) {
  WriteBytes("rivalkit.ini", BundledLanguageFile());
  OpenWindow window;
  window.Show();
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  for (const auto& row : window::ControlTable()) {
    if (row.kind != ControlKind::ValueLabel || !row.languageSetsPrefix) continue;
    const std::string& prefix =
        window.behaviour.CaptionPrefixes()[static_cast<size_t>(*row.slider)];
    const std::string_view ending = row.prefix.ends_with(" : ") ? " : " : " ";
    EXPECT_TRUE(prefix.ends_with(ending)) << row.name << ": \"" << prefix << "\"";
    EXPECT_FALSE(prefix.ends_with(std::string(" ") + std::string(ending))) << row.name;
  }
  EXPECT_EQ(window.Caption(Slider::Traffic), "Speed of the oncoming traffic  35 mp/h");
}

TEST(BundledLanguageFile, WindowsTextWithBothSections) {
  ScratchFolder folder;
  const std::string bytes = BundledLanguageFile();
  ASSERT_FALSE(bytes.empty());
  WriteBytes("rivalkit.ini", bytes);
  // Windows line ends throughout, and the German letters as single bytes.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at " << i;
    }
  }
  EXPECT_NE(bytes.find("zur\xFC"
                       "ckhaltend"),
            std::string::npos);
  ProfileFile file(WorkingFolder(), ".\\rivalkit.ini");
  for (size_t i = 0; i < window::kLanguageTextCount; ++i) {
    const std::string key = window::LanguageKey(i);
    const auto& row = window::DefinitionOf(window::LanguageControl(i));
    // A value label's entry is its caption prefix, the others' their built-in text.
    const std::string_view german = row.languageSetsPrefix ? row.prefix : row.text;
    EXPECT_EQ(file.ReadString("Deutsch", key, "<missing>"), german) << key;
    EXPECT_FALSE(file.ReadString("English", key, "").empty()) << key;
  }
}

}  // namespace
