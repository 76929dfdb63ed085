// The tag editor's tag code: reading (shared with the player), building and writing the 128-byte
// ID3v1 record, and the genre names.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/id3/Id3v1.h"

namespace qrv::tagsmith::MP3ID {

using id3::Id3v1Parse;
using id3::Id3v1Record;
using id3::Id3v1Tag;
using id3::kId3v1Size;
using id3::TagRead;

// The five texts of a tag as the user typed them.
struct TagTexts {
  QString title;
  QString artist;
  QString album;
  QString year;
  QString comment;
};

// The text fields, in the order they lie in the record.
enum class TagField { Title, Artist, Album, Year, Comment };

// The field's name as the editor's window labels it.
QString FieldLabel(TagField field);

// The record for `texts` and `genre`, or the first field holding a character CP932 has no code
// for (nothing is ever replaced or dropped silently).
struct TagRecord {
  QByteArray bytes;  // 128 bytes when `unmappable` is empty
  std::optional<TagField> unmappable;
};

// The texts the editor shows for a tag: each field up to its first NUL, trailing blanks kept.
TagTexts ShownTexts(const Id3v1Tag& tag);

// The genre byte of a tag whose genre nobody chose (ID3v1's "no genre").
inline constexpr quint8 kNoGenre = 255;

// Builds the record over `base`, the 128 bytes of the tag the file had when it was read (empty
// when it had none), so that nothing the user left alone changes: "TAG"; for each field, when its
// text is the one `base` shows, the field's bytes of `base` as they lie; otherwise the text (at
// most its width in characters) encoded in CP932, cut before a character that would cross the
// field's width in bytes and padded with blanks to it; and the genre byte. A new comment that
// fits in 28 bytes keeps the ID3v1.1 track number of `base` (a NUL and the track after it).
TagRecord TagBuild(const TagTexts& texts, quint8 genre, QByteArrayView base = {});

// How a write ended.
struct WriteOutcome {
  enum class State {
    Written,     // the 128 bytes replaced the old tag or were appended, and reached the disk
    CannotOpen,  // missing, not a regular file, read-only, or locked by another writer
    TooShort,    // shorter than 128 bytes
    Failed,      // a read, write or sync failed; the file was put back as it was
  };
  State state = State::Failed;
  QString reason;  // the system's description when Failed
};

// Writes the record into the file: over the last 128 bytes when they hold a tag, else appended.
// The length and the marker are checked in the open file, which is locked against other writers
// and synced; a failure puts back the old bytes and the old length, so only the last 128 bytes
// ever change or 128 bytes are added.
WriteOutcome TagWrite(const QString& path, QByteArrayView record);

// The genre names shown with a tag read at start (entries 251 to 255 without "(J)").
QString GenreName(int genre);

// The genre names of the genre window.
QString GenreListName(int genre);

inline constexpr int kGenreCount = 256;

}  // namespace qrv::tagsmith::MP3ID
