// Converts decoded frames to the output layout: rate, channel count and packed sample format.
#include "platform/mp3engine/Converter.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace qrv::mp3engine {

bool Converter::Setup(const AVChannelLayout& inLayout, AVSampleFormat inFormat, int inRate,
                      const AudioFormat& out) {
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, out.channels);
  AVChannelLayout in{};
  if (inLayout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&inLayout) == 0) {
    av_channel_layout_default(&in, inLayout.nb_channels);
  } else {
    av_channel_layout_copy(&in, &inLayout);
  }
  SwrContext* raw = nullptr;
  const int rc = swr_alloc_set_opts2(&raw, &outLayout, out.sample, out.rate, &in, inFormat, inRate,
                                     0, nullptr);
  av_channel_layout_uninit(&in);
  av_channel_layout_uninit(&outLayout);
  swr_.reset(raw);
  if (rc < 0 || swr_init(swr_.get()) < 0) {
    swr_.reset();
    return false;
  }
  out_ = out;
  inFormat_ = inFormat;
  inChannels_ = inLayout.nb_channels;
  inRate_ = inRate;
  return true;
}

void Converter::Convert(const AVFrame& frame, int skip, std::vector<uint8_t>& out) {
  if (!swr_ || frame.nb_samples <= skip) return;
  const int bytes = av_get_bytes_per_sample(inFormat_);
  const bool planar = av_sample_fmt_is_planar(inFormat_);
  const uint8_t* in[AV_NUM_DATA_POINTERS] = {};
  const int planes = planar ? inChannels_ : 1;
  for (int p = 0; p < planes && p < AV_NUM_DATA_POINTERS; ++p) {
    const int step = planar ? bytes : bytes * inChannels_;
    in[p] = frame.extended_data[p] + static_cast<size_t>(skip) * step;
  }
  Run(in, frame.nb_samples - skip, out);
}

void Converter::ConvertPacked(const uint8_t* data, int count, std::vector<uint8_t>& out) {
  if (!swr_ || count <= 0) return;
  const uint8_t* in[AV_NUM_DATA_POINTERS] = {data};
  Run(in, count, out);
}

void Converter::Flush(std::vector<uint8_t>& out) {
  if (swr_) Run(nullptr, 0, out);
}

void Converter::Reset() {
  if (!swr_) return;
  // Drop what the resampler buffered: a fresh conversion after a seek.
  std::vector<uint8_t> discard;
  Run(nullptr, 0, discard);
  swr_init(swr_.get());
}

void Converter::Run(const uint8_t** in, int inCount, std::vector<uint8_t>& out) {
  const int room = swr_get_out_samples(swr_.get(), inCount);
  if (room <= 0) return;
  const size_t before = out.size();
  out.resize(before + static_cast<size_t>(room) * out_.BytesPerFrame());
  uint8_t* dst = out.data() + before;
  const int got = swr_convert(swr_.get(), &dst, room, in, inCount);
  out.resize(before + static_cast<size_t>(std::max(got, 0)) * out_.BytesPerFrame());
}

}  // namespace qrv::mp3engine
