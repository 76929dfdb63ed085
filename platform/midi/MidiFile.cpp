// Reads a Standard MIDI File into one list of events in playing order.
#include "platform/midi/MidiFile.h"

#include <algorithm>

namespace qrv::midi {
namespace {

constexpr int kMaxTracks = 65535;

// Reads big-endian numbers and variable-length quantities inside [begin, end).
class ByteReader {
 public:
  ByteReader(const uchar* begin, const uchar* end) : at_(begin), end_(end) {}
  bool AtEnd() const { return at_ >= end_; }
  qsizetype Left() const { return end_ - at_; }
  bool Byte(quint8* value) {
    if (AtEnd()) return false;
    *value = *at_++;
    return true;
  }
  bool Peek(quint8* value) const {
    if (AtEnd()) return false;
    *value = *at_;
    return true;
  }
  // At most four bytes, as the format allows (values below 2^28).
  bool VarLen(quint32* value) {
    quint32 result = 0;
    for (int i = 0; i < 4; ++i) {
      quint8 byte = 0;
      if (!Byte(&byte)) return false;
      result = (result << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) {
        *value = result;
        return true;
      }
    }
    return false;
  }
  bool Bytes(quint32 count, QByteArray* out) {
    if (count > static_cast<quint64>(Left())) return false;
    if (out != nullptr) *out = QByteArray(reinterpret_cast<const char*>(at_), count);
    at_ += count;
    return true;
  }

 private:
  const uchar* at_;
  const uchar* end_;
};

quint32 BigEndian32(const uchar* p) {
  return (quint32{p[0]} << 24) | (quint32{p[1]} << 16) | (quint32{p[2]} << 8) | p[3];
}
quint16 BigEndian16(const uchar* p) { return static_cast<quint16>((p[0] << 8) | p[1]); }
quint32 LittleEndian32(const uchar* p) {
  return quint32{p[0]} | (quint32{p[1]} << 8) | (quint32{p[2]} << 16) | (quint32{p[3]} << 24);
}

int DataBytes(quint8 status) {
  const quint8 kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Reads one track's events into `events`; returns false only when the event limit is passed.
// A damaged track ends at the damage.
bool ParseTrack(ByteReader reader, std::vector<MidiEvent>* events, qint64* endTick) {
  qint64 tick = 0;
  quint8 running = 0;
  while (!reader.AtEnd()) {
    quint32 delta = 0;
    quint8 first = 0;
    if (!reader.VarLen(&delta) || !reader.Peek(&first)) break;
    tick += delta;
    *endTick = std::max(*endTick, tick);
    MidiEvent event;
    event.tick = tick;
    if (first & 0x80) {
      reader.Byte(&first);
      event.status = first;
    } else if (running != 0) {
      event.status = running;  // running status: the data byte is read below
    } else {
      break;
    }
    if (event.status < 0xF0) {
      running = event.status;
      quint8 data[2] = {0, 0};
      const int count = DataBytes(event.status);
      bool ok = true;
      for (int i = 0; i < count && ok; ++i) ok = reader.Byte(&data[i]) && data[i] < 0x80;
      if (!ok) break;
      event.data1 = data[0];
      event.data2 = data[1];
    } else {
      running = 0;  // system exclusive and meta events cancel running status
      quint32 length = 0;
      if (event.status == 0xFF) {
        if (!reader.Byte(&event.data1)) break;
      } else if (event.status != 0xF0 && event.status != 0xF7) {
        break;  // system common or real-time bytes do not belong in a file
      }
      if (!reader.VarLen(&length) || !reader.Bytes(length, &event.payload)) break;
      if (event.status == 0xF7) continue;  // escaped raw bytes: not sent
      if (event.status == 0xF0 && event.payload.endsWith('\xF7')) event.payload.chop(1);
      if (event.status == 0xFF && event.data1 == 0x2F) break;     // end of track
      if (event.status == 0xFF && event.data1 != 0x51) continue;  // only tempo is kept
    }
    if (events->size() >= kMaxMidiEvents) return false;
    events->push_back(std::move(event));
  }
  return true;
}

// The Standard MIDI File inside a RIFF "RMID" file, or the data itself.
QByteArray Unwrap(const QByteArray& data) {
  if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "RMID") return data;
  const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
  qsizetype at = 12;
  while (at + 8 <= data.size()) {
    const quint32 size = LittleEndian32(bytes + at + 4);
    if (data.mid(at, 4) == "data")
      return data.mid(at + 8, std::min<qint64>(size, data.size() - at - 8));
    at += 8 + static_cast<qsizetype>(size) + (size & 1);
    if (size > static_cast<quint32>(data.size())) break;
  }
  return {};
}

bool DivisionUsable(int division) {
  if (division & 0x8000) {
    const int framesPerSecond = -static_cast<qint8>(division >> 8);
    return framesPerSecond > 0 && (division & 0xFF) > 0;
  }
  return division > 0;
}

}  // namespace

bool ParseMidiFile(const QByteArray& raw, MidiFile* file) {
  *file = MidiFile{};
  if (raw.size() > kMaxMidiFileBytes) return false;
  const QByteArray data = Unwrap(raw);
  const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
  if (data.size() < 14 || !data.startsWith("MThd")) return false;
  const quint32 headerLength = BigEndian32(bytes + 4);
  if (headerLength < 6 || headerLength > static_cast<quint32>(data.size() - 8)) return false;
  file->format = BigEndian16(bytes + 8);
  file->division = BigEndian16(bytes + 12);
  if (file->format > 1 || !DivisionUsable(file->division)) return false;

  qsizetype at = 8 + static_cast<qsizetype>(headerLength);
  int tracks = 0;
  while (at + 8 <= data.size() && tracks < kMaxTracks) {
    const quint32 length = BigEndian32(bytes + at + 4);
    const qsizetype begin = at + 8;
    const qsizetype end = begin + std::min<qint64>(length, data.size() - begin);
    if (data.mid(at, 4) == "MTrk") {
      ++tracks;
      if (!ParseTrack(ByteReader(bytes + begin, bytes + end), &file->events, &file->endTick))
        return false;
    }
    at = end;
  }
  if (tracks == 0) return false;
  std::stable_sort(file->events.begin(), file->events.end(),
                   [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
  return true;
}

}  // namespace qrv::midi
