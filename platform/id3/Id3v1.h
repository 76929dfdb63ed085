// The ID3v1 record in the last 128 bytes of an MP3 file, and its reader.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qrv::id3 {

// The 128-byte ID3v1 record; text fields are decoded at their full width (the text before the
// first NUL by DecodeId3v1Text, the padding after it as CP932), so callers cut them at their
// first NUL and strip trailing blanks before use.
struct Id3v1Tag {
  QString marker;    // "TAG" when a tag is present
  QString title;     // 30 bytes
  QString artist;    // 30 bytes
  QString album;     // 30 bytes
  QString year;      // 4 bytes
  QString comment;   // 30 bytes
  quint8 genre = 0;  // ID3v1 genre number
  quint8 track = 0;  // ID3v1.1 track number; 0 when the tag has none
};

inline constexpr int kId3v1Size = 128;

// Byte offsets and widths of the text fields inside the record.
struct Id3v1Field {
  int offset;
  int width;
};
inline constexpr Id3v1Field kTitleField{3, 30};
inline constexpr Id3v1Field kArtistField{33, 30};
inline constexpr Id3v1Field kAlbumField{63, 30};
inline constexpr Id3v1Field kYearField{93, 4};
inline constexpr Id3v1Field kCommentField{97, 30};
inline constexpr int kGenreOffset = 127;
// ID3v1.1: a NUL as the comment's 29th byte and a track number other than 0 as its 30th.
inline constexpr int kTrackMarkOffset = 125;
inline constexpr int kTrackOffset = 126;

// The tag in the last 128 bytes of a file, or nullopt when they do not start with "TAG".
std::optional<Id3v1Tag> Id3v1Parse(QByteArrayView last128);

// The last 128 bytes of the file when they hold an ID3v1 tag, with one bounded read; nullopt
// otherwise.
std::optional<QByteArray> Id3v1Record(const QString& path);

// 1 and `tag` filled when the file ends in an ID3v1 tag; -1 otherwise (`tag` untouched).
// Reads exactly 128 bytes; shows no message.
qint16 TagRead(const QString& path, Id3v1Tag& tag);

}  // namespace qrv::id3
