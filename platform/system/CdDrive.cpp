// CD drive check over libcdio: its device list for drives, its CUE parser for disc images.
#include "platform/system/CdDrive.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>

#include <QFileInfo>
#include <memory>

namespace qrv::sys {
namespace {

struct CdioDestroy {
  void operator()(CdIo_t* p) const { cdio_destroy(p); }
};
struct DeviceListFree {
  void operator()(char** list) const { cdio_free_device_list(list); }
};

// A sheet the disc-image driver opens: it reads the sheet and its data file.
bool IsCueSheet(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.suffix().compare(QStringLiteral("cue"), Qt::CaseInsensitive) != 0)
    return false;
  const std::unique_ptr<CdIo_t, CdioDestroy> image(
      cdio_open(QFile::encodeName(path).constData(), DRIVER_BINCUE));
  return image != nullptr;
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
  // libcdio reports unreadable sheets as warnings on stderr; a failed check says enough
  cdio_loglevel_default = CDIO_LOG_ERROR;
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
