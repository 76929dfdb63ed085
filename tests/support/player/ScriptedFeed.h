// The analyzer's blocks for tests: a scripted wave block and spectrum, and how often each was
// asked for.
#pragma once

#include <array>
#include <cstdint>

#include "player/engines/AnalyzerFeed.h"

namespace qrv::test {

class ScriptedFeed final : public player::AnalyzerFeed {
 public:
  using Block = player::analyzer::Block;
  void Wave(Block& first, Block& second) override {
    ++waveCalls;
    first = wave[0];
    second = wave[1];
  }
  void Spectrum(Block& first, Block& second) override {
    ++spectrumCalls;
    first = spectrum[0];
    second = spectrum[1];
  }

  std::array<Block, 2> wave{};      // first and second block Wave hands out
  std::array<Block, 2> spectrum{};  // first and second block Spectrum hands out
  int waveCalls = 0;
  int spectrumCalls = 0;
};

}  // namespace qrv::test
