// The MIDI synthesizer over FluidSynth, built into its own library (libqrvmidi.so) so that
// FluidSynth is loaded only when a MIDI file is first opened. Events are sent to the synthesizer
// at their exact sample, so seek, pause and resume land on the tick.
#pragma once

#include <fluidsynth/types.h>

#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/midi/MidiSynth.h"
#include "platform/midi/TempoMap.h"

namespace qrv::midi {

struct FluidSettingsDeleter {
  void operator()(fluid_settings_t* settings) const;
};
struct FluidSynthDeleter {
  void operator()(fluid_synth_t* synth) const;
};

class FluidMidiSynth final : public MidiSynth {
 public:
  // Loads the sound font and prepares `file` for the output format. Null when the sound font
  // cannot be loaded.
  static std::shared_ptr<FluidMidiSynth> Create(const MidiFile& file, audio::DeviceFormat format,
                                                const QString& soundFont);

  int Render(float* out, int frames) override;  // audio thread

  void Play() override;
  void Pause() override;
  void Seek(double ms) override;
  void SetEndMs(double ms) override;
  qint64 PositionMs() const override;
  double LengthMs() const override { return lengthMs_; }
  bool IsPlaying() const override;

 private:
  struct Scheduled {
    qint64 frame;   // output frame at which the event is sent
    quint8 status;  // channel message status or 0xF0
    quint8 data1;
    quint8 data2;
    QByteArray sysex;  // system exclusive bytes without F0/F7
  };

  FluidMidiSynth(audio::DeviceFormat format, double lengthMs);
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

}  // namespace qrv::midi
