#pragma once

#include <string_view>
#include <vector>

namespace rivalkit::testing {

// Where both builds put the window and some of its controls at the four densities, in
// pixels of the control's parent, written out by hand from the design's places at 120
// dpi and the window font's line height (13, 16, 20, 24), so that a fault in the scaling
// itself shows. A list's height is its font's (kFontsHeight).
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
};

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
