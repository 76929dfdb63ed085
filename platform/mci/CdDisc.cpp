// A disc in a CD drive or a disc image: track table and audio sectors.
#include "platform/mci/CdDisc.h"

#include <cdio/cdio.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace qrv::mci {
namespace {

// Only these two suffixes select a libcdio image driver; any other name (CUE sheets are caught
// earlier in Open) is opened as a drive device.
driver_id_t ImageDriver(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("toc")) return DRIVER_CDRDAO;
  if (suffix == QLatin1String("nrg")) return DRIVER_NRG;
  return DRIVER_UNKNOWN;
}

// Empty when libcdio names no default drive, which Open turns into kCannotLoadDriver.
QString DefaultDrive() {
  char* name = cdio_get_default_device(nullptr);
  const QString drive = name != nullptr ? QFile::decodeName(name) : QString();
  cdio_free(name);
  return drive;
}

}  // namespace

void CdioDeleter::operator()(CdIo_t* cdio) const { cdio_destroy(cdio); }

int CdDisc::Open(const QString& drive) {
  path_ = drive.isEmpty() ? DefaultDrive() : drive;
  if (path_.isEmpty()) return kCannotLoadDriver;
  // A CUE sheet never goes through libcdio; its own reader supplies the table and sectors.
  if (IsCueSheetName(path_)) return OpenCueImage();
  const driver_id_t imageDriver = ImageDriver(path_);
  image_ = imageDriver != DRIVER_UNKNOWN;
  // A missing path counts as file-not-found for an image and as an invalid device name for a
  // drive.
  if (!QFileInfo::exists(path_)) return image_ ? kFileNotFound : kInvalidDeviceName;
  // The lock keeps ReadAudio on the playback thread from using cdio_ or cue_ while they are
  // replaced.
  std::lock_guard lock(mutex_);
  cue_.reset();
  cdio_.reset(
      cdio_open(QFile::encodeName(path_).constData(), image_ ? imageDriver : DRIVER_DEVICE));
  if (!cdio_) return image_ ? kInvalidFile : kCannotLoadDriver;
  ReadTable();
  return kOk;
}

int CdDisc::OpenCueImage() {
  image_ = true;
  auto cue = std::make_unique<CueImage>();
  const int error = cue->Open(path_);
  std::lock_guard lock(mutex_);
  cdio_.reset();
  tracks_ = cue->Tracks();
  leadOut_ = cue->EndSector();
  // The table and end are taken from the reader even when it failed, but only a reader that opened
  // is kept. With cdio_ also reset, ReadAudio then returns silence.
  cue_ = error == kOk ? std::move(cue) : nullptr;
  return error;
}

// Each track runs from its own start to the next track's start, and the last one to the lead-out.
// Example: starts 0, 15000 and 30000 with the lead-out at 40000 give lengths 15000, 15000 and
// 10000. leadOut_ is only set once the whole table checks out.
void CdDisc::ReadTable() {
  tracks_.clear();
  leadOut_ = 0;
  if (!cdio_) return;
  const track_t first = cdio_get_first_track_num(cdio_.get());
  const track_t count = cdio_get_num_tracks(cdio_.get());
  // An unreadable or empty table leaves tracks_ empty, so HasDisc() is false and EndSector() is 0.
  if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) return;
  const lsn_t leadOut = cdio_get_track_lsn(cdio_.get(), CDIO_CDROM_LEADOUT_TRACK);
  if (leadOut == CDIO_INVALID_LSN) return;
  for (int i = 0; i < count; ++i) {
    const auto track = static_cast<track_t>(first + i);
    const lsn_t start = cdio_get_track_lsn(cdio_.get(), track);
    const lsn_t next = i + 1 < count ? cdio_get_track_lsn(cdio_.get(), track + 1) : leadOut;
    if (start == CDIO_INVALID_LSN || next == CDIO_INVALID_LSN || next < start) {
      tracks_.clear();  // a table that does not add up is no disc
      return;
    }
    tracks_.append(TrackInfo{start, next - start,
                             cdio_get_track_format(cdio_.get(), track) == TRACK_FORMAT_AUDIO});
  }
  leadOut_ = leadOut;
}

bool CdDisc::IsAudio(qint64 sector) const {
  for (const TrackInfo& track : tracks_)
    if (sector >= track.start && sector < track.start + track.length) return track.audio;
  return false;
}

void CdDisc::ReadAudio(qint64 sector, int count, quint8* buffer) {
  // The buffer is zeroed first so that every skipped or failed sector stays silent.
  std::memset(buffer, 0, static_cast<size_t>(count) * kBytesPerSector);
  // The lock is held for the whole read, so a door change or a new Open cannot destroy cdio_ or
  // cue_ in the middle of it.
  std::lock_guard lock(mutex_);
  if (cue_) {
    cue_->ReadAudio(sector, count, buffer);
    return;
  }
  if (!cdio_) return;
  int at = 0;
  // Example: 15 sectors from 100 with data in 105–107 give one read of 100–104, three sectors
  // skipped, then one read of 108–114.
  while (at < count) {  // read runs of audio sectors; leave the rest silent
    if (!IsAudio(sector + at)) {
      ++at;
      continue;
    }
    int run = 1;
    while (at + run < count && IsAudio(sector + at + run)) ++run;
    quint8* target = buffer + static_cast<size_t>(at) * kBytesPerSector;
    // A failed read is zeroed again because the driver may have written part of the run.
    if (cdio_read_audio_sectors(cdio_.get(), target, static_cast<lsn_t>(sector + at),
                                static_cast<unsigned>(run)) != DRIVER_OP_SUCCESS)
      std::memset(target, 0, static_cast<size_t>(run) * kBytesPerSector);
    at += run;
  }
}

int CdDisc::OpenDoor() {
  if (image_) return kUnsupportedFunction;
  std::lock_guard lock(mutex_);
  cdio_.reset();  // the drive is released before it ejects
  // With the table cleared, HasDisc() is false until CloseDoor reads the next disc's table.
  tracks_.clear();
  leadOut_ = 0;
  return cdio_eject_media_drive(QFile::encodeName(path_).constData()) == DRIVER_OP_SUCCESS
             ? kOk
             : kHardware;
}

int CdDisc::CloseDoor() {
  if (image_) return kUnsupportedFunction;
  std::lock_guard lock(mutex_);
  driver_id_t driver = DRIVER_DEVICE;
  const QByteArray device = QFile::encodeName(path_);
  // The drive is reopened and its table read even if the tray command failed, so a disc already
  // inside is still found. The result reports only the tray command.
  const bool closed = cdio_close_tray(device.constData(), &driver) == DRIVER_OP_SUCCESS;
  // If the drive cannot be opened, cdio_ stays null and ReadTable leaves the table empty.
  cdio_.reset(cdio_open(device.constData(), DRIVER_DEVICE));
  ReadTable();
  return closed ? kOk : kHardware;
}

}  // namespace qrv::mci
