// The spectrum analyzer: a frame from the blocks of what is heard into `PM`, and the high-speed
// frames on a precise timer.
#include "player/engines/MP3D2Analyzer.h"

#include <algorithm>

#include "platform/forms/BitBlt.h"
#include "platform/forms/PictureBox.h"
#include "player/display/ANIMESYON.h"
#include "player/engines/AnalyzerFeed.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QrvdLibrary.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::player {
namespace {

constexpr std::int32_t kLevelDivisor = 250;  // a wave block's absolute sum per pixel of level
constexpr std::int16_t kRunEnd = -1;         // the analyzer run flag's stop value

}  // namespace

MP3D2Analyzer::MP3D2Analyzer(Links links) : links_(links) {
  loop_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&loop_, &QTimer::timeout, [this] { LoopTick(); });
}

void MP3D2Analyzer::AnalyzerDraw(std::int16_t style) {
  ++links_.playback.frameCounter;
  forms::PictureBox* pm = links_.panel.Boxes()[Control::PM];
  if (!pm) return;
  QImage& image = pm->Image();
  forms::BitBlt(image, 0, 0, image.width(), image.height(), links_.panel.Tensou().p2.Image(),
                pm->x(), pm->y(), forms::RasterOp::SrcCopy);
  analyzer::Canvas canvas(image, links_.panel.analyzerTable);
  analyzer::Block first{};
  analyzer::Block second{};
  switch (analyzer::SourceOf(style)) {
    case analyzer::Source::Wave: {
      links_.feed.Wave(first, second);
      const auto level = [this](analyzer::Block& block) {
        return links_.helper.BlockLevel(block.data(), kLevelDivisor).value_or(0);
      };
      analyzer::WaveLevels levels;
      levels.first = level(first);
      levels.second = level(second);
      analyzer::WaveDraw(canvas, style, levels);
      break;
    }
    case analyzer::Source::Scope:
      links_.feed.Wave(first, second);
      analyzer::ScopeDraw(canvas, first, second);
      break;
    case analyzer::Source::Spectrum:
      links_.feed.Spectrum(first, second);
      analyzer::SpectrumDraw(canvas, style, first, second, levels_);
      break;
    case analyzer::Source::None:
      break;
  }
  pm->Refresh();
}

int MP3D2Analyzer::Period() const { return std::max(links_.settings.analyzerPeriod, 1); }

// The high-speed frames may run: the run flag lets them, the analyzer and the mode are on.
bool MP3D2Analyzer::LoopAllowed() const {
  const SettingsRecord& s = links_.settings;
  return links_.playback.analyzerRunFlag != kRunEnd && s.analyzerOff != 1 && s.highSpeedMode == 1;
}

void MP3D2Analyzer::AnalyzerLoop() {
  if (!loop_.isActive() && LoopAllowed()) loop_.start(Period());
}

void MP3D2Analyzer::LoopTick() {
  if (!LoopAllowed()) {
    loop_.stop();
    if (loopEnded_) loopEnded_();
    return;
  }
  if (loop_.interval() != Period()) loop_.setInterval(Period());  // "SP_SPEC" changed meanwhile
  AnalyzerDraw(links_.settings.analyzerKind);
}

}  // namespace qrv::player
