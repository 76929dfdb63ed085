// Plays a parsed MIDI file through FluidSynth as a source of the shared audio output. Events are
// sent to the synthesizer at their exact sample, so seek, pause and resume land on the tick.
#pragma once

#include <fluidsynth/types.h>

#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/mci/MidiFile.h"
#include "platform/mci/TempoMap.h"

namespace qrv::mci {

struct FluidSettingsDeleter {
  void operator()(fluid_settings_t* settings) const;
};
struct FluidSynthDeleter {
  void operator()(fluid_synth_t* synth) const;
};

class MidiSynth final : public audio::AudioSource {
 public:
  // The sound font: QRVPLAY_SOUNDFONT when set, else the General MIDI font Debian installs.
  static QString SoundFontPath();

  // Loads the sound font and prepares `file` for the output format. Null when the sound font
  // cannot be loaded.
  static std::shared_ptr<MidiSynth> Create(const MidiFile& file, audio::DeviceFormat format,
                                           const QString& soundFont);

  int Render(float* out, int frames) override;  // audio thread

  void Play();
  void Pause();
  void Seek(double ms);      // exact: the synthesizer is reset and the controllers replayed
  void SetEndMs(double ms);  // where playing stops by itself (negative: the end of the file)
  qint64 PositionMs() const;
  double LengthMs() const { return lengthMs_; }
  bool IsPlaying() const;

 private:
  struct Scheduled {
    qint64 frame;   // output frame at which the event is sent
    quint8 status;  // channel message status or 0xF0
    quint8 data1;
    quint8 data2;
    QByteArray sysex;  // system exclusive bytes without F0/F7
  };

  MidiSynth(audio::DeviceFormat format, double lengthMs);
  void Schedule(const MidiFile& file, const TempoMap& tempo);
  void Send(const Scheduled& event);
  void RenderSynth(float* out, int frames);
  void DropBufferedFrames();
  qint64 FrameAt(double ms) const;

  const audio::DeviceFormat format_;
  const double lengthMs_;
  std::unique_ptr<fluid_settings_t, FluidSettingsDeleter> settings_;
  std::unique_ptr<fluid_synth_t, FluidSynthDeleter> synth_;  // declared after settings_
  std::vector<Scheduled> events_;                            // in sending order

  mutable std::mutex mutex_;  // guards everything below and every call into synth_
  qint64 frame_ = 0;          // output frame the next Render starts at
  size_t next_ = 0;           // first event not yet sent
  qint64 endFrame_ = 0;       // playing stops here
  bool playing_ = false;
  qint64 synthFrames_ = 0;      // frames taken from the synthesizer in all
  std::vector<float> scratch_;  // stereo buffer for a mono output and for dropped frames
};

}  // namespace qrv::mci
