// Opens SDL's audio device for the shared output: default driver first, then the silent "dummy".
#include "platform/audio/SdlDevice.h"

namespace qrv::audio {
namespace {

constexpr int kWantedRate = 44100;   // the rate of nearly every music file: no resampling
constexpr int kWantedPeriod = 2048;  // frames per callback, about 46 ms: few wake-ups
constexpr char kFallbackDriver[] = "dummy";

}  // namespace

SdlDevice::~SdlDevice() { Close(); }

const OpenedDevice& SdlDevice::Open(SDL_AudioCallback callback, void* userdata) {
  if (IsOpen()) return opened_;
  // SDL_InitSubSystem honours SDL_AUDIODRIVER (and the hint) when choosing the driver.
  if (TryOpen(callback, userdata)) return opened_;
  // The default driver (or the one the user named) failed: keep real-time pacing silently.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kFallbackDriver, SDL_HINT_OVERRIDE);
  hintOverridden_ = true;
  if (TryOpen(callback, userdata)) opened_.fellBack = true;
  return opened_;
}

bool SdlDevice::TryOpen(SDL_AudioCallback callback, void* userdata) {
  // The programs handle their own signals: SDL must not swallow SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kWantedPeriod;
  want.callback = callback;
  want.userdata = userdata;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID id =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  subsystemUp_ = true;
  opened_.id = id;
  opened_.sampleRate = have.freq;
  opened_.channels = have.channels;
  opened_.periodFrames = have.samples;
  const char* driver = SDL_GetCurrentAudioDriver();
  opened_.driver = QString::fromUtf8(driver ? driver : "");
  return true;
}

void SdlDevice::Resume() {
  if (opened_.id != 0) SDL_PauseAudioDevice(opened_.id, 0);
}

void SdlDevice::Close() {
  if (opened_.id != 0) SDL_CloseAudioDevice(opened_.id);
  opened_ = OpenedDevice{};
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemUp_ = false;
  if (hintOverridden_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  hintOverridden_ = false;
}

}  // namespace qrv::audio
