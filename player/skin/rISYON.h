// Shaped windows: the outline from a face picture's key colour, and dragging by the face.
#pragma once

#include <QImage>
#include <QRegion>
#include <optional>

class QWidget;

namespace qrv::forms {
class PictureBox;
}

namespace qrv::player::rISYON {

// The outline of a face picture and the number of run batches that built it.
struct Outline {
  QRegion region;
  int batches = 0;
};

// Builds the outline: the picture's width cut to a multiple of 4, every pixel of the key
// colour (the exact colour of pixel (0, 0)) cut away in horizontal runs, the runs combined
// into the rectangle with exclusive-or in batches of 256. Nothing for an empty picture or one
// whose every pixel is of the key colour.
std::optional<Outline> OutlineBuild(const QImage& picture);

// Sets the window's outline from the face picture box's image and returns the number of
// batches, or -1 when no outline could be built (the window keeps its previous one).
int RegionFromBitmap(QWidget& window, const forms::PictureBox& face);

// Starts moving the window with the mouse as if its title bar had been pressed.
void CaptionDrag(QWidget& window);

}  // namespace qrv::player::rISYON
