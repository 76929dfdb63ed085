// SDL2 loaded when the first sound is made (see SdlLibrary.h).
#include "platform/audio/SdlLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace qrv::audio {
namespace {

// The soname asked of the dynamic loader; it also prefixes each missing-symbol message and stands
// in for the reason when dlerror gives none.
constexpr char kLibraryFile[] = "libSDL2-2.0.so.0";

// One load attempt: the routines are usable only when ok is true, and error then stays empty;
// otherwise error holds the loader's reason or the first missing symbol.
struct Loaded {
  SdlLibrary routines;
  bool ok = false;
  QString error;
};

// Casts the looked-up symbol to the member's own pointer type; on a miss the member is left
// nullptr and error becomes "file: symbol".
template <typename Fn>
bool Resolve(void* handle, const char* name, Fn& fn, QString& error) {
  fn = reinterpret_cast<Fn>(dlsym(handle, name));
  if (!fn)
    error = QString::fromLatin1("%1: %2").arg(QLatin1String(kLibraryFile), QLatin1String(name));
  return fn != nullptr;
}

Loaded Loading() {
  Loaded loaded;
  // Never closed: SDL's threads and its back-ends' libraries live until the process ends.
  void* handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    loaded.error = QString::fromUtf8(why ? why : kLibraryFile);
    return loaded;
  }
  SdlLibrary& r = loaded.routines;
  QString& e = loaded.error;
  // The && chain stops at the first missing symbol, so error names only that one and every later
  // member stays nullptr.
  loaded.ok = Resolve(handle, "SDL_SetHint", r.SetHint, e) &&
              Resolve(handle, "SDL_SetHintWithPriority", r.SetHintWithPriority, e) &&
              Resolve(handle, "SDL_ResetHint", r.ResetHint, e) &&
              Resolve(handle, "SDL_InitSubSystem", r.InitSubSystem, e) &&
              Resolve(handle, "SDL_QuitSubSystem", r.QuitSubSystem, e) &&
              Resolve(handle, "SDL_OpenAudioDevice", r.OpenAudioDevice, e) &&
              Resolve(handle, "SDL_CloseAudioDevice", r.CloseAudioDevice, e) &&
              Resolve(handle, "SDL_PauseAudioDevice", r.PauseAudioDevice, e) &&
              Resolve(handle, "SDL_GetCurrentAudioDriver", r.GetCurrentAudioDriver, e) &&
              Resolve(handle, "SDL_NewAudioStream", r.NewAudioStream, e) &&
              Resolve(handle, "SDL_FreeAudioStream", r.FreeAudioStream, e) &&
              Resolve(handle, "SDL_AudioStreamPut", r.AudioStreamPut, e) &&
              Resolve(handle, "SDL_AudioStreamGet", r.AudioStreamGet, e) &&
              Resolve(handle, "SDL_AudioStreamAvailable", r.AudioStreamAvailable, e) &&
              Resolve(handle, "SDL_AudioStreamFlush", r.AudioStreamFlush, e) &&
              Resolve(handle, "SDL_AudioStreamClear", r.AudioStreamClear, e);
  return loaded;
}

// Runs only from the static initializer in Get, so the reason reaches standard error at most once
// per process.
Loaded Load() {
  Loaded loaded = Loading();
  if (!loaded.ok) std::fprintf(stderr, "qrvplay: %s\n", loaded.error.toLocal8Bit().constData());
  return loaded;
}

}  // namespace

const SdlLibrary* SdlLibrary::Get(QString* error) {
  // A failed load is cached too: later calls never retry dlopen, they return nullptr and the same
  // error.
  static const Loaded loaded = Load();  // thread-safe, once
  if (!loaded.ok && error) *error = loaded.error;
  return loaded.ok ? &loaded.routines : nullptr;
}

}  // namespace qrv::audio
