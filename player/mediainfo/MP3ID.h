// Media information readers: the ID3v1 tag at the end of an MP3 file and the MIDI song title.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

namespace qrv::MP3ID {

// The 128-byte ID3v1 record; text fields are decoded from CP932 at their full width, so
// callers cut them at their first NUL and strip trailing blanks before use.
struct Id3v1Tag {
  QString marker;    // "TAG" when a tag is present
  QString title;     // 30 bytes
  QString artist;    // 30 bytes
  QString album;     // 30 bytes
  QString year;      // 4 bytes
  QString comment;   // 30 bytes
  quint8 genre = 0;  // ID3v1 genre number
};

inline constexpr int kId3v1Size = 128;

// The tag in the last 128 bytes of a file, or nullopt when they do not start with "TAG".
std::optional<Id3v1Tag> Id3v1Parse(QByteArrayView last128);

// 1 and `tag` filled when the file ends in an ID3v1 tag; -1 otherwise (`tag` untouched).
// Reads exactly 128 bytes; shows no message.
qint16 TagRead(const QString& path, Id3v1Tag& tag);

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
