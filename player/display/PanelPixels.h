// Pixel helpers shared by the panel, the button painter and the badge (internal to display).
#pragma once

#include <QPoint>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace qrv::forms {
class PictureBox;
}

namespace qrv::display::detail {

// Nearest whole number, halves to the even neighbour.
int RoundHalfEven(double value);

// Red, green and blue of a COLORREF value by the panel's split: red = value mod 65536 mod 256,
// green = (value mod 65536) div 256, blue = value div 65536.
struct Channels {
  int red = 0;
  int green = 0;
  int blue = 0;
};
Channels ChannelsOf(std::int32_t color);
// The COLORREF value of three channels, each limited to 0..255.
std::int32_t ColorOf(int red, int green, int blue);

// Pixel access in pixels whatever the box's scale; points outside the image are ignored.
void PixelSet(forms::PictureBox& box, int x, int y, QRgb color);
// True when the pixel exists and is exactly black.
bool IsBlack(const forms::PictureBox& box, int x, int y);

// The box's left and top on the main window.
QPoint FacePos(const forms::PictureBox& box);
// Copies the part of `face` under `box` (at the box's position, as large as the box) into it.
void FaceBehind(forms::PictureBox& box, const forms::PictureBox& face);

// Clears the buffer and prints `text` at its top-left corner in black, without anti-aliasing,
// so every glyph pixel is exactly black and every other pixel keeps the back colour.
void PrintBlack(forms::PictureBox& buffer, const QString& text);

}  // namespace qrv::display::detail
