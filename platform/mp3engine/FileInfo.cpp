// What the library tells about a file when it opens it: tag texts, audio parameters, length.
#include "platform/mp3engine/FileInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/id3/Id3v1.h"
#include "platform/id3/Id3v2.h"
#include "platform/mp3engine/Vbmp3Records.h"
#include "platform/text/Cp932Field.h"
#include "platform/text/NulTrim.h"

namespace qrv::mp3engine {
namespace {

constexpr int kFieldBytes = 127;  // a 128-byte record field keeps a terminating NUL

// A field of an ID3v1 tag: its bytes up to the first NUL, trailing blanks removed.
QByteArray Id3v1Field(const QByteArray& tag, id3::Id3v1Field at) {
  QByteArray field = text::NulTrim(QByteArrayView(tag).sliced(at.offset, at.width));
  while (field.endsWith(' ')) field.chop(1);
  return field;
}

// The file opened by its name's own bytes, which need not be valid UTF-8.
bool OpenByName(QFile& file, const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  return false;
}

struct TagTexts {
  QByteArray title, artist;  // code page 932
};

// An ID3v2 text decoded by its declared encoding, converted to code page 932 once; without that
// frame, the ID3v1 field, whose bytes are code page 932 already.
QByteArray TagText(const std::optional<QString>& v2, const QByteArray& v1) {
  return v2 ? text::ToCp932Field(*v2, kFieldBytes) : v1;
}

// Each text from the ID3v2 tag when it has that frame, else from the ID3v1 tag.
TagTexts ReadTagTexts(const std::string& path) {
  QFile file;
  if (!OpenByName(file, path)) return {};
  const id3::Id3v2Texts v2 = id3::Id3v2ReadFrom(file).value_or(id3::Id3v2Texts{});
  QByteArray v1(id3::kId3v1Size, '\0');
  if (file.size() >= id3::kId3v1Size && file.seek(file.size() - id3::kId3v1Size)) {
    const QByteArray last = file.read(id3::kId3v1Size);
    if (last.size() == id3::kId3v1Size && last.startsWith("TAG")) v1 = last;
  }
  return {TagText(v2.title, Id3v1Field(v1, id3::kTitleField)),
          TagText(v2.artist, Id3v1Field(v1, id3::kArtistField))};
}

bool DecodesAFrame(Decoder& d) {
  const SourceParams& s = d.Source();
  const AudioFormat native{s.rate, std::min(s.channels, 2), SampleType::Float};
  if (!d.SetOutput(native, native)) return false;
  std::vector<float> buffer(static_cast<size_t>(native.channels) * 64);
  return d.Read(reinterpret_cast<uint8_t*>(buffer.data()), 64) > 0;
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
  const TagTexts tags = ReadTagTexts(path);
  info.title = tags.title;
  info.artist = tags.artist;
  info.seconds = first.Seconds();
  info.decodable = DecodesAFrame(first);
  return info;
}

}  // namespace qrv::mp3engine
