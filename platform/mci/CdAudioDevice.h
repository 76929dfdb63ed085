// The "cdaudio" device: audio tracks of a disc in a drive or of a disc image, played sector by
// sector through the shared audio output. Units are CD frames (1/75 s) from the disc's start.
//
// A CD drive has no paused state: "pause" stops where the sound is, the mode reads "stopped",
// and "play" without a range goes on from there to the end of the range played before.
#pragma once

#include <memory>

#include "platform/mci/CdDisc.h"
#include "platform/mci/CdPlayback.h"
#include "platform/mci/MciDevice.h"

namespace qrv::mci {

class CdAudioDevice final : public MciDevice {
 public:
  ~CdAudioDevice() override;
  // Opens the drive or image; 0 or an Error code. An empty drive opens (no media present).
  int Open(const QString& drive);

  int UnitsPerSecond() const override { return CdDisc::kSectorsPerSecond; }
  bool Supports(TimeFormat) const override { return true; }

  int Play(std::optional<qint64> from, std::optional<qint64> to) override;
  int Stop() override;
  int Pause() override { return Stop(); }
  int Resume() override { return Play(std::nullopt, std::nullopt); }
  int Seek(SeekTarget target, qint64 position) override;
  int SetDoor(bool open) override;

  Mode CurrentMode() override;
  qint64 Position() override;
  qint64 Length() override;
  QList<TrackInfo> Tracks() override { return disc_.Tracks(); }
  bool MediaPresent() override { return disc_.HasDisc(); }

 private:
  void Attach();
  void Detach();

  CdDisc disc_;
  std::shared_ptr<CdPlayback> playback_;  // attached to the output while the disc is there
  qint64 lastEnd_ = 0;  // end of the last range played ("play" without a range goes there)
  bool doorOpen_ = false;
};

}  // namespace qrv::mci
