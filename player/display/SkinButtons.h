// The skin buttons: normal and hover painting, the symbol shapes, colour variants and the
// seek-bar position marker.
#pragma once

#include <cstdint>

#include "player/display/FaceBoxes.h"

namespace qrv::forms {
class PictureBox;
}

namespace qrv::player {
struct SettingsRecord;
struct SkinLayout;
}  // namespace qrv::player

namespace qrv::display {

class TENSOU;

// Effect numbers (the skin's "StdButton" third value + 30).
inline constexpr std::int16_t kEffectLighten = 30;     // tint the face lighter
inline constexpr std::int16_t kEffectDarken = 31;      // tint the face darker
inline constexpr std::int16_t kEffectSolidDark = 32;   // solid symbol, darker inside, hover look
inline constexpr std::int16_t kEffectSolidLight = 33;  // solid symbol, lighter inside, hover look
inline constexpr std::int16_t kEffectOutline = 37;     // outline only
inline constexpr std::int16_t kEffectImages = 50;      // the skin's own button pictures

// The symbols one button can show.
enum class Symbol {
  Play,
  Stop,
  Pause,
  FastForward,
  Rewind,
  SkipForward,
  SkipBack,
  Menu,
  Minimise,
  Close
};

// The colour `color` (COLORREF) changed by variant 1..13; other variants return it unchanged.
// Every channel ends in 0..255.
std::int32_t ColorVary(std::int32_t color, std::int16_t variant);

// Paints `symbol` of size `size` (pixels; not used by Minimise and Close) into `box` from its
// top-left pixel in drawing style `effect` with colour `color` (COLORREF), reading each pixel
// back before it writes. The menu symbol places `fiLE` (may be null) inside its rectangle and
// shows it when it fits. Does not refresh the box.
void SymbolPaint(Symbol symbol, std::int16_t effect, forms::PictureBox& box, std::int32_t color,
                 std::int16_t size = 0, QLabel* fiLE = nullptr);

// The seek-bar marker: an open box 5 pixels wide around `centerX` with a line at its centre,
// its sides running down to row `lastRow`. Does not refresh the box.
void SeekMarkDraw(std::int32_t centerX, forms::PictureBox& box, std::int16_t r,
                  std::int16_t lastRow, std::int32_t color);

// Paints the ten buttons of the main window as the skin says. Holds no state of its own: the
// hover flag stays with the main window.
class SkinButtons {
 public:
  SkinButtons(const player::SkinLayout& skin, const player::SettingsRecord& settings,
              const TENSOU& tensou);

  void BoxesSet(const FaceBoxes& boxes) { boxes_ = boxes; }

  // All ten buttons in their normal state.
  void ButtonsPaint();
  // Index 0..9: that button in its hover state (image buttons and styles 32 and 33 only);
  // index 10: every button back to normal.
  void ButtonHover(std::int16_t index);

 private:
  void FaceCopy(int index);
  void SymbolOf(int index, std::int32_t color);
  void ImageCopy(int index, bool hover);

  const player::SkinLayout& skin_;
  const player::SettingsRecord& settings_;
  const TENSOU& tensou_;
  FaceBoxes boxes_;
};

}  // namespace qrv::display
