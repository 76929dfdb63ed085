// The "sequencer" device: Standard MIDI Files played through FluidSynth.
#pragma once

#include <memory>

#include "platform/mci/FileDevice.h"
#include "platform/midi/MidiSynth.h"

namespace qrv::mci {

class SequencerDevice final : public FileDevice {
 public:
  ~SequencerDevice() override;
  // Reads and prepares `path`; returns 0 or an Error code (the device is unusable then).
  int Open(const QString& path);

  qint64 Length() override;

 protected:
  void EnginePlay() override { synth_->Play(); }
  void EnginePause() override { synth_->Pause(); }
  void EngineSeek(qint64 ms) override { synth_->Seek(static_cast<double>(ms)); }
  void EngineSetEnd(qint64 ms) override { synth_->SetEndMs(static_cast<double>(ms)); }
  qint64 EnginePosition() override { return synth_->PositionMs(); }
  bool EnginePlaying() override { return synth_->IsPlaying(); }

 private:
  std::shared_ptr<midi::MidiSynth> synth_;
};

}  // namespace qrv::mci
