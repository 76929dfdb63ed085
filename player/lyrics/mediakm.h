// The player's timed lyrics: the shared reader for non-MP3 tracks and the lyrics file of a track.
#pragma once

#include <QString>

#include "platform/lyrics/TimedLyrics.h"

namespace qrv::mediakm {

using lyrics::LyricsLines;
using lyrics::LyricsRecord;
using lyrics::LyricsText;

// The lyrics file of a track: its path with the last four characters (the dot and a
// three-letter extension) replaced by ".txt".
QString LyricsFileOf(const QString& track);

}  // namespace qrv::mediakm
