// Where the analyzer's blocks come from: the wave block and the spectrum of what is heard now.
#pragma once

#include <array>
#include <memory>

#include "player/engines/AnalyzerStyles.h"

namespace qrv::audio {
class Spectrum;
}

namespace qrv::player {

class AnalyzerFeed {
 public:
  virtual ~AnalyzerFeed() = default;
  // The wave block of the first and the second channel (256 samples each).
  virtual void Wave(analyzer::Block& first, analyzer::Block& second) = 0;
  // The spectrum of the first and the second channel (256 bands each).
  virtual void Spectrum(analyzer::Block& first, analyzer::Block& second) = 0;
};

// The blocks of what the shared audio output plays, whatever engine feeds it (MP3, MIDI,
// WAVE, CD, the media engine's kinds): silence while nothing sounds.
class OutputFeed final : public AnalyzerFeed {
 public:
  OutputFeed();
  ~OutputFeed() override;
  OutputFeed(const OutputFeed&) = delete;
  OutputFeed& operator=(const OutputFeed&) = delete;

  void Wave(analyzer::Block& first, analyzer::Block& second) override;
  void Spectrum(analyzer::Block& first, analyzer::Block& second) override;

 private:
  std::unique_ptr<audio::Spectrum> spectrum_;
  std::array<float, 2 * 512> heard_{};  // the frames heard, stereo
};

}  // namespace qrv::player
