// The spectrum analyzer as the main window's `PMT` timer drives it; the engines' analyzer
// implements it and the application installs it on the main window.
#pragma once

#include <cstdint>
#include <functional>

namespace qrv::player {

// The spectrum analyzer drawing into the analyzer box.
class AnalyzerHook {
 public:
  virtual ~AnalyzerHook() = default;
  // One frame of `style`.
  virtual void AnalyzerDraw(std::int16_t style) = 0;
  // The high-speed mode: frames every "SP_SPEC" milliseconds until the analyzer run flag is -1.
  virtual void AnalyzerLoop() = 0;
  // The high-speed frames are running (a `PMT` tick has nothing to do meanwhile).
  virtual bool LoopRunning() const = 0;
  // `ended` is called each time the high-speed frames end.
  virtual void LoopEndedCall(std::function<void()> ended) = 0;
};

}  // namespace qrv::player
