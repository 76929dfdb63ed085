// A disc image described by a CUE sheet: the sheet's files laid one after another as one disc,
// the track table from the sheet's INDEX 01 marks, and its sectors read from the files. A track
// lasts to the next track's INDEX 01 in the same file, else to the end of its file; what lies
// between (the next file's INDEX 00 pregap) plays as part of the disc but belongs to no track.
#pragma once

#include <QList>
#include <memory>
#include <vector>

#include "platform/mci/CueFileSource.h"
#include "platform/mci/MciDevice.h"

namespace qrv::mci {

class CueImage {
 public:
  // Reads the sheet and opens its files: 0, kFileNotFound (no sheet) or kInvalidFile (a sheet
  // that is malformed or whose files cannot be read).
  int Open(const QString& path);

  const QList<TrackInfo>& Tracks() const { return tracks_; }
  qint64 EndSector() const { return end_; }

  // Reads `count` sectors of 2352 bytes from `sector` into `buffer`, which the caller has filled
  // with silence; sectors of data tracks and sectors past the files stay silent.
  void ReadAudio(qint64 sector, int count, quint8* buffer);

 private:
  bool Lay(const CueSheet& sheet);
  bool InDataTrack(qint64 sector) const;

  std::vector<std::unique_ptr<CueFileSource>> files_;
  std::vector<qint64> fileStarts_;  // first disc sector of each file
  QList<TrackInfo> tracks_;
  qint64 end_ = 0;
};

}  // namespace qrv::mci
