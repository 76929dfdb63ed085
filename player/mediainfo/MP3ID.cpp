// ID3v1 tag reader and MIDI title reader, both with bounded reads.
#include "player/mediainfo/MP3ID.h"

#include <QFile>
#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "platform/text/CodePage.h"

namespace qrv::MP3ID {
namespace {

constexpr qint64 kMidiShortScanEnd = 500;  // last file position scanned unless format 1
constexpr qint64 kHeaderLengthMax = 32767;
constexpr qint64 kReadChunk = 64 * 1024;

bool IsCp932Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Decodes CP932 bytes whose last character may have been cut by a fixed-width field.
QString DecodeCut(QByteArrayView bytes) {
  qsizetype i = 0;
  while (i < bytes.size()) i += IsCp932Lead(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
  if (i > bytes.size()) bytes.chop(1);  // a lead byte without its second byte
  return text::FromCp932(bytes);
}

// A fixed-width text field: the text before the first NUL, then the NUL padding as it lies.
QString DecodeField(QByteArrayView field) {
  const qsizetype nul = field.indexOf('\0');
  if (nul < 0) return DecodeCut(field);
  return DecodeCut(field.first(nul)) + text::FromCp932(field.sliced(nul));
}

quint32 BigEndian(QByteArrayView b) {
  quint32 v = 0;
  for (char c : b) v = (v << 8) | static_cast<unsigned char>(c);
  return v;
}

// Finds the first 0xFF 0x03 pair with a length byte in range, then collects that many bytes.
class TitleScanner {
 public:
  // Feeds scanned bytes in order; false once the scan has its answer.
  bool Feed(QByteArrayView bytes) {
    for (char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      switch (state_) {
        case State::Search:
          if (previousFF_ && b == 0x03) state_ = State::Length;
          previousFF_ = b == 0xFF;
          break;
        case State::Length:
          if (b == 0) return Done();
          wanted_ = b;
          state_ = State::Text;
          break;
        case State::Text:
          title_.append(c);
          if (title_.size() == wanted_) return Done();
          break;
        case State::Done:
          return false;
      }
    }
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
  forms::MsgBox(QStringLiteral("Midiファイルではありません。"));
  return 0;
}

qint16 BadTrack() {
  forms::MsgBox(QStringLiteral("トラック情報が不正です。"));
  return 0;
}

}  // namespace

std::optional<Id3v1Tag> Id3v1Parse(QByteArrayView b) {
  if (b.size() != kId3v1Size || !b.startsWith("TAG")) return std::nullopt;
  Id3v1Tag tag;
  tag.marker = QStringLiteral("TAG");
  tag.title = DecodeField(b.sliced(3, 30));
  tag.artist = DecodeField(b.sliced(33, 30));
  tag.album = DecodeField(b.sliced(63, 30));
  tag.year = DecodeField(b.sliced(93, 4));
  tag.comment = DecodeField(b.sliced(97, 30));
  tag.genre = static_cast<quint8>(b[127]);
  return tag;
}

qint16 TagRead(const QString& path, Id3v1Tag& tag) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() < kId3v1Size) return -1;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(info.size() - kId3v1Size)) return -1;
  const auto parsed = Id3v1Parse(file.read(kId3v1Size));
  if (!parsed) return -1;
  tag = *parsed;
  return 1;
}

qint16 MidiRead(const QString& path, MidiInfo& info) {
  info = MidiInfo{};
  if (!QFileInfo(path).isFile()) return 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return MidiReadFrom(file, info);
}

qint16 MidiReadFrom(QIODevice& device, MidiInfo& info) {
  info = MidiInfo{};
  const QByteArray head = device.read(8);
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
  const qint64 first = 17 + h;  // file positions are 1-based
  qint64 last = 16 + h + BigEndian(QByteArrayView(track).sliced(4));
  if (info.format != 1) last = std::min(last, kMidiShortScanEnd);

  TitleScanner scanner;
  for (qint64 left = last - first + 1; left > 0;) {
    const QByteArray chunk = device.read(std::min(left, kReadChunk));
    if (chunk.isEmpty() || !scanner.Feed(chunk)) break;
    left -= chunk.size();
  }
  info.title = DecodeCut(scanner.title());
  return info.title.isEmpty() ? 0 : 1;
}

}  // namespace qrv::MP3ID
