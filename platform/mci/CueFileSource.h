// The files of a CUE disc image read as CD sectors (2352 bytes of 16-bit little-endian stereo at
// 44.1 kHz): a raw file straight from its bytes, a sound file through the media library's decoder.
#pragma once

#include <QList>
#include <memory>

#include "platform/mci/CueSheet.h"

namespace qrv::mci {

class CueFileSource {
 public:
  virtual ~CueFileSource() = default;
  // The file's length in sectors (a last part sector counts whole).
  virtual qint64 Sectors() const = 0;
  // Reads `count` sectors from `sector` of the file into `buffer`; what cannot be read (past the
  // end, a read error) is left as it was.
  virtual void Read(qint64 sector, int count, quint8* buffer) = 0;
};

// Opens the sheet's file `index`; null when it cannot be read (or decoded).
std::unique_ptr<CueFileSource> OpenCueFile(const CueSheet& sheet, int index);

}  // namespace qrv::mci
