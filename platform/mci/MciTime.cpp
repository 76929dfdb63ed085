// Reads and writes positions in a device's time format.
#include "platform/mci/MciTime.h"

#include <QStringList>
#include <limits>

namespace qrv::mci {
namespace {

constexpr int kFramesPerSecond = 75;  // tmsf frames are CD frames

// The 12-digit cap keeps the value below 10^12, so it cannot overflow before the limit check; an
// empty or signed field fails.
bool ParseUnsigned(const QString& text, qint64 limit, qint64* value) {
  if (text.isEmpty() || text.size() > 12) return false;
  qint64 result = 0;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    result = result * 10 + (c.unicode() - '0');
  }
  if (result > limit) return false;
  *value = result;
  return true;
}

// Units from a count of CD frames (1/75 s).
qint64 UnitsFromCdFrames(qint64 frames, const MciDevice& device) {
  // Multiplying before dividing keeps precision: with 1000 units per second, 150 frames give
  // 150*1000/75 = 2000 units.
  return frames * device.UnitsPerSecond() / kFramesPerSecond;
}
qint64 CdFramesFromUnits(qint64 units, const MciDevice& device) {
  return units * kFramesPerSecond / device.UnitsPerSecond();
}

int ParseTmsf(const QString& text, MciDevice& device, qint64* units) {
  qint64 fields[4] = {0, 0, 0, 0};
  if (text.contains(QLatin1Char(':'))) {
    const QStringList parts = text.split(QLatin1Char(':'));
    // "3:1:15" fills track 3, minute 1, second 15, frame 0; each field is capped at 255, more than
    // four fields fail, and "3:" has an empty field and fails.
    if (parts.size() > 4) return kBadInteger;
    for (qsizetype i = 0; i < parts.size(); ++i)
      if (!ParseUnsigned(parts[i], 255, &fields[i])) return kBadInteger;
  } else {
    qint64 packed = 0;
    if (!ParseUnsigned(text, std::numeric_limits<quint32>::max(), &packed)) return kBadInteger;
    // The low byte is the track, then minutes, seconds and frames: 259 is 0x103, so track 3,
    // minute 1.
    for (int i = 0; i < 4; ++i) fields[i] = (packed >> (8 * i)) & 0xFF;
  }
  const QList<TrackInfo> tracks = device.Tracks();
  // The track must exist on the device; seconds and frames are range-checked here, minutes only by
  // the 255 cap, and the offset counts from that track's start.
  if (fields[0] < 1 || fields[0] > tracks.size()) return kOutOfRange;
  if (fields[2] > 59 || fields[3] >= kFramesPerSecond) return kOutOfRange;
  const qint64 offset = (fields[1] * 60 + fields[2]) * kFramesPerSecond + fields[3];
  *units = tracks[fields[0] - 1].start + UnitsFromCdFrames(offset, device);
  return kOk;
}

QString Msf(qint64 cdFrames) {
  // 4575 frames are 61 s and 0 frames, so "01:01:00".
  const qint64 seconds = cdFrames / kFramesPerSecond;
  return QString::asprintf("%02lld:%02lld:%02lld", seconds / 60, seconds % 60,
                           cdFrames % kFramesPerSecond);
}

}  // namespace

int ParsePosition(const QString& text, TimeFormat format, MciDevice& device, qint64* units) {
  if (format == TimeFormat::Tmsf) return ParseTmsf(text, device, units);
  qint64 ms = 0;
  if (!ParseUnsigned(text, std::numeric_limits<qint32>::max(), &ms)) return kBadInteger;
  *units = ms * device.UnitsPerSecond() / 1000;
  return kOk;
}

QString FormatPosition(qint64 units, TimeFormat format, MciDevice& device) {
  if (format == TimeFormat::Milliseconds)
    return QString::number(units * 1000 / device.UnitsPerSecond());
  const QList<TrackInfo> tracks = device.Tracks();
  qsizetype index = 0;  // the last track starting at or before the position
  while (index + 1 < tracks.size() && tracks[index + 1].start <= units) ++index;
  const qint64 start = tracks.isEmpty() ? 0 : tracks[index].start;
  // A position before its track's start is clamped to 00:00:00 rather than shown negative.
  const QString offset = Msf(CdFramesFromUnits(std::max<qint64>(units - start, 0), device));
  return QString::asprintf("%02lld:", static_cast<long long>(index + 1)) + offset;
}

QString FormatLength(qint64 units, TimeFormat format, const MciDevice& device) {
  if (format == TimeFormat::Milliseconds)
    return QString::number(units * 1000 / device.UnitsPerSecond());
  return Msf(CdFramesFromUnits(units, device));
}

}  // namespace qrv::mci
