// The analyzer's blocks from what the shared audio output plays (see AnalyzerFeed.h).
#include "player/engines/AnalyzerFeed.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Spectrum.h"

namespace qrv::player {

// Guarantees that one read of kValues samples fills a whole analyzer block.
static_assert(audio::Spectrum::kValues == std::tuple_size_v<analyzer::Block>);

OutputFeed::OutputFeed() : spectrum_(std::make_unique<audio::Spectrum>()) {}

OutputFeed::~OutputFeed() = default;

void OutputFeed::Wave(analyzer::Block& first, analyzer::Block& second) {
  // The latest samples heard from the shared output go into `heard_` and are split into the two
  // wave blocks.
  audio::AudioOutput::Instance().Heard(heard_.data(), audio::Spectrum::kValues);
  audio::Spectrum::Wave(heard_.data(), first, second);
}

void OutputFeed::Spectrum(analyzer::Block& first, analyzer::Block& second) {
  // `heard_` holds two spectrum windows, but only one window of samples is read here before the
  // levels are computed.
  static_assert(2 * audio::Spectrum::kWindow == std::tuple_size_v<decltype(heard_)>);
  audio::AudioOutput::Instance().Heard(heard_.data(), audio::Spectrum::kWindow);
  spectrum_->Levels(heard_.data(), first, second);
}

}  // namespace qrv::player
