// The play, pause, resume and seek rules shared by the devices that play one file.
#include "platform/mci/FileDevice.h"

#include <algorithm>

namespace qrv::mci {

// The start is `from` or else the engine's current position, and it is checked before the engine
// is touched. With length 5000, no `from` and the position at 3000, a `to` of 2000 lies before the
// start and returns kOutOfRange.
int FileDevice::Play(std::optional<qint64> from, std::optional<qint64> to) {
  const qint64 length = Length();
  const qint64 start = from.value_or(EnginePosition());
  if (start > length || (to && (*to > length || *to < start))) return kOutOfRange;
  if (from) EngineSeek(*from);
  // The end is set on every play, -1 when no `to` is given, so the end of an earlier play does not
  // carry over.
  EngineSetEnd(to.value_or(-1));
  paused_ = false;
  EnginePlay();
  return kOk;
}

int FileDevice::Stop() {
  EnginePause();
  // Clearing paused_ here makes a later Resume do nothing; after a stop, only Play starts the
  // engine again.
  paused_ = false;
  return kOk;
}

// A pause only counts while the engine is playing, so pausing a stopped device leaves paused_
// false and Resume stays idle.
int FileDevice::Pause() {
  if (EnginePlaying()) {
    EnginePause();
    paused_ = true;
  }
  return kOk;
}

int FileDevice::Resume() {
  if (paused_) {
    paused_ = false;
    EnginePlay();
  }
  return kOk;
}

int FileDevice::Seek(SeekTarget target, qint64 position) {
  const qint64 length = Length();
  qint64 ms = 0;
  // For SeekTarget::Start, ms stays 0 and `position` is ignored.
  if (target == SeekTarget::End) ms = length;
  if (target == SeekTarget::Position) ms = position;
  if (ms > length) return kOutOfRange;
  EnginePause();
  paused_ = false;
  EngineSeek(ms);
  return kOk;
}

// The engine's position is capped at the length: an engine at 5010 with a length of 5000 reports
// 5000.
qint64 FileDevice::Position() { return std::min(EnginePosition(), Length()); }

Mode FileDevice::CurrentMode() {
  if (EnginePlaying()) return Mode::Playing;
  return paused_ ? Mode::Paused : Mode::Stopped;
}

}  // namespace qrv::mci
