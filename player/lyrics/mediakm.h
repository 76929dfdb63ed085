// The player's timed lyrics: the shared reader for non-MP3 tracks and the lyrics file of a track.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/lyrics/TimedLyrics.h"

namespace qrv::mediakm {

using lyrics::LyricsLines;
using lyrics::LyricsRecord;
using lyrics::LyricsText;

// The lyrics files of a track, in the order they are looked for:
//   1. its path with the last four characters (the dot and a three-letter extension) replaced
//      by ".txt";
//   2. the ".lrc" of the same base name (the name without its last extension), then ".LRC".
QStringList LyricsFilesOf(const QString& track);

// The first of LyricsFilesOf that is a file; the ".txt" name when none is.
QString LyricsFileOf(const QString& track);

}  // namespace qrv::mediakm
