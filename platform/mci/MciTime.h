// Reads and writes positions in a device's time format: "ms" as a decimal number of
// milliseconds, "tmsf" as track:minutes:seconds:frames ("tt:mm:ss:ff"; a length as "mm:ss:ff").
#pragma once

#include <QString>

#include "platform/mci/MciDevice.h"

namespace qrv::mci {

// Reads `text` as a position of `device` in `format`, in device units. 0 or an Error code.
// tmsf accepts 1 to 4 fields ("3", "3:1:15", "3:01:15:00") or one packed number (track in the
// low byte, then minutes, seconds, frames).
int ParsePosition(const QString& text, TimeFormat format, MciDevice& device, qint64* units);

// A position of `device` (device units) as the reply text.
QString FormatPosition(qint64 units, TimeFormat format, MciDevice& device);

// A length (device units) as the reply text.
QString FormatLength(qint64 units, TimeFormat format, const MciDevice& device);

}  // namespace qrv::mci
