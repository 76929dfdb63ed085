// The play-state glyph left of the elapsed time and its blink on the JYOUT tick.
#include <array>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/display/ANIMESYON.h"
#include "player/display/PanelPixels.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::display {
namespace {

using forms::PictureBox;

constexpr std::int32_t kGlyphHidden = 6;  // state that draws the background only

// Right ends of the eight rows of a triangle pointing right, starting at column 0.
constexpr std::array<int, 8> kTriangleEnds{1, 2, 3, 4, 3, 2, 1, 0};

void Row(PictureBox& box, int y, int from, int to, QRgb color) {
  for (int x = from; x <= to; ++x) detail::PixelSet(box, x, y, color);
}

// A triangle pointing right whose rows start at column `left`.
void Triangle(PictureBox& box, int left, QRgb color) {
  for (int y = 0; y < 8; ++y) {
    Row(box, y, left, left + kTriangleEnds[static_cast<std::size_t>(y)], color);
  }
}

void IntroGlyph(PictureBox& box, QRgb color) {
  for (int y : {2, 4, 5, 6, 7}) detail::PixelSet(box, 1, y, color);
  Triangle(box, 4, color);
}

}  // namespace

void ANIMESYON::StatusGlyphDraw(PictureBox& box, std::int32_t color, std::int32_t state) {
  PictureCopy(box);
  const QRgb rgb = forms::FromColorRef(color);
  const bool intro = state == 5 || ((state == 1 || state == 4) && settings_.introMode == 1);
  if (intro) {
    IntroGlyph(box, rgb);
  } else if (state == 1) {
    Triangle(box, 0, rgb);
  } else if (state == 2) {
    for (int y = 0; y < 8; ++y) Row(box, y, 0, 7, rgb);
  } else if (state == 3) {
    for (int y = 0; y < 8; ++y) {
      Row(box, y, 1, 3, rgb);
      Row(box, y, 5, 7, rgb);
    }
  } else if (state == 4) {
    Triangle(box, 0, rgb);
    Triangle(box, 5, rgb);
  }
  box.Refresh();
}

void ANIMESYON::StatusGlyphTick(std::int16_t playState) {
  if (skin_.statusBlinkOff != 0 || !boxes_[player::Control::jyou]) return;
  if (glyphOn_) {
    StatusGlyphDraw(*boxes_[player::Control::jyou], skin_.statusGlyphColor, playState);
  } else {
    StatusGlyphDraw(*boxes_[player::Control::jyou], skin_.statusGlyphColor, kGlyphHidden);
  }
  glyphOn_ = !glyphOn_;
}

}  // namespace qrv::display
