// CD drives: a drive is a device path (for example /dev/sr0) or the CUE sheet of a disc image.
#pragma once

#include <QString>
#include <QStringList>

namespace qrv::sys {

// True when `drive` names a CD-ROM drive the system knows, or a well-formed CUE sheet whose
// files (raw or WAVE, relative to the sheet) are all there.
// Empty texts, other devices and other files give false.
bool IsCdDrive(const QString& drive);

// The CD-ROM drives libcdio finds, as device paths in its order.
QStringList CdDriveList();

}  // namespace qrv::sys
