// CD drive check: libcdio's device list for drives, the CUE sheet reader for disc images.
#include "platform/system/CdDrive.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>

#include <QFileInfo>
#include <memory>

#include "platform/mci/CueSheet.h"

namespace qrv::sys {
namespace {

struct DeviceListFree {
  void operator()(char** list) const { cdio_free_device_list(list); }
};

// A sheet that reads as a disc: well formed, with tracks, and every file it names found.
bool IsCueSheet(const QString& path) {
  return mci::IsCueSheetName(path) && QFileInfo(path).isFile() &&
         mci::ReadCueSheet(path).has_value();
}

bool IsKnownDrive(const QString& path) {
  const QString wanted = QFileInfo(path).canonicalFilePath();
  if (wanted.isEmpty()) return false;
  const std::unique_ptr<char*, DeviceListFree> devices(cdio_get_devices(DRIVER_DEVICE));
  for (char** d = devices.get(); d && *d; ++d) {
    if (QFileInfo(QFile::decodeName(*d)).canonicalFilePath() == wanted) return true;
  }
  return false;
}

}  // namespace

bool IsCdDrive(const QString& drive) {
  if (drive.isEmpty()) return false;
  cdio_loglevel_default = CDIO_LOG_ERROR;  // a failed check says enough; no warnings on stderr
  return IsCueSheet(drive) || IsKnownDrive(drive);
}

QStringList CdDriveList() {
  cdio_loglevel_default = CDIO_LOG_ERROR;
  QStringList drives;
  const std::unique_ptr<char*, DeviceListFree> devices(cdio_get_devices(DRIVER_DEVICE));
  for (char** d = devices.get(); d && *d; ++d) drives << QFile::decodeName(*d);
  return drives;
}

}  // namespace qrv::sys
