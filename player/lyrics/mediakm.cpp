// The lyrics file that belongs to a track.
#include "player/lyrics/mediakm.h"

#include <algorithm>

namespace qrv::mediakm {

QString LyricsFileOf(const QString& track) {
  return track.left(std::max<qsizetype>(track.size() - 4, 0)) + QStringLiteral(".txt");
}

}  // namespace qrv::mediakm
