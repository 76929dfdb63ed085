// Block copies between pixel images with the three raster operations the player uses.
#pragma once

#include <QImage>

namespace qrv::forms {

class PictureBox;

enum class RasterOp {
  SrcCopy,    // destination = source
  SrcAnd,     // destination = destination AND source
  SrcInvert,  // destination = destination XOR source
};

// Copies the w x h block at (sx, sy) of `src` to (dx, dy) of `dst`, combining colour bits by
// `op`. Parts of the block outside either image are skipped. Both images are 32-bit RGB; the
// source may be the destination itself.
void BitBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
            RasterOp op);

// The same between the persistent images of two picture boxes, in pixels. Nothing is
// refreshed: the caller refreshes the destination when it has drawn everything.
void BitBlt(PictureBox& dst, int dx, int dy, int w, int h, const PictureBox& src, int sx, int sy,
            RasterOp op);

}  // namespace qrv::forms
