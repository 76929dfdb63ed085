// Standard MIDI Files of the control, played through the sequencer's FluidSynth synthesizer.
#pragma once

#include <QByteArrayView>
#include <memory>

#include "platform/mediaplayer/ControlEngine.h"
#include "platform/midi/MidiSynth.h"

namespace qrv::mediaplayer {

class MidiEngine final : public ControlEngine {
 public:
  // True when `head` (the first bytes of a file) starts a MIDI file, plain or RIFF "RMID".
  static bool LooksLikeMidi(QByteArrayView head);
  // Reads and prepares `path`; null when it is not a usable MIDI file or no sound font loads.
  static std::unique_ptr<MidiEngine> Open(const QString& path);
  ~MidiEngine() override;

  void Play() override;
  void Pause() override { synth_->Pause(); }
  void Seek(qint64 ms) override;
  qint64 PositionMs() const override { return synth_->PositionMs(); }
  double DurationMs() const override { return synth_->LengthMs(); }
  bool IsPlaying() const override { return synth_->IsPlaying(); }
  bool IsFinished() const override;
  QSize VideoSize() const override { return {}; }
  QString Title() const override { return {}; }

 private:
  explicit MidiEngine(std::shared_ptr<midi::MidiSynth> synth) : synth_(std::move(synth)) {}
  std::shared_ptr<midi::MidiSynth> synth_;  // attached to the audio output while this lives
};

}  // namespace qrv::mediaplayer
