// Plays a parsed MIDI file as a source of the shared audio output. The synthesizer lives in an
// internal library (libqrvmidi.so, over FluidSynth) loaded the first time a MIDI file is opened.
#pragma once

#include <QString>
#include <memory>

#include "platform/audio/AudioOutput.h"
#include "platform/midi/MidiFile.h"

namespace qrv::midi {

class MidiSynth : public audio::AudioSource {
 public:
  // The sound font: QRVPLAY_SOUNDFONT when set, else the General MIDI font Debian installs.
  static QString SoundFontPath();
  // True when the synthesizer library loads (it is loaded now when it was not yet).
  static bool LibraryLoads();

  // Loads the synthesizer library and the sound font and prepares `file` for the output format.
  // Null when either cannot be loaded.
  static std::shared_ptr<MidiSynth> Create(const MidiFile& file, audio::DeviceFormat format,
                                           const QString& soundFont);

  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Seek(double ms) = 0;      // exact: the controllers up to there are replayed
  virtual void SetEndMs(double ms) = 0;  // where playing stops (negative: the end of the file)
  virtual qint64 PositionMs() const = 0;
  virtual double LengthMs() const = 0;
  virtual bool IsPlaying() const = 0;
};

// What the synthesizer library hands out through its entry point.
class MidiSynthFactory {
 public:
  virtual ~MidiSynthFactory() = default;
  virtual std::shared_ptr<MidiSynth> Create(const MidiFile& file, audio::DeviceFormat format,
                                            const QString& soundFont) const = 0;
};

inline constexpr char kMidiSynthEntry[] = "qrv_midi_synth_factory";

}  // namespace qrv::midi
