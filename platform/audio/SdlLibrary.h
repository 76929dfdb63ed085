// SDL2 loaded when the first sound is made: the program maps neither SDL nor the back-ends it
// links (sound servers, codecs, display systems) until a medium plays.
#pragma once

#include <SDL2/SDL.h>

#include <QString>

#include "platform/audio/AudioApi.h"

namespace qrv::audio {

// The SDL routines the audio output and the MP3 engine's rate converter use, resolved from the
// system's libSDL2.
struct QRV_AUDIO_API SdlLibrary {
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_SetHintWithPriority) SetHintWithPriority = nullptr;
  decltype(&SDL_ResetHint) ResetHint = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver = nullptr;
  decltype(&SDL_NewAudioStream) NewAudioStream = nullptr;
  decltype(&SDL_FreeAudioStream) FreeAudioStream = nullptr;
  decltype(&SDL_AudioStreamPut) AudioStreamPut = nullptr;
  decltype(&SDL_AudioStreamGet) AudioStreamGet = nullptr;
  decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable = nullptr;
  decltype(&SDL_AudioStreamFlush) AudioStreamFlush = nullptr;
  decltype(&SDL_AudioStreamClear) AudioStreamClear = nullptr;

  // Loads SDL once per process (any thread) and returns its routines, or nullptr when the
  // library or one of them is missing; `error` then says why (standard error is told once).
  // SDL stays loaded until exit.
  static const SdlLibrary* Get(QString* error = nullptr);
};

}  // namespace qrv::audio
