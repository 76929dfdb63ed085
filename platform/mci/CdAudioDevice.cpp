// The "cdaudio" device: audio tracks of a disc in a drive or of a disc image.
#include "platform/mci/CdAudioDevice.h"

namespace qrv::mci {

// Detach runs first so the playback leaves the shared output and its feeder thread is joined while
// disc_, which that thread reads, still exists.
CdAudioDevice::~CdAudioDevice() { Detach(); }

int CdAudioDevice::Open(const QString& drive) {
  if (const int error = disc_.Open(drive)) return error;
  Attach();
  return kOk;
}

// A new playback is built for the current disc in the output's format. It is parked at the first
// sector, lastEnd_ is reset to the lead-out, and then the output gets it.
void CdAudioDevice::Attach() {
  audio::AudioOutput& output = audio::AudioOutput::Instance();
  playback_ = std::make_shared<CdPlayback>(&disc_, output.Format());
  playback_->Locate(disc_.FirstSector());
  lastEnd_ = disc_.EndSector();
  output.Attach(playback_);
}

void CdAudioDevice::Detach() {
  if (!playback_) return;
  audio::AudioOutput::Instance().Detach(playback_.get());
  playback_.reset();  // joins the feeder before the disc changes
}

// Example: paused at sector 5000 in a range ending at 9000, a "play" without a range finds 5000 <
// lastEnd_ and Continue() succeeds, so play goes on from 5000. If Continue() fails, a new range
// starts at the current position.
int CdAudioDevice::Play(std::optional<qint64> from, std::optional<qint64> to) {
  if (!disc_.HasDisc() || !playback_) return kDeviceNotReady;
  const qint64 position = playback_->Position();
  if (!from && !to && position < lastEnd_ && playback_->Continue()) return kOk;
  const qint64 start = from.value_or(position);
  // Without a "from", the end falls back to the last range's end when that still lies ahead. With
  // a "from" it falls back to the lead-out.
  const qint64 end = to.value_or(!from && lastEnd_ > start ? lastEnd_ : disc_.EndSector());
  // An empty or reversed range (start >= end) is rejected here before it reaches the playback.
  if (start < disc_.FirstSector() || end > disc_.EndSector() || start >= end) return kOutOfRange;
  // Only the start sector is checked. Sectors of a data track further on in the range come back as
  // silence from ReadAudio.
  if (!disc_.IsAudio(start)) return kDataTrack;
  lastEnd_ = end;
  playback_->Play(start, end);
  return kOk;
}

int CdAudioDevice::Stop() {
  if (playback_) playback_->Stop();
  return disc_.HasDisc() ? kOk : kDeviceNotReady;
}

int CdAudioDevice::Seek(SeekTarget target, qint64 position) {
  if (!disc_.HasDisc() || !playback_) return kDeviceNotReady;
  qint64 sector = disc_.FirstSector();
  if (target == SeekTarget::End) sector = disc_.EndSector();
  if (target == SeekTarget::Position) sector = position;
  if (sector < disc_.FirstSector() || sector > disc_.EndSector()) return kOutOfRange;
  playback_->Locate(sector);
  // After a seek, a "play" without a range runs to the end of the disc, not to the old range's
  // end.
  lastEnd_ = disc_.EndSector();
  return kOk;
}

int CdAudioDevice::SetDoor(bool open) {
  if (disc_.IsImage()) return kUnsupportedFunction;
  // The playback is dropped before the door moves, because ejecting resets the drive handle and
  // the table that the feeder reads.
  Detach();
  const int result = open ? disc_.OpenDoor() : disc_.CloseDoor();
  // The door reads as open only if the eject succeeded. A close clears the flag even when the tray
  // command fails.
  doorOpen_ = open && result == kOk;
  // With no disc after the door change, playback_ stays null, so Play and Seek report not ready
  // and the mode reads not ready.
  if (disc_.HasDisc()) Attach();
  return result;
}

Mode CdAudioDevice::CurrentMode() {
  if (doorOpen_) return Mode::DoorOpen;
  if (!disc_.HasDisc() || !playback_) return Mode::NotReady;
  return playback_->IsPlaying() ? Mode::Playing : Mode::Stopped;
}

// Without a playback this falls back to FirstSector(), which is 0 when the table is empty.
qint64 CdAudioDevice::Position() { return playback_ ? playback_->Position() : disc_.FirstSector(); }

qint64 CdAudioDevice::Length() { return disc_.EndSector() - disc_.FirstSector(); }

}  // namespace qrv::mci
