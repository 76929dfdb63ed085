// The audio output shared by every engine of the process: one SDL2 device, many mixed sources.
//
// Contract (pull model). SDL's audio thread calls Render() of every attached source once per
// device period and sums the results (clipped to [-1, 1]). A source therefore never pushes: it
// keeps decoded audio ready in its own buffer, filled by its own decoder thread, and Render()
// only copies from that buffer. Render() must not block on file I/O, decoding or on a lock that
// another thread holds for long.
//
// The device opens on first use (Format(), Attach()) with SDL's default driver (PipeWire,
// PulseAudio or ALSA). When that fails it falls back to SDL's "dummy" driver, which consumes
// audio in real time without sound, so positions and track ends still work; it never falls back
// to "disk". The notice callback is told once when that happens. SDL_AUDIODRIVER, when set, is
// honoured (tests use "dummy" and "disk").
//
// The output applies one volume to the mixed sum of every source (0 to 100 %, linear gain),
// so each engine is heard at the same volume, times the track's gain (ReplayGain). A change of
// either glides over a few milliseconds, so it never clicks.
//
// The output keeps the last moments of the mixed sum (before the volume) for the analyzer, so
// it shows what is heard whatever engine plays.
//
// One instance per process: the output lives in its own shared library (libqrvaudio.so), which
// the programs and the decoder libraries all link, so they share one device.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/audio/AudioApi.h"

namespace qrv::audio {

// Device format: interleaved 32-bit float samples.
struct DeviceFormat {
  int sampleRate = 48000;  // frames per second
  int channels = 2;        // 1 or 2 (the device's choice, usually 2)
};

class QRV_AUDIO_API AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Audio thread only. Writes up to `frames` frames in the device format to `out` and returns
  // how many it wrote; fewer than asked means nothing more is ready (the rest is silence).
  virtual int Render(float* out, int frames) = 0;
};

class QRV_AUDIO_API AudioOutput {
 public:
  static AudioOutput& Instance();

  // Opens the device when needed and returns its format. Any thread.
  DeviceFormat Format();

  // Starts mixing `source`; the output keeps a reference until Detach(). Any thread.
  void Attach(std::shared_ptr<AudioSource> source);

  // Stops mixing `source`. When it returns, the audio thread is not inside source->Render()
  // and will not call it again. Any thread except the audio thread.
  void Detach(const AudioSource* source);

  // Seconds between a frame leaving Render() and being heard (the device buffer).
  double LatencySeconds();

  // Copies into `stereo` (2 x `frames` floats, interleaved; at most 16384 frames) the mixed
  // sum of the last `frames` frames up to the one heard now, before the volume; zeros where
  // nothing played, before the device opened and after it closed. Any thread; never opens
  // the device.
  void Heard(float* stereo, int frames);

  // True when the output runs on the silent "dummy" driver.
  bool Silent();

  // Name of the SDL driver in use (empty before the device opens).
  QString DriverName();

  // The output volume in percent, limited to 0..100; 100 (unchanged samples) until set. Any
  // thread; the audio thread reaches the new gain within a few milliseconds.
  void SetVolume(int percent);
  int Volume() const;

  // The gain of the track that plays (a linear factor, limited to 0..kTrackGainMax), applied
  // with the volume from the next mixed frame on, without the volume's glide (a track starts
  // from silence); 1 until set. Any thread, reached as the volume is.
  void SetTrackGain(double factor);
  double TrackGain() const;
  static constexpr double kTrackGainMax = 4.0;  // +12 dB

  // Closes the device (at exit). Attached sources and what was heard are dropped.
  void Close();

  // Called once, on the thread that opened the device, when no real device could be opened.
  static void SetNoDeviceNotice(std::function<void(const QString& message)> notice);

  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

 private:
  AudioOutput();
  ~AudioOutput();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qrv::audio
