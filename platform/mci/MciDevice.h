// What every device of the command-string layer offers. Positions are in the device's own units
// (UnitsPerSecond: milliseconds for files, CD frames of 1/75 s for audio CDs); the command layer
// converts them to and from the time format the caller set.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/mci/MciCommand.h"
#include "platform/mci/MciErrors.h"

namespace qrv::mci {

enum class Mode { NotReady, Stopped, Playing, Paused, DoorOpen };

struct TrackInfo {
  qint64 start = 0;   // first unit of the track
  qint64 length = 0;  // units
  bool audio = true;  // false for a data track
};

class MciDevice {
 public:
  virtual ~MciDevice() = default;

  virtual int UnitsPerSecond() const = 0;
  virtual bool Supports(TimeFormat format) const = 0;

  // Plays from `from` (default: the position) up to `to` (default: the end). Returns at once.
  virtual int Play(std::optional<qint64> from, std::optional<qint64> to) = 0;
  // Stops and keeps the position.
  virtual int Stop() = 0;
  virtual int Pause() = 0;
  virtual int Resume() = 0;
  // Stops and moves to `position` (only read for SeekTarget::Position).
  virtual int Seek(SeekTarget target, qint64 position) = 0;
  virtual int Step(qint64 frames, bool reverse) {
    Q_UNUSED(frames);
    Q_UNUSED(reverse);
    return kUnsupportedFunction;
  }
  virtual int SetDoor(bool open) {
    Q_UNUSED(open);
    return kUnsupportedFunction;
  }

  virtual Mode CurrentMode() = 0;
  virtual qint64 Position() = 0;
  virtual qint64 Length() = 0;
  virtual QList<TrackInfo> Tracks() = 0;
  virtual bool MediaPresent() = 0;
};

}  // namespace qrv::mci
