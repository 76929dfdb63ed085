// The process-wide owner of the decoder library's engine, created by init and dropped by free.
#pragma once

#include <memory>
#include <mutex>

#include "platform/vbmp3/Engine.h"

namespace qrv::vbmp3 {

class Library {
 public:
  static Library& Instance();
  void Init();
  void Free();
  // The engine, or null before init and after free. Callers keep it alive while they use it.
  std::shared_ptr<Engine> Current();

 private:
  Library();
  std::mutex mutex_;
  std::shared_ptr<Engine> engine_;
};

}  // namespace qrv::vbmp3
