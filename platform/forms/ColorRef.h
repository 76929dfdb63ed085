// Colour values stored as COLORREF numbers (red in the low byte) and their Qt form.
#pragma once

#include <QColor>
#include <cstdint>

namespace qrv::forms {

// The opaque Qt colour of a COLORREF value; the top byte is ignored.
constexpr QRgb FromColorRef(std::int32_t colorRef) {
  const auto v = static_cast<std::uint32_t>(colorRef);
  return qRgb(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu),
              static_cast<int>((v >> 16) & 0xFFu));
}

// The COLORREF value of a Qt colour; alpha is dropped.
constexpr std::int32_t ToColorRef(QRgb rgb) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(qRed(rgb)) |
                                   (static_cast<std::uint32_t>(qGreen(rgb)) << 8) |
                                   (static_cast<std::uint32_t>(qBlue(rgb)) << 16));
}

// COLORREF of red, green and blue channels (0..255 each).
constexpr std::int32_t Rgb(int red, int green, int blue) {
  return ToColorRef(qRgb(red, green, blue));
}

}  // namespace qrv::forms
