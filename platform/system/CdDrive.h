// CD drives: a drive is a device path (for example /dev/sr0) or the CUE sheet of a disc image.
#pragma once

#include <QString>
#include <QStringList>

namespace qrv::sys {

// True when `drive` names a CD-ROM drive the system knows, or a CUE sheet that the disc-image
// driver opens (it wants the data file beside the sheet under the sheet's name with ".bin").
// Empty texts, other devices and other files give false.
bool IsCdDrive(const QString& drive);

// The CD-ROM drives libcdio finds, as device paths in its order.
QStringList CdDriveList();

}  // namespace qrv::sys
