// The main window's built-in layout: where each control sits on the built-in face picture.
#pragma once

#include <array>

namespace qrv::player::layout {

// Size of the built-in face picture in pixels.
inline constexpr int kFaceWidth = 288;
inline constexpr int kFaceHeight = 142;

// One control of the main window: its name and its rectangle in pixels of the face picture.
struct ControlPlace {
  const char* name;
  int left;
  int top;
  int width;
  int height;
  int skinIndex;  // skin button index 0..9, or -1 for the panel boxes
};

inline constexpr ControlPlace kPM{"PM", 16, 26, 100, 40, -1};                  // analyzer, badge
inline constexpr ControlPlace kP2{"p2", 16, 74, 211, 11, -1};                  // title line
inline constexpr ControlPlace kPTAG{"PTAG", 11, 4, 54, 20, -1};                // inside p2
inline constexpr ControlPlace kPtime{"Ptime", 156, 17, 35, 16, -1};            // elapsed time
inline constexpr ControlPlace kJyou{"jyou", 147, 17, 9, 9, -1};                // status glyph
inline constexpr ControlPlace kPAllselect{"PAllselect", 233, 57, 36, 14, -1};  // total time
inline constexpr ControlPlace kPselect{"Pselect", 232, 20, 36, 16, -1};        // frame rate
inline constexpr ControlPlace kPTRC1{"PTRC1", 141, 55, 20, 10, -1};            // entry number
inline constexpr ControlPlace kPTRC2{"PTRC2", 190, 55, 18, 10, -1};            // entry count
inline constexpr ControlPlace kPic{"Pic", 16, 88, 253, 5, -1};                 // seek bar
inline constexpr ControlPlace kSkipr{"skipr", 17, 96, 25, 22, 6};              // previous track
inline constexpr ControlPlace kRrb{"rrb", 46, 97, 24, 22, 4};                  // step back
inline constexpr ControlPlace kStopb{"stopb", 72, 97, 25, 23, 1};              // stop
inline constexpr ControlPlace kPlayb{"playb", 99, 97, 25, 21, 0};              // play
inline constexpr ControlPlace kPuse{"puse", 128, 96, 25, 24, 2};               // pause
inline constexpr ControlPlace kFfb{"ffb", 156, 96, 25, 24, 3};                 // step forward
inline constexpr ControlPlace kSkipf{"skipf", 182, 97, 25, 23, 5};             // next track
inline constexpr ControlPlace kFmaniu{"Fmaniu", 228, 97, 35, 26, 7};           // menu
inline constexpr ControlPlace kImage9{"Image9", 264, 8, 7, 8, 9};              // minimise
inline constexpr ControlPlace kImage8{"Image8", 271, 8, 7, 8, 8};              // close

// The status glyph box after the build step: 10 x 7, just left of the elapsed time.
inline constexpr int kJyouWidth = 10;
inline constexpr int kJyouHeight = 7;

// The ten skin buttons in skin button index order (0 play ... 9 minimise).
inline constexpr std::array<ControlPlace, 10> kButtons{kPlayb, kStopb, kPuse,   kFfb,    kRrb,
                                                       kSkipf, kSkipr, kFmaniu, kImage8, kImage9};

// The panel boxes placed directly on the face (PTAG sits inside p2).
inline constexpr std::array<ControlPlace, 9> kPanelBoxes{
    kPM, kP2, kPtime, kJyou, kPAllselect, kPselect, kPTRC1, kPTRC2, kPic};

}  // namespace qrv::player::layout
