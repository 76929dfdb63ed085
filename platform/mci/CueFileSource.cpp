// The files of a CUE disc image read as CD sectors.
#include "platform/mci/CueFileSource.h"

#include <QFile>
#include <algorithm>
#include <utility>

#include "platform/mci/CdDisc.h"
#include "platform/medialib/MediaLibrary.h"

namespace qrv::mci {
namespace {

constexpr int kSectorBytes = CdDisc::kBytesPerSector;

// A raw file. Its tracks may have sectors of other sizes (a data track of 2048 bytes), so a
// sector's byte offset is summed over the parts of the file each track's size holds for.
class RawSource final : public CueFileSource {
 public:
  struct Part {
    qint64 sector = 0;  // first sector of the part
    int bytes = kSectorBytes;
  };

  RawSource(const QString& path, bool bigEndian, QList<Part> parts)
      : file_(path), bigEndian_(bigEndian), parts_(std::move(parts)) {}

  bool Open() {
    if (!file_.open(QIODevice::ReadOnly)) return false;
    sectors_ = SectorAt(file_.size());
    return true;
  }

  qint64 Sectors() const override { return sectors_; }

  void Read(qint64 sector, int count, quint8* buffer) override {
    for (int i = 0; i < count; ++i) {
      quint8* target = buffer + static_cast<size_t>(i) * kSectorBytes;
      if (!file_.seek(OffsetOf(sector + i))) return;
      const qint64 got = file_.read(reinterpret_cast<char*>(target), kSectorBytes);
      if (got <= 0) return;
      if (bigEndian_)
        for (qint64 b = 0; b + 1 < got; b += 2) std::swap(target[b], target[b + 1]);
    }
  }

 private:
  qint64 OffsetOf(qint64 sector) const {
    qint64 offset = 0;
    qint64 at = 0;
    int bytes = kSectorBytes;
    for (const Part& part : parts_) {
      if (part.sector >= sector) break;
      offset += (part.sector - at) * bytes;
      at = part.sector;
      bytes = part.bytes;
    }
    return offset + (sector - at) * bytes;
  }

  // The sectors a file of `size` bytes holds.
  qint64 SectorAt(qint64 size) const {
    qint64 offset = 0;
    qint64 at = 0;
    int bytes = kSectorBytes;
    for (const Part& part : parts_) {
      const qint64 partEnd = offset + (part.sector - at) * bytes;
      if (partEnd >= size) break;
      offset = partEnd;
      at = part.sector;
      bytes = part.bytes;
    }
    return at + (size - offset + bytes - 1) / bytes;
  }

  QFile file_;
  const bool bigEndian_;
  const QList<Part> parts_;
  qint64 sectors_ = 0;
};

// A sound file decoded to CD audio.
class DecodedSource final : public CueFileSource {
 public:
  explicit DecodedSource(std::unique_ptr<media::CdAudioReader> reader)
      : reader_(std::move(reader)) {}

  qint64 Sectors() const override {
    return (reader_->Frames() + CdDisc::kFramesPerSector - 1) / CdDisc::kFramesPerSector;
  }

  void Read(qint64 sector, int count, quint8* buffer) override {
    reader_->Read(sector * CdDisc::kFramesPerSector, count * CdDisc::kFramesPerSector,
                  reinterpret_cast<qint16*>(buffer));
  }

 private:
  const std::unique_ptr<media::CdAudioReader> reader_;
};

// Where each track of file `index` starts (its first mark) and the size of its sectors.
QList<RawSource::Part> PartsOf(const CueSheet& sheet, int index) {
  QList<RawSource::Part> parts;
  for (const CueTrack& track : sheet.tracks) {
    const CueMark first = track.pregap && track.pregap->file == index ? *track.pregap : track.start;
    if (first.file == index) parts.append({first.sector, track.sectorBytes});
  }
  return parts;
}

}  // namespace

std::unique_ptr<CueFileSource> OpenCueFile(const CueSheet& sheet, int index) {
  const CueFile& file = sheet.files[index];
  if (file.kind == CueFileKind::Wave) {
    const medialib::MediaFactory* library = medialib::MediaLibrary();
    std::unique_ptr<media::CdAudioReader> reader =
        library ? library->OpenCdAudio(file.path) : nullptr;
    if (!reader) return nullptr;
    return std::make_unique<DecodedSource>(std::move(reader));
  }
  auto raw = std::make_unique<RawSource>(file.path, file.kind == CueFileKind::Motorola,
                                         PartsOf(sheet, index));
  if (!raw->Open()) return nullptr;
  return raw;
}

}  // namespace qrv::mci
