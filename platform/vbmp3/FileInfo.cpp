// What the library tells about a file when it opens it: tag texts, audio parameters, length.
#include "platform/vbmp3/FileInfo.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/text/CodePage.h"
#include "platform/vbmp3/vbmp3.h"

namespace qrv::vbmp3 {
namespace {

constexpr int kFieldBytes = 127;  // a 128-byte record field keeps a terminating NUL

// A field of an ID3v1 tag: its bytes up to the first NUL, trailing blanks removed.
QByteArray Id3v1Field(const QByteArray& tag, int offset, int length) {
  QByteArray field = tag.mid(offset, length);
  const int nul = field.indexOf('\0');
  if (nul >= 0) field.truncate(nul);
  while (field.endsWith(' ')) field.chop(1);
  return field;
}

// A tag text as FFmpeg read it (UTF-8), in code page 932. Texts declared as Latin-1 are
// usually code page 932 bytes in the files of our users, so such bytes are kept as they are.
QByteArray MetadataText(AVFormatContext* format, const char* key) {
  const AVDictionaryEntry* e = av_dict_get(format->metadata, key, nullptr, 0);
  if (!e) return {};
  const QString text = QString::fromUtf8(e->value);
  const bool eightBit =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
  return (eightBit ? text.toLatin1() : text::ToCp932Lossy(text)).left(kFieldBytes);
}

struct RawTags {
  bool hasId3v2 = false;
  bool hasId3v1 = false;
  QByteArray v1Title, v1Artist;
};

RawTags ReadRawTags(const std::string& path) {
  RawTags tags;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return tags;
  tags.hasId3v2 = file.read(3) == "ID3";
  if (file.size() >= 128 && file.seek(file.size() - 128)) {
    const QByteArray tag = file.read(128);
    if (tag.startsWith("TAG")) {
      tags.hasId3v1 = true;
      tags.v1Title = Id3v1Field(tag, 3, 30);
      tags.v1Artist = Id3v1Field(tag, 33, 30);
    }
  }
  return tags;
}

// Length from the container when it knows it exactly; otherwise by adding up every packet.
double MeasureSeconds(Decoder& d) {
  AVFormatContext* format = d.Format();
  int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) return 0.0;
  const AVStream* st = format->streams[stream];
  if (format->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE &&
      st->duration != AV_NOPTS_VALUE && st->duration > 0)
    return st->duration * av_q2d(st->time_base);
  const media::PacketPtr packet = media::MakePacket();
  if (!packet) return 0.0;
  int64_t total = 0;
  const int frameSize = st->codecpar->frame_size;
  while (av_read_frame(format, packet.get()) >= 0) {
    if (packet->stream_index == stream) {
      total +=
          packet->duration > 0
              ? packet->duration
              : av_rescale_q(frameSize, AVRational{1, st->codecpar->sample_rate}, st->time_base);
    }
    av_packet_unref(packet.get());
  }
  return total * av_q2d(st->time_base);
}

bool DecodesAFrame(Decoder& d) {
  const SourceParams& s = d.Source();
  const AudioFormat native{s.rate, std::min(s.channels, 2), AV_SAMPLE_FMT_FLT};
  if (!d.SetOutput(native, native)) return false;
  std::vector<uint8_t> buffer(static_cast<size_t>(native.BytesPerFrame()) * 64);
  return d.Read(buffer.data(), 64) > 0;
}

void PutField(char* field, const QByteArray& text) {
  std::memset(field, 0, 128);
  std::memcpy(field, text.constData(), std::min<size_t>(text.size(), kFieldBytes));
}

}  // namespace

int FileInfo::WholeSeconds() const {
  if (!decodable || seconds <= 0.0) return 0;
  const double whole = std::min(std::round(seconds), 2147483647.0);
  return std::max(1, static_cast<int>(whole));
}

void FileInfo::FillRecord(Vbmp3InfoRecord* record) const {
  PutField(record->title, title);
  PutField(record->artist, artist);
  record->sampleRate = source.rate;
  record->channels = source.channels;
  record->bitRate = static_cast<int32_t>(std::clamp<int64_t>(source.bitRate / 1000, 0, 1 << 20));
  record->totalSeconds = WholeSeconds();
}

FileInfo ProbeFile(const std::string& path) {
  FileInfo info;
  Decoder first;
  if (!first.Open(path)) return info;
  info.source = first.Source();
  // ID3v2 texts come through FFmpeg as Unicode; ID3v1 fields are taken as their own bytes.
  const RawTags raw = ReadRawTags(path);
  if (raw.hasId3v1 && !raw.hasId3v2) {
    info.title = raw.v1Title;
    info.artist = raw.v1Artist;
  } else {
    info.title = MetadataText(first.Format(), "title");
    info.artist = MetadataText(first.Format(), "artist");
  }
  info.decodable = DecodesAFrame(first);
  if (!info.decodable) return info;
  Decoder counter;
  if (counter.Open(path)) info.seconds = MeasureSeconds(counter);
  return info;
}

}  // namespace qrv::vbmp3
