// Plays a parsed MIDI file through the synthesizer library, loaded on first use.
#include "platform/midi/MidiSynth.h"

#include "platform/loader/InternalLibrary.h"
#include "platform/loader/LibraryFiles.h"

namespace qrv::midi {
namespace {

constexpr char kDebianSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

const MidiSynthFactory* Factory() {
  // A function-local static: the library is looked up once, on the first call of any function
  // here, and a null result is kept too, so a failed load is not retried.
  static const MidiSynthFactory* const factory =
      loader::InternalFactory<MidiSynthFactory>(loader::kMidiLibraryFile, kMidiSynthEntry);
  return factory;
}

}  // namespace

QString MidiSynth::SoundFontPath() {
  const QString configured = qEnvironmentVariable("QRVPLAY_SOUNDFONT");
  // An empty variable counts as unset and falls back to the default path.
  return configured.isEmpty() ? QString::fromLatin1(kDebianSoundFont) : configured;
}

bool MidiSynth::LibraryLoads() { return Factory() != nullptr; }

std::shared_ptr<MidiSynth> MidiSynth::Create(const MidiFile& file, audio::DeviceFormat format,
                                             const QString& soundFont) {
  const MidiSynthFactory* factory = Factory();
  // Null when the library did not load; otherwise whatever the factory returns.
  return factory ? factory->Create(file, format, soundFont) : nullptr;
}

}  // namespace qrv::midi
