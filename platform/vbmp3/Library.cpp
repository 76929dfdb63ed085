// The process-wide owner of the decoder library's engine, created by init and dropped by free.
#include "platform/vbmp3/Library.h"

#include "platform/audio/AudioOutput.h"
#include "platform/media/FfmpegHandles.h"

namespace qrv::vbmp3 {

// The audio output is created first so that it outlives the engine at exit.
Library::Library() { audio::AudioOutput::Instance(); }

Library& Library::Instance() {
  static Library library;
  return library;
}

void Library::Init() {
  std::lock_guard lock(mutex_);
  media::QuietFfmpegLog();
  if (!engine_) engine_ = std::make_shared<Engine>();
}

void Library::Free() {
  std::shared_ptr<Engine> engine;
  {
    std::lock_guard lock(mutex_);
    engine.swap(engine_);
  }
  if (engine) engine->Close();
}

std::shared_ptr<Engine> Library::Current() {
  std::lock_guard lock(mutex_);
  return engine_;
}

}  // namespace qrv::vbmp3
