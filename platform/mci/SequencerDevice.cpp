// The "sequencer" device: Standard MIDI Files played through FluidSynth.
#include "platform/mci/SequencerDevice.h"

#include <QFile>
#include <cmath>

#include "platform/midi/MidiFile.h"

namespace qrv::mci {

SequencerDevice::~SequencerDevice() {
  // The synthesizer is attached to the shared output only when Open succeeded, so a device whose
  // Open failed has nothing to detach.
  if (synth_) audio::AudioOutput::Instance().Detach(synth_.get());
}

int SequencerDevice::Open(const QString& path) {
  QFile file(path);
  if (!file.exists()) return kFileNotFound;
  if (!file.open(QIODevice::ReadOnly)) return kFileRead;
  // The size check comes before readAll, so an oversized file is never read into memory.
  if (file.size() > midi::kMaxMidiFileBytes) return kInvalidFile;
  midi::MidiFile parsed;
  if (!midi::ParseMidiFile(file.readAll(), &parsed)) return kInvalidFile;
  if (!midi::MidiSynth::LibraryLoads()) return kCannotLoadDriver;
  audio::AudioOutput& output = audio::AudioOutput::Instance();
  synth_ = midi::MidiSynth::Create(parsed, output.Format(), midi::MidiSynth::SoundFontPath());
  if (!synth_) return kNoSoundFont;
  output.Attach(synth_);
  return kOk;
}

// Needs a successful Open, since synth_ is used without a check; the fractional length is floored,
// so 1234.9 ms reports 1234.
qint64 SequencerDevice::Length() { return std::llround(std::floor(synth_->LengthMs())); }

}  // namespace qrv::mci
