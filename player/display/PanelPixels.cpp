// Pixel helpers: rounding, colour channels, pixel access, face copies and plain printing.
#include "player/display/PanelPixels.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/BitBlt.h"
#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"

namespace qrv::display::detail {

// 2.5 gives floor 2 with diff 0.5, and 2 is even, so 2. 3.5 gives 4. -0.5 gives floor -1, which is
// odd, so 0.
int RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff > 0.5) return static_cast<int>(floor) + 1;
  if (diff < 0.5) return static_cast<int>(floor);
  const int f = static_cast<int>(floor);
  return f % 2 == 0 ? f : f + 1;
}

// 16744512 gives low 32832, so red 64, green 128 and blue 255.
Channels ChannelsOf(std::int32_t color) {
  const std::int32_t low = color % 65536;
  return {low % 256, low / 256, color / 65536};
}

// Inputs 300, -5 and 128 become 255, 0 and 128.
std::int32_t ColorOf(int red, int green, int blue) {
  return forms::Rgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

void PixelSet(forms::PictureBox& box, int x, int y, QRgb color) {
  QImage& image = box.Image();
  // The alpha byte is forced opaque, so a colour converted with a zero alpha byte still shows.
  if (image.valid(x, y)) image.setPixel(x, y, color | 0xFF000000u);
}

bool IsBlack(const forms::PictureBox& box, int x, int y) {
  const QImage& image = box.Image();
  // Alpha is ignored: only zero red, green and blue count, which matches the glyph pixels
  // PrintBlack draws.
  return image.valid(x, y) && (image.pixel(x, y) & 0x00FFFFFFu) == 0;
}

QPoint FacePos(const forms::PictureBox& box) { return box.pos(); }

void FaceBehind(forms::PictureBox& box, const forms::PictureBox& face) {
  const QPoint at = FacePos(box);
  // The copy is taken at the box's own window position, so `face` must hold the whole window face.
  forms::BitBlt(box, 0, 0, box.width(), box.height(), face, at.x(), at.y(),
                forms::RasterOp::SrcCopy);
}

void PrintBlack(forms::PictureBox& buffer, const QString& text) {
  QFont font = buffer.font();
  // Anti-aliasing is turned off so that glyph edges stay exactly black and IsBlack and the column
  // reveal can find every glyph pixel.
  if (font.styleStrategy() != QFont::NoAntialias) {
    font.setStyleStrategy(QFont::NoAntialias);
    buffer.setFont(font);
  }
  buffer.ForeColorSet(qRgb(0, 0, 0));
  buffer.Cls();
  // A box with a null image gets cleared, but nothing is printed into it.
  if (!buffer.Image().isNull()) buffer.Print(text);
}

}  // namespace qrv::display::detail
