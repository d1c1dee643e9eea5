#pragma once

#include <string_view>
#include <vector>

namespace rivalkit::testing {

// Where both builds put the window and some of its controls at the four densities, in
// pixels of the control's parent, written out as numbers from the design's places at 120
// dpi and the classic font's line height there (13, 16, 20, 24 pixels; every edge times
// the line over 16, rounded half up), so that a fault in the scaling itself shows. A list's height is its font's (kFontsHeight).
inline constexpr int kFontsHeight = -1;

struct DesignedPlace {
  int dpi;
  std::string_view control;
  int left;
  int top;
  int width;
  int height;
};

// frmMain is the client area. The screen position of the window is 222, 126 at every
// density.
inline constexpr DesignedPlace kDesignedPlaces[] = {
    {96, "frmMain", 0, 0, 550, 388},
    {96, "SpeedButton1", 467, 0, 40, 20},
    {96, "tabSpeedDiff", 3, 26, 547, 339},
    {96, "Label1", 13, 26, 209, 20},
    {96, "cbxRacer", 312, 26, 189, kFontsHeight},
    {96, "trbTraffic", 312, 169, 189, 27},
    {96, "StaticText7", 13, 228, 488, 59},
    {96, "trbLapFactor", 299, 221, 228, 20},
    {96, "memCredits", 124, 111, 306, 176},
    {96, "pnlSpecialContents", 3, 364, 547, 23},
    {96, "Label4", 377, 3, 163, 14},
    {96, "SpeedButton2", 507, 0, 40, 20},
    {96, "StaticText5", 13, 104, 488, 46},
    {96, "lblHeli", 13, 202, 300, 20},
    {96, "trbRacer", 306, 13, 228, 20},
    {96, "lblSkillDiff", 20, 228, 280, 20},
    {96, "StaticText6", 20, 254, 507, 59},
    {96, "StaticText9", 7, 137, 520, 59},
    {96, "txtProgInfo", 0, 13, 540, 33},
    {96, "lblMail", 195, 85, 150, 13},
    {96, "lblURL", 231, 5, 85, 14},

    {120, "frmMain", 0, 0, 677, 478},
    {120, "SpeedButton1", 575, 0, 49, 25},
    {120, "tabSpeedDiff", 4, 32, 673, 417},
    {120, "Label1", 16, 32, 257, 25},
    {120, "cbxRacer", 384, 32, 233, kFontsHeight},
    {120, "trbTraffic", 384, 208, 233, 33},
    {120, "StaticText7", 16, 280, 601, 73},
    {120, "trbLapFactor", 368, 272, 281, 25},
    {120, "memCredits", 152, 136, 377, 217},
    {120, "pnlSpecialContents", 4, 448, 673, 28},
    {120, "Label4", 464, 4, 200, 17},
    {120, "SpeedButton2", 624, 0, 49, 25},
    {120, "StaticText5", 16, 128, 601, 57},
    {120, "lblHeli", 16, 248, 369, 25},
    {120, "trbRacer", 376, 16, 281, 25},
    {120, "lblSkillDiff", 24, 280, 345, 25},
    {120, "StaticText6", 24, 312, 625, 73},
    {120, "StaticText9", 8, 168, 641, 73},
    {120, "txtProgInfo", 0, 16, 665, 40},
    {120, "lblMail", 240, 104, 185, 17},
    {120, "lblURL", 284, 6, 105, 17},

    {144, "frmMain", 0, 0, 846, 598},
    {144, "SpeedButton1", 719, 0, 61, 31},
    {144, "tabSpeedDiff", 5, 40, 841, 521},
    {144, "Label1", 20, 40, 321, 31},
    {144, "cbxRacer", 480, 40, 291, kFontsHeight},
    {144, "trbTraffic", 480, 260, 291, 41},
    {144, "StaticText7", 20, 350, 751, 91},
    {144, "trbLapFactor", 460, 340, 351, 31},
    {144, "memCredits", 190, 170, 471, 271},
    {144, "pnlSpecialContents", 5, 560, 841, 35},
    {144, "Label4", 580, 5, 250, 21},
    {144, "SpeedButton2", 780, 0, 61, 31},
    {144, "StaticText5", 20, 160, 751, 71},
    {144, "lblHeli", 20, 310, 461, 31},
    {144, "trbRacer", 470, 20, 351, 31},
    {144, "lblSkillDiff", 30, 350, 431, 31},
    {144, "StaticText6", 30, 390, 781, 91},
    {144, "StaticText9", 10, 210, 801, 91},
    {144, "txtProgInfo", 0, 20, 831, 50},
    {144, "lblMail", 300, 130, 231, 21},
    {144, "lblURL", 355, 8, 131, 21},

    {192, "frmMain", 0, 0, 1016, 717},
    {192, "SpeedButton1", 863, 0, 73, 38},
    {192, "tabSpeedDiff", 6, 48, 1010, 626},
    {192, "Label1", 24, 48, 386, 38},
    {192, "cbxRacer", 576, 48, 350, kFontsHeight},
    {192, "trbTraffic", 576, 312, 350, 50},
    {192, "StaticText7", 24, 420, 902, 110},
    {192, "trbLapFactor", 552, 408, 422, 38},
    {192, "memCredits", 228, 204, 566, 326},
    {192, "pnlSpecialContents", 6, 672, 1010, 42},
    {192, "Label4", 696, 6, 300, 26},
    {192, "SpeedButton2", 936, 0, 74, 38},
    {192, "StaticText5", 24, 192, 902, 86},
    {192, "lblHeli", 24, 372, 554, 38},
    {192, "trbRacer", 564, 24, 422, 38},
    {192, "lblSkillDiff", 36, 420, 518, 38},
    {192, "StaticText6", 36, 468, 938, 110},
    {192, "StaticText9", 12, 252, 962, 110},
    {192, "txtProgInfo", 0, 24, 998, 60},
    {192, "lblMail", 360, 156, 278, 26},
    {192, "lblURL", 426, 9, 158, 26},
};

// The heading's font height, 30 pixels at the design's density.
inline constexpr int HeadingHeightAt(int dpi) {
  switch (dpi) {
    case 96:
      return 24;
    case 120:
      return 30;
    case 144:
      return 38;
    case 192:
      return 45;
  }
  return 0;
}

inline constexpr int kDesignedScreenLeft = 222;
inline constexpr int kDesignedScreenTop = 126;

inline std::vector<DesignedPlace> DesignedPlacesAt(int dpi) {
  std::vector<DesignedPlace> places;
  for (const DesignedPlace& place : kDesignedPlaces) {
    if (place.dpi == dpi) places.push_back(place);
  }
  return places;
}

}  // namespace rivalkit::testing
