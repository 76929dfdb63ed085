// The part shared by the devices that play one file (sequencer, waveaudio, avivideo): the play,
// pause, resume and seek rules over a playback engine that counts in milliseconds.
#pragma once

#include "platform/mci/MciDevice.h"

namespace qrv::mci {

class FileDevice : public MciDevice {
 public:
  int UnitsPerSecond() const override { return 1000; }
  bool Supports(TimeFormat format) const override { return format == TimeFormat::Milliseconds; }

  int Play(std::optional<qint64> from, std::optional<qint64> to) override;
  int Stop() override;
  int Pause() override;
  int Resume() override;
  int Seek(SeekTarget target, qint64 position) override;

  Mode CurrentMode() override;
  qint64 Position() override;
  QList<TrackInfo> Tracks() override { return {TrackInfo{0, Length(), true}}; }
  bool MediaPresent() override { return true; }

 protected:
  // The engine underneath, in milliseconds.
  virtual void EnginePlay() = 0;
  virtual void EnginePause() = 0;
  virtual void EngineSeek(qint64 ms) = 0;
  virtual void EngineSetEnd(qint64 ms) = 0;  // negative: the end of the file
  virtual qint64 EnginePosition() = 0;
  virtual bool EnginePlaying() = 0;

 private:
  bool paused_ = false;  // paused by "pause" (not by "stop"): "resume" goes on
};

}  // namespace qrv::mci
