// Converts audio of any sample format, rate and channel layout to the output device's float format.
#include "platform/media/Resampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace qrv::media {

Resampler::~Resampler() { av_channel_layout_uninit(&inLayout_); }

// Matching input and output reuse the context. Otherwise the old context is dropped first, so a
// failed Open leaves IsOpen false.
bool Resampler::Open(const AVChannelLayout& inLayout, AVSampleFormat inFormat, int inRate,
                     audio::DeviceFormat out) {
  if (context_ && inFormat == inFormat_ && inRate == inRate_ &&
      av_channel_layout_compare(&inLayout, &inLayout_) == 0 && out.sampleRate == out_.sampleRate &&
      out.channels == out_.channels)
    return true;
  context_.reset();
  if (inRate <= 0 || inRate > kMaxInputRate || out.sampleRate <= 0 || out.channels <= 0)
    return false;

  AVChannelLayout source{};
  // A layout with no channels, an invalid layout or one with unspecified order is replaced by the
  // default layout for its channel count, with at least one channel. A stream reporting 0 channels
  // is treated as mono.
  if (inLayout.nb_channels <= 0 || av_channel_layout_check(&inLayout) == 0 ||
      inLayout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&source, std::max(inLayout.nb_channels, 1));
  } else if (av_channel_layout_copy(&source, &inLayout) < 0) {
    return false;
  }
  AVChannelLayout target{};
  av_channel_layout_default(&target, out.channels);
  SwrContext* raw = nullptr;
  const int made = swr_alloc_set_opts2(&raw, &target, AV_SAMPLE_FMT_FLT, out.sampleRate, &source,
                                       inFormat, inRate, 0, nullptr);
  av_channel_layout_uninit(&target);
  SwrPtr context(raw);
  if (made < 0 || swr_init(context.get()) < 0) {
    av_channel_layout_uninit(&source);
    return false;
  }
  av_channel_layout_uninit(&inLayout_);
  // inLayout_ owns this layout until the next successful Open or the destructor frees it.
  inLayout_ = source;  // takes ownership of the copy
  context_ = std::move(context);
  inFormat_ = inFormat;
  inRate_ = inRate;
  out_ = out;
  return true;
}

// swr_get_out_samples gives an upper bound that includes samples the filter holds. The vector
// grows by that much, then is cut back to what was written. With room 1200 in stereo, 2400 floats
// are added; if 1100 frames come out, 2200 remain. On error it returns to its old size.
int Resampler::Convert(const uint8_t* const* input, int frames, std::vector<float>* out) {
  if (!context_) return -1;
  const int room = swr_get_out_samples(context_.get(), frames);
  if (room < 0) return -1;
  const size_t before = out->size();
  out->resize(before + static_cast<size_t>(room) * out_.channels);
  auto* target = reinterpret_cast<uint8_t*>(out->data() + before);
  const int got =
      swr_convert(context_.get(), &target, room, const_cast<const uint8_t**>(input), frames);
  out->resize(before + static_cast<size_t>(std::max(got, 0)) * out_.channels);
  return got;
}

// Null input with zero frames makes swr_convert flush what the filter still holds.
int Resampler::Drain(std::vector<float>* out) { return Convert(nullptr, 0, out); }

void Resampler::Reset() {
  if (!context_) return;
  // Re-initialising drops the samples the filter still holds.
  if (swr_init(context_.get()) < 0) context_.reset();
}

}  // namespace qrv::media
