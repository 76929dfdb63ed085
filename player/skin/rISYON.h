// Shaped windows: the outline from a face picture's key colour, and dragging by the face.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <optional>

class QWidget;

namespace qrv::forms {
class PictureBox;
}

namespace qrv::player::rISYON {

// The outline of a face picture and the number of run batches that make it up.
struct Outline {
  QRegion region;
  int batches = 0;  // the key-colour runs of the row scan (empty ones too), 256 a batch, plus one
};

// Builds the outline: the picture's width cut to a multiple of 4, every pixel of the key
// colour (the exact colour of pixel (0, 0)) cut away. The region is made in one pass over the
// rows, in time linear in the pixels, and equals the rectangle combined with every key-colour
// run by exclusive-or. Nothing for an empty picture or one whose every pixel is of the key colour.
std::optional<Outline> OutlineBuild(const QImage& picture);

// Sets the window's outline from the face picture box's image and returns the number of
// batches, or -1 when no outline could be built (the window keeps its previous one).
int RegionFromBitmap(QWidget& window, const forms::PictureBox& face);

// A left press at `pressGlobal` (screen pixels) on the window's face: the window moves with the
// mouse as if its title bar had been pressed once the pointer travels the drag distance, so
// clicks and double clicks on the face stay clicks.
void CaptionDrag(QWidget& window, QPoint pressGlobal);

}  // namespace qrv::player::rISYON
