// Turning a soft-edged drawing into a skin picture: opaque pixels on an exact key colour.
#pragma once

#include <QColor>
#include <QImage>

namespace qrv::assets {

// Pixels at least this opaque belong to the picture; the rest become the key colour.
inline constexpr int kOpaqueFrom = 110;

// Every pixel of `art` (ARGB) less opaque than kOpaqueFrom becomes `key`; the others are
// blended over `underEdge`. A blended pixel that happens to equal the key colour is nudged by
// one step of red, so the outline never gets holes.
inline QImage KeyedPicture(const QImage& art, QRgb key, QRgb underEdge) {
  QImage out(art.size(), QImage::Format_RGB32);
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width(); ++x) {
      const QRgb a = art.pixel(x, y);
      const int alpha = qAlpha(a);
      if (alpha < kOpaqueFrom) {
        out.setPixel(x, y, key);
        continue;
      }
      const QColor c = QColor::fromRgba(a);
      const auto mix = [alpha](int fg, int bg) { return (fg * alpha + bg * (255 - alpha)) / 255; };
      QRgb pixel = qRgb(mix(c.red(), qRed(underEdge)), mix(c.green(), qGreen(underEdge)),
                        mix(c.blue(), qBlue(underEdge)));
      if ((pixel & 0xFFFFFFu) == (key & 0xFFFFFFu))
        pixel = qRgb(qRed(key) > 0 ? qRed(key) - 1 : 1, qGreen(key), qBlue(key));
      out.setPixel(x, y, pixel);
    }
  }
  return out;
}

}  // namespace qrv::assets
