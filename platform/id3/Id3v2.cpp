// Reads the title and artist frames of an ID3v2 tag, bounded by the tag's bytes.
#include "platform/id3/Id3v2.h"

#include <algorithm>

#include "platform/id3/Id3v2Text.h"
#include "platform/id3/Inflate.h"

namespace qrv::id3 {
namespace {

constexpr quint8 kTagUnsync = 0x80;
constexpr quint8 kTagExtended = 0x40;  // 2.3 and 2.4; in 2.2 the same bit means compression
constexpr quint8 kTagFooter = 0x10;    // 2.4

// Frame format flags of version 2.3.
constexpr quint8 k23Compressed = 0x80;
constexpr quint8 k23Encrypted = 0x40;
constexpr quint8 k23Grouped = 0x20;
// Frame format flags of version 2.4.
constexpr quint8 k24Grouped = 0x40;
constexpr quint8 k24Compressed = 0x08;
constexpr quint8 k24Encrypted = 0x04;
constexpr quint8 k24Unsync = 0x02;
constexpr quint8 k24DataLength = 0x01;

// Texts longer than this are no title; a compressed frame that would grow past it is skipped.
constexpr qsizetype kTextLimit = 1024 * 1024;

quint8 Byte(QByteArrayView b, qsizetype at) { return static_cast<quint8>(b[at]); }

quint32 BigEndian(QByteArrayView b) {
  quint32 v = 0;
  for (char c : b) v = (v << 8) | static_cast<quint8>(c);
  return v;
}

// A 28-bit integer stored 7 bits a byte; nullopt when a byte has its high bit set.
std::optional<quint32> SyncSafe(QByteArrayView b) {
  quint32 v = 0;
  for (char c : b) {
    if (static_cast<quint8>(c) & 0x80) return std::nullopt;
    v = (v << 7) | static_cast<quint8>(c);
  }
  return v;
}

// Undoes unsynchronisation: every 0xFF 0x00 pair becomes 0xFF.
QByteArray Resync(QByteArrayView bytes) {
  QByteArray out;
  out.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    out.append(bytes[i]);
    if (Byte(bytes, i) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == '\0') ++i;
  }
  return out;
}

bool ValidId(QByteArrayView id) {
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

struct Frame {
  QByteArrayView id;
  QByteArrayView data;  // the frame's bytes after its header
  quint8 format = 0;    // the second flag byte (2.3, 2.4)
  qsizetype end = 0;    // where the next frame starts
};

int HeaderSize(int major) { return major == 2 ? 6 : 10; }
int IdSize(int major) { return major == 2 ? 3 : 4; }

// True when a frame may start at `at`: the tag's end, padding, or a valid frame ID.
bool FrameMayStartAt(QByteArrayView body, qsizetype at) {
  if (at == body.size()) return true;
  if (at > body.size()) return false;
  const QByteArrayView next = body.sliced(at, std::min<qsizetype>(4, body.size() - at));
  if (std::all_of(next.begin(), next.end(), [](char c) { return c == '\0'; })) return true;
  return next.size() == 4 && ValidId(next);
}

// A 2.4 frame's size is syncsafe, but many writers stored a plain integer there. The plain
// reading is taken when the syncsafe one cannot be, or only it leads to a frame, padding or
// the tag's end.
qsizetype Size24(QByteArrayView body, qsizetype pos) {
  const QByteArrayView raw = body.sliced(pos + 4, 4);
  const quint32 plain = BigEndian(raw);
  const std::optional<quint32> safe = SyncSafe(raw);
  if (!safe) return plain;
  if (*safe == plain || FrameMayStartAt(body, pos + 10 + qsizetype{*safe})) return *safe;
  return FrameMayStartAt(body, pos + 10 + qsizetype{plain}) ? plain : *safe;
}

// The frame at `pos`, or nullopt at padding, an invalid ID, or a frame reaching past the end.
std::optional<Frame> FrameAt(QByteArrayView body, qsizetype pos, int major) {
  const int header = HeaderSize(major);
  if (pos + header > body.size()) return std::nullopt;
  Frame f;
  f.id = body.sliced(pos, IdSize(major));
  if (!ValidId(f.id)) return std::nullopt;
  const qsizetype size = major == 2   ? BigEndian(body.sliced(pos + 3, 3))
                         : major == 3 ? BigEndian(body.sliced(pos + 4, 4))
                                      : Size24(body, pos);
  if (size > body.size() - pos - header) return std::nullopt;
  f.data = body.sliced(pos + header, size);
  if (major > 2) f.format = Byte(body, pos + 9);
  f.end = pos + header + size;
  return f;
}

// The bytes of a 2.3 frame's text: grouping byte and compression size removed, decompressed.
std::optional<QByteArray> Content23(const Frame& f) {
  if (f.format & k23Encrypted) return std::nullopt;
  QByteArrayView data = f.data;
  qsizetype skip = (f.format & k23Compressed ? 4 : 0) + (f.format & k23Grouped ? 1 : 0);
  if (skip > data.size()) return std::nullopt;
  data = data.sliced(skip);
  if (f.format & k23Compressed) return Inflate(data, kTextLimit);
  return data.toByteArray();
}

// The same for 2.4, where unsynchronisation is a frame's own (or every frame's, by the tag).
std::optional<QByteArray> Content24(const Frame& f, bool tagUnsync) {
  if (f.format & k24Encrypted) return std::nullopt;
  QByteArrayView data = f.data;
  qsizetype skip = (f.format & k24Grouped ? 1 : 0) + (f.format & k24DataLength ? 4 : 0);
  if (skip > data.size()) return std::nullopt;
  data = data.sliced(skip);
  QByteArray bytes = (f.format & k24Unsync) || tagUnsync ? Resync(data) : data.toByteArray();
  if (f.format & k24Compressed) return Inflate(bytes, kTextLimit);
  return bytes;
}

// The field a frame ID fills, or nullptr for frames not read.
std::optional<QString>* FieldOf(Id3v2Texts& texts, QByteArrayView id) {
  if (id == "TIT2" || id == "TT2") return &texts.title;
  if (id == "TPE1" || id == "TP1") return &texts.artist;
  return nullptr;
}

// Where the frames start: after the extended header when the tag has one. nullopt when the
// extended header does not fit in the tag.
std::optional<qsizetype> FramesStart(QByteArrayView body, int major, quint8 flags) {
  if (major == 2 || !(flags & kTagExtended)) return 0;
  if (body.size() < 4) return std::nullopt;
  // 2.3 counts the bytes after the size field; 2.4 counts the whole extended header, syncsafe.
  const std::optional<quint32> size =
      major == 3 ? std::optional<quint32>(BigEndian(body.first(4))) : SyncSafe(body.first(4));
  if (!size) return std::nullopt;
  const qint64 start = major == 3 ? qint64{*size} + 4 : qint64{*size};
  if (start < 4 || start > body.size()) return std::nullopt;
  return start;
}

}  // namespace

std::optional<qint64> Id3v2TagSize(QByteArrayView header) {
  if (header.size() < kId3v2HeaderSize || !header.startsWith("ID3")) return std::nullopt;
  const quint8 major = Byte(header, 3);
  if (major < 2 || major > 4 || Byte(header, 4) == 0xFF) return std::nullopt;
  const std::optional<quint32> size = SyncSafe(header.sliced(6, 4));
  if (!size) return std::nullopt;
  const bool footer = major == 4 && (Byte(header, 5) & kTagFooter);
  return kId3v2HeaderSize + qint64{*size} + (footer ? kId3v2HeaderSize : 0);
}

std::optional<Id3v2Texts> Id3v2Parse(QByteArrayView tag) {
  const std::optional<qint64> size = Id3v2TagSize(tag);
  if (!size) return std::nullopt;
  const int major = Byte(tag, 3);
  const quint8 flags = Byte(tag, 5);
  if (major == 2 && (flags & 0x40)) return std::nullopt;  // 2.2 compression has no defined scheme
  const bool footer = major == 4 && (flags & kTagFooter);
  const qint64 bodySize = *size - kId3v2HeaderSize - (footer ? kId3v2HeaderSize : 0);
  QByteArrayView body = tag.sliced(kId3v2HeaderSize);
  body = body.first(std::min<qint64>(body.size(), bodySize));
  const bool unsync = flags & kTagUnsync;
  QByteArray resynced;
  if (unsync && major < 4) {  // 2.2 and 2.3 unsynchronise the tag as a whole
    resynced = Resync(body);
    body = resynced;
  }
  Id3v2Texts texts;
  texts.major = major;
  const std::optional<qsizetype> start = FramesStart(body, major, flags);
  for (qsizetype pos = start.value_or(body.size()); pos < body.size();) {
    const std::optional<Frame> frame = FrameAt(body, pos, major);
    if (!frame) break;
    pos = frame->end;
    std::optional<QString>* field = FieldOf(texts, frame->id);
    if (!field || field->has_value()) continue;  // the first of repeated frames counts
    const std::optional<QByteArray> content = major == 2   ? frame->data.toByteArray()
                                              : major == 3 ? Content23(*frame)
                                                           : Content24(*frame, unsync);
    if (content) *field = Id3v2DecodeText(*content, major);
  }
  return texts;
}

std::optional<Id3v2Texts> Id3v2ReadFrom(QIODevice& device) {
  QByteArray tag = device.read(kId3v2HeaderSize);
  const std::optional<qint64> size = Id3v2TagSize(tag);
  if (!size) return std::nullopt;
  tag += device.read(std::min(*size, kId3v2ReadLimit) - kId3v2HeaderSize);
  return Id3v2Parse(tag);
}

}  // namespace qrv::id3
