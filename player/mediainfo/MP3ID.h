// Media information readers: the ID3v1 tag at the end of an MP3 file and the MIDI song title.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

#include "platform/id3/Id3v1.h"

namespace qrv::MP3ID {

// The ID3v1 record and its reader live in platform/id3, shared with the tag editor.
using id3::Id3v1Parse;
using id3::Id3v1Tag;
using id3::kId3v1Size;
using id3::TagRead;

struct MidiInfo {
  QString title;          // text of the first track-name event of the first track
  qint16 trackCount = 0;  // header field "number of tracks"
  qint16 format = 0;      // header field "format" (0, 1 or 2)
  qint16 division = 0;    // header field "division"
};

// Reads the header numbers and the title of a Standard MIDI File. 1 when a title was found,
// 0 otherwise. A file that is not a MIDI file, or whose first chunk after the header is no
// track, is reported with a message; a missing file and other faults return 0 silently.
// Reads at most the header, the first track's header and its scanned part (the whole first
// track for format 1, else up to file position 500).
qint16 MidiRead(const QString& path, MidiInfo& info);

// Same, from an open device positioned at the start of the file.
qint16 MidiReadFrom(QIODevice& device, MidiInfo& info);

}  // namespace qrv::MP3ID
