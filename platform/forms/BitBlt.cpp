// Block copies with SRCCOPY / SRCAND / SRCINVERT on 32-bit RGB images.
#include "platform/forms/BitBlt.h"

#include <algorithm>

#include "platform/forms/PictureBox.h"

namespace qrv::forms {
namespace {

QRgb Combine(QRgb d, QRgb s, RasterOp op) {
  switch (op) {
    case RasterOp::SrcCopy:
      return s | 0xFF000000u;
    case RasterOp::SrcAnd:
      return (d & s) | 0xFF000000u;
    case RasterOp::SrcInvert:
      return (d ^ s) | 0xFF000000u;
  }
  return d;
}

}  // namespace

void BitBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
            RasterOp op) {
  // clip the block against the source and the destination
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  w = std::min({w, src.width() - sx, dst.width() - dx});
  h = std::min({h, src.height() - sy, dst.height() - dy});
  if (w <= 0 || h <= 0) return;

  // a copy of the source block keeps overlapping copies inside one image correct
  const QImage block = src.copy(sx, sy, w, h).convertToFormat(QImage::Format_RGB32);
  if (dst.format() != QImage::Format_RGB32) dst.convertTo(QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const auto* s = reinterpret_cast<const QRgb*>(block.constScanLine(y));
    auto* d = reinterpret_cast<QRgb*>(dst.scanLine(dy + y)) + dx;
    for (int x = 0; x < w; ++x) d[x] = Combine(d[x], s[x], op);
  }
}

void BitBlt(PictureBox& dst, int dx, int dy, int w, int h, const PictureBox& src, int sx, int sy,
            RasterOp op) {
  BitBlt(dst.Image(), dx, dy, w, h, src.Image(), sx, sy, op);
}

}  // namespace qrv::forms
