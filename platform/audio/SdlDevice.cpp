// Opens SDL's audio device for the shared output: default driver first, then the silent "dummy".
#include "platform/audio/SdlDevice.h"

#include "platform/audio/SdlLibrary.h"

namespace qrv::audio {
namespace {

constexpr int kWantedRate = 44100;   // the rate of nearly every music file: no resampling
constexpr int kWantedPeriod = 2048;  // frames per callback, about 46 ms: few wake-ups
constexpr char kFallbackDriver[] = "dummy";

}  // namespace

SdlDevice::~SdlDevice() { Close(); }

const OpenedDevice& SdlDevice::Open(SDL_AudioCallback callback, void* userdata) {
  if (IsOpen()) return opened_;
  sdl_ = SdlLibrary::Get();
  if (!sdl_) {
    opened_.fellBack = true;  // nothing can sound: say so like a failed device
    return opened_;
  }
  // SDL_InitSubSystem honours SDL_AUDIODRIVER (and the hint) when choosing the driver.
  if (TryOpen(callback, userdata)) return opened_;
  // The default driver (or the one the user named) failed: keep real-time pacing silently.
  sdl_->SetHintWithPriority(SDL_HINT_AUDIODRIVER, kFallbackDriver, SDL_HINT_OVERRIDE);
  hintOverridden_ = true;
  if (TryOpen(callback, userdata)) opened_.fellBack = true;
  return opened_;
}

bool SdlDevice::TryOpen(SDL_AudioCallback callback, void* userdata) {
  // The programs handle their own signals: SDL must not swallow SIGINT and SIGTERM.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kWantedPeriod;
  want.callback = callback;
  want.userdata = userdata;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID id =
      sdl_->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  subsystemUp_ = true;
  opened_.id = id;
  opened_.sampleRate = have.freq;
  opened_.channels = have.channels;
  opened_.periodFrames = have.samples;
  const char* driver = sdl_->GetCurrentAudioDriver();
  opened_.driver = QString::fromUtf8(driver ? driver : "");
  return true;
}

void SdlDevice::Resume() {
  if (opened_.id != 0) sdl_->PauseAudioDevice(opened_.id, 0);
}

void SdlDevice::Close() {
  opened_.fellBack = false;
  if (!sdl_) return;  // SDL was never loaded: nothing was opened
  if (opened_.id != 0) sdl_->CloseAudioDevice(opened_.id);
  opened_ = OpenedDevice{};
  if (subsystemUp_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  subsystemUp_ = false;
  if (hintOverridden_) sdl_->ResetHint(SDL_HINT_AUDIODRIVER);
  hintOverridden_ = false;
}

}  // namespace qrv::audio
