// The spectrum analyzer: one frame at a time into the analyzer box `PM` from the wave block or
// the spectrum of what is heard (whatever engine plays), driven by the main window's `PMT`
// timer or, in high-speed mode, by a loop timer of its own.
#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>

#include "player/display/AnalyzerHook.h"
#include "player/engines/AnalyzerStyles.h"

namespace qrv::display {
class ANIMESYON;
}

namespace qrv::player {

class AnalyzerFeed;
class QrvdLibrary;
struct PlaybackGlobals;
struct SettingsRecord;

class MP3D2Analyzer final : public AnalyzerHook {
 public:
  // Everything here outlives the analyzer.
  struct Links {
    AnalyzerFeed& feed;              // the wave block and the spectrum
    const QrvdLibrary& helper;       // QRVCLT: the level of a wave block
    display::ANIMESYON& panel;       // the box `PM`, the clean face image and the analyzer table
    PlaybackGlobals& playback;       // the frame counter (written) and the analyzer run flag
    const SettingsRecord& settings;  // "SP_SPEC", "SPECTRAM", "CGBITBLT", "MP3LIMIT"
  };

  explicit MP3D2Analyzer(Links links);
  MP3D2Analyzer(const MP3D2Analyzer&) = delete;
  MP3D2Analyzer& operator=(const MP3D2Analyzer&) = delete;

  // Copies the clean face image behind `PM` into it, draws `style` over it, shows the box once
  // and counts the frame. Styles without a drawing show only the background.
  void AnalyzerDraw(std::int16_t style) override;
  // Starts the high-speed frames: one every "SP_SPEC" ms (at least 1), the first one period
  // from now, each of the style then set, with every other handler running in between. They
  // end when a frame is due and the analyzer run flag is -1, "CGBITBLT" is 1 or "MP3LIMIT" is
  // not 1; in any of these cases, and while the frames run, the call does nothing.
  void AnalyzerLoop() override;
  bool LoopRunning() const override { return loop_.isActive(); }
  void LoopEndedCall(std::function<void()> ended) override { loopEnded_ = std::move(ended); }

 private:
  void LoopTick();
  bool LoopAllowed() const;
  int Period() const;

  Links links_;
  analyzer::Levels levels_;          // bar and peak levels, kept across frames and tracks
  QTimer loop_;                      // the high-speed frames
  std::function<void()> loopEnded_;  // told when they end
};

}  // namespace qrv::player
