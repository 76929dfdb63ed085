// The process-wide owner of the decoder library's engine, made on first need and dropped by free.
#include "platform/vbmp3/Library.h"

#include "platform/audio/AudioOutput.h"
#include "platform/mp3engine/Engine.h"

namespace qrv::vbmp3 {

// The audio output is created first so that it outlives the engine at exit.
Library::Library() { audio::AudioOutput::Instance(); }

Library& Library::Instance() {
  static Library library;
  return library;
}

void Library::Init() {
  std::lock_guard lock(mutex_);
  initialised_ = true;
}

void Library::Free() {
  std::shared_ptr<mp3engine::Mp3Engine> engine;
  {
    std::lock_guard lock(mutex_);
    initialised_ = false;
    engine.swap(engine_);
  }
  if (engine) engine->Close();
}

std::shared_ptr<mp3engine::Mp3Engine> Library::Current() {
  std::lock_guard lock(mutex_);
  return engine_;
}

std::shared_ptr<mp3engine::Mp3Engine> Library::Made() {
  std::lock_guard lock(mutex_);
  if (engine_ || !initialised_) return engine_;
  engine_ = std::make_shared<mp3engine::Engine>();
  return engine_;
}

}  // namespace qrv::vbmp3
