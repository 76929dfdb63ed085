// The mode badge: named one-bit pictures from "qrvp152.dat" drawn into the analyzer box.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "player/display/ANIMESYON.h"

class QImage;

namespace qrv::forms {
class PictureBox;
}

namespace qrv::display::PSetAc256 {

// Repaints `PM` from the clean face image (at PM's own position) and, when `analyzerKind` is
// above 27, draws the badge `name` ("LOD", "MP3", "MID", "WAV", "AVI", "WMA", "CDA") from the
// file at `path`, row y in entry 6 × y of `analyzerTable`, rows 0 to 40. A name not in the
// file draws nothing. Returns the error's description when the file cannot be read: the
// reason, then the file's path on the next line.
std::optional<QString> BadgeDraw(const QString& path, const QString& name, forms::PictureBox& PM,
                                 const QImage& cleanFace, std::int32_t analyzerKind,
                                 const ColorTable& analyzerTable);

// Draws the record `name` of the badge data `data` into `image` from its top-left pixel; a
// name not in the data draws nothing.
void BadgeDecode(const QByteArray& data, const QString& name, QImage& image,
                 const ColorTable& analyzerTable);

}  // namespace qrv::display::PSetAc256
