// The ID3v2 tag at the start of an MP3 file (versions 2.2, 2.3 and 2.4): its title and artist
// texts, and its reader.
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <optional>

namespace qrv::id3 {

// The texts of an ID3v2 tag; a field is nullopt when the tag has no such frame.
struct Id3v2Texts {
  int major = 0;                  // the tag's version: 2, 3 or 4
  std::optional<QString> title;   // TIT2 (TT2 in version 2.2)
  std::optional<QString> artist;  // TPE1 (TP1)
};

inline constexpr int kId3v2HeaderSize = 10;

// The number of bytes the whole tag takes (header, extended header, frames, padding and footer)
// by its 10-byte header; nullopt when the bytes are no ID3v2 header of a version this reader knows.
std::optional<qint64> Id3v2TagSize(QByteArrayView header);

// Parses a tag from its first byte. Bytes missing at the end (a tag cut short) end the frames
// read there; a frame that claims more than the tag holds ends the reading. nullopt when the
// bytes do not start with a known ID3v2 header, or the tag is compressed as a whole (2.2).
std::optional<Id3v2Texts> Id3v2Parse(QByteArrayView tag);

// The tag at the start of the device (open for reading, at its start). Reads the header, then
// at most the tag's size and never more than kId3v2ReadLimit bytes, so text frames behind a
// very large picture are not found. nullopt when the device starts with no tag.
std::optional<Id3v2Texts> Id3v2ReadFrom(QIODevice& device);

inline constexpr qint64 kId3v2ReadLimit = 16 * 1024 * 1024;

}  // namespace qrv::id3
