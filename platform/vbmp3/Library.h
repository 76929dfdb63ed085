// The process-wide owner of the decoder library's engine. Init is cheap: the engine is made by the
// first routine that needs one, normally the first open; free drops it.
#pragma once

#include <memory>
#include <mutex>

#include "platform/mp3engine/Mp3Engine.h"

namespace qrv::vbmp3 {

class Library {
 public:
  static Library& Instance();
  void Init();
  void Free();
  // The engine, or null before init, after free and before anything made it. Callers keep it
  // alive while they use it.
  std::shared_ptr<mp3engine::Mp3Engine> Current();
  // The engine, made now when there is none yet; null before init and after free.
  std::shared_ptr<mp3engine::Mp3Engine> Made();

 private:
  Library();
  std::mutex mutex_;
  bool initialised_ = false;
  std::shared_ptr<mp3engine::Mp3Engine> engine_;
};

}  // namespace qrv::vbmp3
