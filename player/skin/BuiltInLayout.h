// The main window's controls: their names, places on the built-in face picture and roles.
#pragma once

#include <array>
#include <cstddef>

namespace qrv::player {

// The controls of the main window by their names, in the order the window creates them (a
// later one lies above an earlier one where a skin lets them overlap).
enum class Control {
  Picture1,
  PM,
  p2,
  PTAG,
  Ptime,
  jyou,
  PAllselect,
  Pselect,
  PTRC1,
  PTRC2,
  Pic,
  skipr,
  rrb,
  stopb,
  playb,
  puse,
  ffb,
  skipf,
  Fmaniu,
  Image9,
  Image8,
};
inline constexpr int kControlCount = static_cast<int>(Control::Image8) + 1;

// What a control is for.
enum class Role {
  FaceStore,  // hidden store of the face picture, as large as the window
  Panel,      // a panel box placed on the face
  Inner,      // a hidden work box inside the title line box
  Button,     // a skin button
};

namespace layout {

// Size of the built-in face picture in pixels.
inline constexpr int kFaceWidth = 288;
inline constexpr int kFaceHeight = 142;

// One control: its name, its rectangle in pixels of the face picture (of the title line box for
// the inner box) and its role; a button also has its skin button index, the order in which skin
// files and the painter number the ten buttons (0 play ... 9 minimise).
struct ControlRow {
  Control control;
  const char* name;
  int left;
  int top;
  int width;
  int height;
  Role role;
  int button = -1;
};

inline constexpr std::array<ControlRow, kControlCount> kControls{{
    {Control::Picture1, "Picture1", 0, 0, kFaceWidth, kFaceHeight, Role::FaceStore},
    {Control::PM, "PM", 16, 26, 100, 40, Role::Panel},                  // analyzer, badge
    {Control::p2, "p2", 16, 74, 211, 11, Role::Panel},                  // title line
    {Control::PTAG, "PTAG", 11, 4, 54, 20, Role::Inner},                // inside p2
    {Control::Ptime, "Ptime", 156, 17, 35, 16, Role::Panel},            // elapsed time
    {Control::jyou, "jyou", 147, 17, 9, 9, Role::Panel},                // status glyph
    {Control::PAllselect, "PAllselect", 233, 57, 36, 14, Role::Panel},  // total time
    {Control::Pselect, "Pselect", 232, 20, 36, 16, Role::Panel},        // frame rate
    {Control::PTRC1, "PTRC1", 141, 55, 20, 10, Role::Panel},            // entry number
    {Control::PTRC2, "PTRC2", 190, 55, 18, 10, Role::Panel},            // entry count
    {Control::Pic, "Pic", 16, 88, 253, 5, Role::Panel},                 // seek bar
    {Control::skipr, "skipr", 17, 96, 25, 22, Role::Button, 6},         // previous track
    {Control::rrb, "rrb", 46, 97, 24, 22, Role::Button, 4},             // step back
    {Control::stopb, "stopb", 72, 97, 25, 23, Role::Button, 1},         // stop
    {Control::playb, "playb", 99, 97, 25, 21, Role::Button, 0},         // play
    {Control::puse, "puse", 128, 96, 25, 24, Role::Button, 2},          // pause
    {Control::ffb, "ffb", 156, 96, 25, 24, Role::Button, 3},            // step forward
    {Control::skipf, "skipf", 182, 97, 25, 23, Role::Button, 5},        // next track
    {Control::Fmaniu, "Fmaniu", 228, 97, 35, 26, Role::Button, 7},      // menu
    {Control::Image9, "Image9", 264, 8, 7, 8, Role::Button, 9},         // minimise
    {Control::Image8, "Image8", 271, 8, 7, 8, Role::Button, 8},         // close
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < kControls.size(); ++i)
        if (static_cast<std::size_t>(kControls[i].control) != i) return false;
      return true;
    }(),
    "the table lists every control in enum order");

constexpr const ControlRow& Row(Control control) {
  return kControls[static_cast<std::size_t>(control)];
}

// The status glyph box after the build step: 10 x 7, just left of the elapsed time.
inline constexpr int kJyouWidth = 10;
inline constexpr int kJyouHeight = 7;

// The ten buttons by skin button index.
inline constexpr auto kButtonControls = [] {
  std::array<Control, 10> buttons{};
  for (const ControlRow& row : kControls)
    if (row.role == Role::Button) buttons[static_cast<std::size_t>(row.button)] = row.control;
  return buttons;
}();

// The docked windows' built-in pictures and the text area designed on each (pixels of the
// picture). The play list shows six lines of 12 pixels, the lyrics five.
struct AreaPlace {
  int left;
  int top;
  int width;
  int height;
};
inline constexpr int kPlayListWidth = 288;
inline constexpr int kPlayListHeight = 100;
inline constexpr AreaPlace kPlayListArea{12, 14, 264, 72};
inline constexpr int kLyricsWidth = 288;
inline constexpr int kLyricsHeight = 92;
inline constexpr AreaPlace kLyricsArea{12, 12, 264, 64};

}  // namespace layout

// Skin button index of a button.
constexpr int ButtonIndex(Control button) { return layout::Row(button).button; }

}  // namespace qrv::player
