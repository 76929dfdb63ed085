// Opens SDL's audio device for the shared output: default driver first, then the silent "dummy".
#pragma once

#include <SDL2/SDL.h>

#include <QString>

namespace qrv::audio {

struct SdlLibrary;

// What the device ended up with after opening.
struct OpenedDevice {
  SDL_AudioDeviceID id = 0;  // 0 when nothing could be opened, not even "dummy"
  int sampleRate = 0;        // frames per second the callback must produce
  int channels = 0;          // interleaved channels per frame (1 or 2)
  int periodFrames = 0;      // frames asked for in one callback
  QString driver;            // SDL driver name ("pipewire", "pulseaudio", "alsa", "dummy", ...)
  bool fellBack = false;     // the default driver failed: "dummy" was used, or nothing could open
};

// Owns the SDL audio subsystem and one open device. The callback gets `userdata`. SDL itself is
// loaded by the first Open().
class SdlDevice {
 public:
  SdlDevice() = default;
  ~SdlDevice();
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  // Opens the device (once), paused; returns what was opened.
  const OpenedDevice& Open(SDL_AudioCallback callback, void* userdata);
  // Starts the callback thread pulling audio.
  void Resume();
  // Closes the device and quits the subsystem; waits for the callback thread to end.
  void Close();
  bool IsOpen() const { return opened_.id != 0; }
  const OpenedDevice& Opened() const { return opened_; }

 private:
  bool TryOpen(SDL_AudioCallback callback, void* userdata);

  const SdlLibrary* sdl_ = nullptr;  // loaded by the first Open()
  bool subsystemUp_ = false;
  bool hintOverridden_ = false;  // we forced "dummy"; undone on Close() so a reopen tries again
  OpenedDevice opened_;
};

}  // namespace qrv::audio
