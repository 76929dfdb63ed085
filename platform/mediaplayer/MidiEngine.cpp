// Standard MIDI Files of the control, played through the sequencer's FluidSynth synthesizer.
#include "platform/mediaplayer/MidiEngine.h"

#include <QFile>
#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/midi/MidiFile.h"

namespace qrv::mediaplayer {

bool MidiEngine::LooksLikeMidi(QByteArrayView head) {
  if (head.startsWith("MThd")) return true;
  return head.size() >= 12 && head.startsWith("RIFF") && head.sliced(8, 4) == "RMID";
}

std::unique_ptr<MidiEngine> MidiEngine::Open(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > midi::kMaxMidiFileBytes) return nullptr;
  midi::MidiFile parsed;
  if (!midi::ParseMidiFile(file.readAll(), &parsed)) return nullptr;
  audio::AudioOutput& output = audio::AudioOutput::Instance();
  auto synth = midi::MidiSynth::Create(parsed, output.Format(), midi::MidiSynth::SoundFontPath());
  if (!synth) return nullptr;
  output.Attach(synth);
  return std::unique_ptr<MidiEngine>(new MidiEngine(std::move(synth)));
}

MidiEngine::~MidiEngine() { audio::AudioOutput::Instance().Detach(synth_.get()); }

void MidiEngine::Play() {
  // A song that played to its end starts again from the beginning.
  if (IsFinished()) synth_->Seek(0);
  synth_->Play();
}

void MidiEngine::Seek(qint64 ms) {
  // The synthesizer holds after a seek; a playing song goes on from the new place.
  const bool playing = synth_->IsPlaying();
  synth_->Seek(static_cast<double>(ms));
  if (playing) synth_->Play();
}

bool MidiEngine::IsFinished() const {
  return !synth_->IsPlaying() &&
         synth_->PositionMs() >= static_cast<qint64>(std::floor(synth_->LengthMs()));
}

}  // namespace qrv::mediaplayer
