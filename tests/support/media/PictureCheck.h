// Checks of the pictures a video device or the media player control drew.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdlib>

namespace qrv::mci::test {

// True when `image` shows a flat picture lighter than `darkest` (the black around a picture is
// not one; the darkest test picture, grey 20, shows as 4 in a video's limited range): its four
// corners match its centre within `tolerance` in each colour, so the picture was converted and
// drawn whole, to its last row and column.
inline bool ShowsFlatPicture(const QImage& image, int darkest = 2, int tolerance = 8) {
  if (image.isNull()) return false;
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  const QRgb centre = image.pixel(right / 2, bottom / 2);
  if (qGray(centre) <= darkest) return false;
  for (const QPoint& at :
       {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
    const QRgb pixel = image.pixel(at);
    if (std::abs(qRed(pixel) - qRed(centre)) > tolerance ||
        std::abs(qGreen(pixel) - qGreen(centre)) > tolerance ||
        std::abs(qBlue(pixel) - qBlue(centre)) > tolerance)
      return false;
  }
  return true;
}

}  // namespace qrv::mci::test
