// A disc in a CD drive or a disc image: its track table and its audio sectors. Drives and cdrdao
// TOC and NRG images are read through libcdio; a CUE sheet through its own reader, which takes
// raw and WAVE files, one or several.
#pragma once

#include <cdio/cdio.h>

#include <QList>
#include <QString>
#include <memory>
#include <mutex>

#include "platform/mci/CueImage.h"
#include "platform/mci/MciDevice.h"

namespace qrv::mci {

struct CdioDeleter {
  void operator()(CdIo_t* cdio) const;
};

class CdDisc {
 public:
  static constexpr int kSectorsPerSecond = 75;
  static constexpr int kFramesPerSector = 588;  // stereo 16-bit frames of 44.1 kHz
  static constexpr int kBytesPerSector = 2352;

  // Opens `drive`: an image file by its extension, otherwise a drive's device path (empty: the
  // system's default drive). 0 or an Error code.
  int Open(const QString& drive);

  bool IsImage() const { return image_; }
  bool HasDisc() const { return !tracks_.isEmpty(); }
  const QList<TrackInfo>& Tracks() const { return tracks_; }
  qint64 FirstSector() const { return tracks_.isEmpty() ? 0 : tracks_.front().start; }
  qint64 EndSector() const { return leadOut_; }
  // Whether `sector` belongs to an audio track.
  bool IsAudio(qint64 sector) const;

  // Reads `count` sectors of 2352 bytes from `sector`; sectors outside audio tracks and sectors
  // that cannot be read come back as silence. Any thread.
  void ReadAudio(qint64 sector, int count, quint8* buffer);

  // Drive door (drives only): 0 or an Error code. Closing reads the new disc's table.
  int OpenDoor();
  int CloseDoor();

 private:
  int OpenCueImage();
  void ReadTable();

  mutable std::mutex mutex_;  // guards cdio_ against reads from the playback thread
  std::unique_ptr<CdIo_t, CdioDeleter> cdio_;
  std::unique_ptr<CueImage> cue_;  // a CUE sheet's image, in place of cdio_
  QString path_;
  bool image_ = false;
  QList<TrackInfo> tracks_;  // in units of sectors (CD frames), track 1 first
  qint64 leadOut_ = 0;
};

}  // namespace qrv::mci
