// MIDI title reader with bounded reads (the ID3v1 reader is shared from platform/id3).
#include "player/mediainfo/MP3ID.h"

#include <QFile>
#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "platform/text/CodePage.h"
#include "player/Messages.h"

namespace qrv::MP3ID {
namespace {

// When the format is not 1, the scan stops at file position 500 even if the track is longer.
constexpr qint64 kMidiShortScanEnd = 500;  // last file position scanned unless format 1
// The header length must fit this range before it is read. Values below 6 cannot hold the format,
// track count and division.
constexpr qint64 kHeaderLengthMax = 32767;
constexpr qint64 kReadChunk = 64 * 1024;

quint32 BigEndian(QByteArrayView b) {
  quint32 v = 0;
  // Bytes are joined most significant first: 00 00 00 06 gives 6.
  for (char c : b) v = (v << 8) | static_cast<unsigned char>(c);
  return v;
}

// Finds the first 0xFF 0x03 pair with a length byte in range, then collects that many bytes.
class TitleScanner {
 public:
  // Feeds scanned bytes in order; false once the scan has its answer.
  bool Feed(QByteArrayView bytes) {
    // The state persists across calls, so a 0xFF 0x03 pair or a title split between chunks is
    // still found.
    for (char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      switch (state_) {
        case State::Search:
          // The 0xFF 0x03 pair is the standard MIDI meta event for a track name. Its length is
          // read as a single byte, 1 to 255.
          if (previousFF_ && b == 0x03) state_ = State::Length;
          previousFF_ = b == 0xFF;
          break;
        case State::Length:
          // A zero length ends the scan with an empty title.
          if (b == 0) return Done();
          wanted_ = b;
          state_ = State::Text;
          break;
        case State::Text:
          title_.append(c);
          // Example: FF 03 05 followed by the five bytes of "Hello" collects "Hello" and stops.
          if (title_.size() == wanted_) return Done();
          break;
        case State::Done:
          return false;
      }
    }
    // True means the bytes ran out before an answer, so the caller should feed more.
    return state_ != State::Done;
  }
  const QByteArray& title() const { return title_; }

 private:
  enum class State { Search, Length, Text, Done };
  bool Done() {
    state_ = State::Done;
    return false;
  }
  State state_ = State::Search;
  bool previousFF_ = false;
  qsizetype wanted_ = 0;
  QByteArray title_;
};

qint16 NotMidi() {
  forms::MsgBox(player::Messages::NotMidi());
  return 0;
}

qint16 BadTrack() {
  forms::MsgBox(player::Messages::BadTrack());
  return 0;
}

}  // namespace

qint16 MidiRead(const QString& path, MidiInfo& info) {
  info = MidiInfo{};
  // A missing path or a failed open returns 0 without a message box, unlike a wrong signature.
  if (!QFileInfo(path).isFile()) return 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return MidiReadFrom(file, info);
}

qint16 MidiReadFrom(QIODevice& device, MidiInfo& info) {
  info = MidiInfo{};
  const QByteArray head = device.read(8);
  // The signature is tested before the length, so a short read that still starts with "MThd"
  // returns 0 with no message.
  if (!head.startsWith("MThd")) return NotMidi();
  if (head.size() < 8) return 0;
  const qint64 h = BigEndian(QByteArrayView(head).sliced(4));
  if (h < 6 || h > kHeaderLengthMax) return 0;
  const QByteArray header = device.read(h);
  if (header.size() < h) return 0;
  const QByteArrayView hv(header);
  info.format = static_cast<qint16>(BigEndian(hv.sliced(0, 2)));
  info.trackCount = static_cast<qint16>(BigEndian(hv.sliced(2, 2)));
  info.division = static_cast<qint16>(BigEndian(hv.sliced(4, 2)));

  const QByteArray track = device.read(8);
  if (!track.startsWith("MTrk")) return BadTrack();
  if (track.size() < 8) return 0;
  // The chunk header (8 bytes), the header (h) and the track header (8) come first. With h = 6,
  // the track data starts at 1-based position 23.
  const qint64 first = 17 + h;  // file positions are 1-based
  // With h = 6 and a track length of 100, the last position is 122: 100 bytes are scanned. If the
  // 500 cap falls below the first position, nothing is scanned.
  qint64 last = 16 + h + BigEndian(QByteArrayView(track).sliced(4));
  if (info.format != 1) last = std::min(last, kMidiShortScanEnd);

  TitleScanner scanner;
  for (qint64 left = last - first + 1; left > 0;) {
    const QByteArray chunk = device.read(std::min(left, kReadChunk));
    // The loop stops at the end of the device, on a short empty read, or once the scanner has its
    // answer.
    if (chunk.isEmpty() || !scanner.Feed(chunk)) break;
    left -= chunk.size();
  }
  info.title = text::FromCp932Cut(scanner.title());
  // Returns 1 only when the decoded title is non-empty. No title found, or an empty one, gives 0.
  return info.title.isEmpty() ? 0 : 1;
}

}  // namespace qrv::MP3ID
