// A track's tags: TagLib's record, with the ID3v1 texts of an MP3 file weighed in.
#include "player/mediainfo/TrackTags.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <atomic>

#include "platform/id3/Id3v1.h"
#include "platform/tags/TagLibrary.h"
#include "platform/text/NulTrim.h"

namespace qrv::MP3ID {
namespace {

// Read through CurrentTagOrder and written through TagOrderSet; being atomic, a load and a store
// may come from different threads without tearing, and it starts as Fuller.
std::atomic<TagOrder> order_{TagOrder::Fuller};

// The memory is not trimmed one file at a time: when it holds this many files it is emptied whole
// before the next one is added.
constexpr qsizetype kRemembered = 512;  // files whose tags are kept; more empty the memory

bool IsMidi(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == u"mid" || suffix == u"midi" || suffix == u"rmi";
}

// Removes what NulTrim takes off, then the surrounding white space, so a padded ID3v1 field
// holding only blanks counts as empty and gives way to the other tag.
QString Field(const QString& field) { return text::NulTrim(field).trimmed(); }

// The text that wins between an ID3v1 field and the other tags' one.
QString Weighed(const QString& v1, const QString& other, TagOrder order) {
  if (v1.isEmpty()) return other;
  if (other.isEmpty() || order == TagOrder::Id3v1First) return v1;
  return v1.size() > other.size() ? v1 : other;
}

void Id3v1Weigh(const QString& path, tags::TagRecord& record, TagOrder order) {
  id3::Id3v1Tag tag;
  // Nothing is weighed unless the reader returned 1 and the record carries the "TAG" marker, so a
  // file without an ID3v1 tag keeps TagLib's texts unchanged.
  if (id3::TagRead(path, tag) != 1 || tag.marker != u"TAG") return;
  record.title = Weighed(Field(tag.title), record.title, order);
  record.artist = Weighed(Field(tag.artist), record.artist, order);
  record.album = Weighed(Field(tag.album), record.album, order);
  // An ID3v1 track number of 0 never replaces a number. A non-zero one fills a missing number, and
  // under Id3v1First it also overrides TagLib's.
  if (record.track == 0 || order == TagOrder::Id3v1First)
    record.track = tag.track != 0 ? tag.track : record.track;
}

tags::TagRecord Read(const QString& path, TagOrder order) {
  // MIDI files return an empty record before any reader opens them.
  if (IsMidi(path)) return {};
  // A failed TagLib read still yields an empty record, so the ID3v1 tag alone can fill it.
  tags::TagRecord record = tags::ReadTags(path).value_or(tags::TagRecord{});
  // TagLib's texts are trimmed before weighing, so their lengths compare fairly with the trimmed
  // ID3v1 fields.
  record.title = record.title.trimmed();
  record.artist = record.artist.trimmed();
  record.album = record.album.trimmed();
  Id3v1Weigh(path, record, order);
  return record;
}

struct Remembered {
  QDateTime modified;
  qint64 size = 0;
  TagOrder order = TagOrder::Fuller;
  tags::TagRecord record;
};

}  // namespace

TagOrder CurrentTagOrder() { return order_.load(); }
void TagOrderSet(TagOrder order) { order_ = order; }

tags::TagRecord TrackTags(const QString& path, TagOrder order) {
  // One map shared by every call, keyed by path.
  static QHash<QString, Remembered> memory;
  const QFileInfo info(path);
  if (!info.isFile()) return {};
  const auto found = memory.constFind(path);
  // A hit needs the same modification time, size and order, so an edited file or a changed
  // TagOrder is read again.
  if (found != memory.cend() && found->modified == info.lastModified() &&
      found->size == info.size() && found->order == order)
    return found->record;
  if (memory.size() >= kRemembered) memory.clear();
  Remembered entry{info.lastModified(), info.size(), order, Read(path, order)};
  memory.insert(path, entry);
  return entry.record;
}

QString TrackTitle(const QString& path) { return TrackTags(path).title; }

}  // namespace qrv::MP3ID
