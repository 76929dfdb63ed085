// A disc image described by a CUE sheet.
#include "platform/mci/CueImage.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/mci/CdDisc.h"
#include "platform/mci/MciErrors.h"

namespace qrv::mci {

int CueImage::Open(const QString& path) {
  // The table and end are cleared first, so a failed open leaves HasDisc() false for the disc that
  // uses this image.
  files_.clear();
  fileStarts_.clear();
  tracks_.clear();
  end_ = 0;
  if (!QFileInfo(path).isFile()) return kFileNotFound;
  const std::optional<CueSheet> sheet = ReadCueSheet(path);
  if (!sheet) return kInvalidFile;
  for (int i = 0; i < sheet->files.size(); ++i) {
    std::unique_ptr<CueFileSource> source = OpenCueFile(*sheet, i);
    if (!source) return kInvalidFile;
    // Files are laid end to end. Example: files of 1000 and 500 sectors start at 0 and 1000, and
    // end_ is 1500.
    fileStarts_.push_back(end_);
    end_ += source->Sectors();
    files_.push_back(std::move(source));
  }
  // If the table does not fit the files, no tracks and no end are kept.
  if (!Lay(*sheet)) {
    tracks_.clear();
    end_ = 0;
    return kInvalidFile;
  }
  return kOk;
}

// The track table; false when a track starts at or past the end of its file.
bool CueImage::Lay(const CueSheet& sheet) {
  for (qsizetype i = 0; i < sheet.tracks.size(); ++i) {
    const CueMark start = sheet.tracks[i].start;
    const qint64 fileEnd = files_[static_cast<size_t>(start.file)]->Sectors();
    // A track ends at the next track's start in the same file, otherwise at the end of its file.
    // Example: starts 0 and 400 in a 1000-sector file give lengths 400 and 600.
    qint64 end = fileEnd;
    if (i + 1 < sheet.tracks.size() && sheet.tracks[i + 1].start.file == start.file)
      end = std::min(end, sheet.tracks[i + 1].start.sector);
    if (start.sector >= end) return false;
    // File-relative sectors become image sectors by adding the file's start.
    tracks_.append(TrackInfo{fileStarts_[static_cast<size_t>(start.file)] + start.sector,
                             end - start.sector, sheet.tracks[i].audio});
  }
  return true;
}

bool CueImage::InDataTrack(qint64 sector) const {
  return std::any_of(tracks_.begin(), tracks_.end(), [sector](const TrackInfo& track) {
    return !track.audio && sector >= track.start && sector < track.start + track.length;
  });
}

void CueImage::ReadAudio(qint64 sector, int count, quint8* buffer) {
  int at = 0;
  while (at < count) {
    const qint64 wanted = sector + at;
    // the file holding `wanted`: the last one starting at or before it
    const auto after = std::upper_bound(fileStarts_.begin(), fileStarts_.end(), wanted);
    // Sectors outside the image are skipped and keep what the caller put in the buffer, which
    // CdDisc zeroes.
    if (wanted < 0 || wanted >= end_ || after == fileStarts_.begin()) {
      ++at;
      continue;
    }
    const auto file = static_cast<size_t>(after - fileStarts_.begin() - 1);
    const qint64 fileEnd = fileStarts_[file] + files_[file]->Sectors();
    int run = 0;
    // A run stops at the file's end or at a data sector, so one Read never spans two files or
    // reads data as sound.
    while (at + run < count && sector + at + run < fileEnd && !InDataTrack(sector + at + run))
      ++run;
    if (run == 0) {
      ++at;  // a data sector stays silent
      continue;
    }
    // The read is made relative to the start of this file.
    files_[file]->Read(wanted - fileStarts_[file], run,
                       buffer + static_cast<size_t>(at) * CdDisc::kBytesPerSector);
    at += run;
  }
}

}  // namespace qrv::mci
