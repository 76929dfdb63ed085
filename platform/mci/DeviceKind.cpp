// The device types this layer drives and how a file picks one by its extension.
#include "platform/mci/DeviceKind.h"

#include <QFileInfo>

namespace qrv::mci {

bool IsDeviceType(const QString& lowerName) {
  return lowerName == QLatin1String(kSequencer) || lowerName == QLatin1String(kWaveAudio) ||
         lowerName == QLatin1String(kAviVideo) || lowerName == QLatin1String(kCdAudio);
}

QString DeviceTypeForFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("mid") || suffix == QLatin1String("midi") ||
      suffix == QLatin1String("rmi") || suffix == QLatin1String("kar"))
    return QLatin1String(kSequencer);
  if (suffix == QLatin1String("wav")) return QLatin1String(kWaveAudio);
  if (suffix == QLatin1String("avi")) return QLatin1String(kAviVideo);
  if (suffix == QLatin1String("cue")) return QLatin1String(kCdAudio);
  return {};
}

}  // namespace qrv::mci
