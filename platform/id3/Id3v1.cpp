// Reads the ID3v1 record with one bounded read of the file's last 128 bytes.
#include "platform/id3/Id3v1.h"

#include <QFile>
#include <QFileInfo>

#include "platform/id3/Id3TextRule.h"
#include "platform/text/CodePage.h"

namespace qrv::id3 {
namespace {

// A fixed-width text field: the text before the first NUL, then the NUL padding as it lies.
QString DecodeField(QByteArrayView record, Id3v1Field at) {
  // The field constants end at byte 127 at most, and Id3v1Parse has checked the size is 128, so
  // the slice stays inside the record.
  const QByteArrayView field = record.sliced(at.offset, at.width);
  const qsizetype nul = field.indexOf('\0');
  if (nul < 0) return DecodeId3v1Text(field);
  // The padding, from the first NUL on, is appended as FromCp932 reads it, so the field keeps its
  // full width for callers to cut.
  return DecodeId3v1Text(field.first(nul)) + text::FromCp932(field.sliced(nul));
}

}  // namespace

std::optional<Id3v1Tag> Id3v1Parse(QByteArrayView b) {
  // Only an exact 128-byte record starting with "TAG" is read.
  if (b.size() != kId3v1Size || !b.startsWith("TAG")) return std::nullopt;
  Id3v1Tag tag;
  tag.marker = QStringLiteral("TAG");
  tag.title = DecodeField(b, kTitleField);
  tag.artist = DecodeField(b, kArtistField);
  tag.album = DecodeField(b, kAlbumField);
  tag.year = DecodeField(b, kYearField);
  tag.comment = DecodeField(b, kCommentField);
  tag.genre = static_cast<quint8>(b[kGenreOffset]);
  // A NUL at byte 125 marks ID3v1.1, and byte 126 is then the track; otherwise those bytes belong
  // to the comment and track stays 0.
  if (b[kTrackMarkOffset] == '\0') tag.track = static_cast<quint8>(b[kTrackOffset]);
  return tag;
}

std::optional<QByteArray> Id3v1Record(const QString& path) {
  const QFileInfo info(path);
  // Rejects directories and files shorter than a record before opening anything.
  if (!info.isFile() || info.size() < kId3v1Size) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(info.size() - kId3v1Size)) return std::nullopt;
  QByteArray record = file.read(kId3v1Size);
  // A short read, for example from a file that shrank after the size was taken, is rejected.
  if (record.size() != kId3v1Size || !record.startsWith("TAG")) return std::nullopt;
  return record;
}

qint16 TagRead(const QString& path, Id3v1Tag& tag) {
  const auto record = Id3v1Record(path);
  const auto parsed = record ? Id3v1Parse(*record) : std::nullopt;
  // `tag` is assigned only after a successful parse, so on -1 the caller's tag keeps its old
  // contents.
  if (!parsed) return -1;
  tag = *parsed;
  return 1;
}

}  // namespace qrv::id3
