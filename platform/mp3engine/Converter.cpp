// Converts interleaved float audio to another rate and channel count (see Converter.h).
#include "platform/mp3engine/Converter.h"

#include <SDL2/SDL_audio.h>

#include <algorithm>

namespace qrv::mp3engine {

void Converter::Free::operator()(_SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }

bool Converter::Setup(int inRate, int inChannels, const AudioFormat& out) {
  stream_.reset();
  if (inChannels < 1 || inChannels > 8 || out.channels < 1 || out.channels > 2 || inRate <= 0 ||
      out.rate <= 0)
    return false;
  stream_.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(inChannels), inRate,
                                   AUDIO_F32SYS, static_cast<Uint8>(out.channels), out.rate));
  inChannels_ = inChannels;
  out_ = AudioFormat{out.rate, out.channels, SampleType::Float};
  return stream_ != nullptr;
}

void Converter::Convert(const float* in, int count, std::vector<float>& out) {
  if (!stream_ || count <= 0) return;
  const int bytes = count * inChannels_ * static_cast<int>(sizeof(float));
  if (SDL_AudioStreamPut(stream_.get(), in, bytes) == 0) Take(out);
}

void Converter::Take(std::vector<float>& out) {
  const int available = SDL_AudioStreamAvailable(stream_.get());
  if (available <= 0) return;
  const size_t before = out.size();
  out.resize(before + static_cast<size_t>(available) / sizeof(float));
  const int got = SDL_AudioStreamGet(stream_.get(), out.data() + before, available);
  out.resize(before + static_cast<size_t>(std::max(got, 0)) / sizeof(float));
}

void Converter::Flush(std::vector<float>& out) {
  if (!stream_) return;
  SDL_AudioStreamFlush(stream_.get());
  Take(out);
}

void Converter::Reset() {
  if (stream_) SDL_AudioStreamClear(stream_.get());
}

}  // namespace qrv::mp3engine
