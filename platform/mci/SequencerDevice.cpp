// The "sequencer" device: Standard MIDI Files played through FluidSynth.
#include "platform/mci/SequencerDevice.h"

#include <QFile>
#include <cmath>

#include "platform/mci/MidiFile.h"

namespace qrv::mci {

SequencerDevice::~SequencerDevice() {
  if (synth_) audio::AudioOutput::Instance().Detach(synth_.get());
}

int SequencerDevice::Open(const QString& path) {
  QFile file(path);
  if (!file.exists()) return kFileNotFound;
  if (!file.open(QIODevice::ReadOnly)) return kFileRead;
  if (file.size() > kMaxMidiFileBytes) return kInvalidFile;
  MidiFile midi;
  if (!ParseMidiFile(file.readAll(), &midi)) return kInvalidFile;
  if (!MidiSynth::LibraryLoads()) return kCannotLoadDriver;
  audio::AudioOutput& output = audio::AudioOutput::Instance();
  synth_ = MidiSynth::Create(midi, output.Format(), MidiSynth::SoundFontPath());
  if (!synth_) return kNoSoundFont;
  output.Attach(synth_);
  return kOk;
}

qint64 SequencerDevice::Length() { return std::llround(std::floor(synth_->LengthMs())); }

}  // namespace qrv::mci
