// The encode loop: WAVE frames -> resampled planar float -> 2048-sample frames -> ASF packets.
#include "platform/vbwav2wma/EncodeJob.h"

#include <algorithm>

namespace qrv::vbww {

namespace {

// Mono to stereo copies the channel and stereo to mono averages the two, so a tone keeps its
// level (the resampler's own mix lowers mono by 3 dB and raises a stereo sum by 3 dB).
bool KeepLevel(SwrContext* swr, int in, int out) {
  if (in == 1 && out == 2) {
    const double matrix[] = {1.0, 1.0};
    return swr_set_matrix(swr, matrix, 1) >= 0;
  }
  if (in == 2 && out == 1) {
    const double matrix[] = {0.5, 0.5};
    return swr_set_matrix(swr, matrix, 2) >= 0;
  }
  return true;
}

}  // namespace

EncodeJob::~EncodeJob() { Stop(); }

bool EncodeJob::Open(const std::string& input, const std::string& output, const AsfFormat& format,
                     const AsfTexts& texts) {
  if (!source_.Open(input)) return false;
  SwrContext* swr = nullptr;
  AVChannelLayout outLayout;
  av_channel_layout_default(&outLayout, format.channels);
  // a WAVE without a channel mask has channels in no named order: take the usual one
  AVChannelLayout inLayout;
  if (source_.Layout().order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&inLayout, source_.Layout().nb_channels);
  else if (av_channel_layout_copy(&inLayout, &source_.Layout()) < 0)
    return false;
  const bool resamplerReady =
      swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_FLTP, format.sampleRate, &inLayout,
                          source_.Format(), source_.SampleRate(), 0, nullptr) >= 0;
  av_channel_layout_uninit(&inLayout);
  resampler_.reset(swr);
  if (!resamplerReady || !KeepLevel(swr, source_.Layout().nb_channels, format.channels) ||
      swr_init(swr) < 0)
    return false;
  fifo_.reset(av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, format.channels, 4096));
  return fifo_ && sink_.Open(output, format, texts);
}

void EncodeJob::Start() {
  if (started_) return;
  started_ = true;
  running_ = true;
  worker_ = std::thread([this] { Run(); });
}

void EncodeJob::Stop() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void EncodeJob::Run() {
  if (Encode()) {
    if (!stop_) progressMs_ = static_cast<std::int32_t>(source_.TotalMs());
  } else {
    sink_.Discard();
  }
  running_ = false;
}

bool EncodeJob::Encode() {
  media::FramePtr frame = media::MakeFrame();
  while (!stop_ && source_.Next(frame.get())) {
    const bool ok = Push(frame.get()) && Pop(false);
    samplesRead_ += frame->nb_samples;
    av_frame_unref(frame.get());
    if (!ok) return false;
    progressMs_ = static_cast<std::int32_t>(
        std::min(samplesRead_ * 1000 / source_.SampleRate(), source_.TotalMs()));
  }
  if (source_.Failed()) return false;
  return Push(nullptr) && Pop(true) && sink_.Finish();
}

// Resamples `input` (nullptr flushes the resampler) into the FIFO.
bool EncodeJob::Push(const AVFrame* input) {
  const int inCount = input != nullptr ? input->nb_samples : 0;
  const int room = swr_get_out_samples(resampler_.get(), inCount);
  if (room < 0) return false;
  if (room == 0) return true;
  const AVCodecContext* encoder = sink_.Encoder();
  media::FramePtr out = media::MakeFrame();
  out->format = AV_SAMPLE_FMT_FLTP;
  out->nb_samples = room;
  if (av_channel_layout_copy(&out->ch_layout, &encoder->ch_layout) < 0 ||
      av_frame_get_buffer(out.get(), 0) < 0)
    return false;
  const int made = swr_convert(
      resampler_.get(), out->data, room,
      input != nullptr ? const_cast<const uint8_t**>(input->extended_data) : nullptr, inCount);
  if (made < 0) return false;
  return made == 0 ||
         av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(out->data), made) == made;
}

// Encodes every full frame in the FIFO; with `flush` also the rest, padded with silence (the
// encoder takes full frames only).
bool EncodeJob::Pop(bool flush) {
  const AVCodecContext* encoder = sink_.Encoder();
  const int size = sink_.FrameSize();
  while (av_audio_fifo_size(fifo_.get()) >= size ||
         (flush && av_audio_fifo_size(fifo_.get()) > 0)) {
    const int count = std::min(size, av_audio_fifo_size(fifo_.get()));
    media::FramePtr frame = media::MakeFrame();
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->nb_samples = size;
    frame->sample_rate = encoder->sample_rate;
    if (av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout) < 0 ||
        av_frame_get_buffer(frame.get(), 0) < 0 ||
        av_samples_set_silence(frame->data, 0, size, encoder->ch_layout.nb_channels,
                               AV_SAMPLE_FMT_FLTP) < 0 ||
        av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame->data), count) != count ||
        !sink_.Write(frame.get()))
      return false;
  }
  return true;
}

}  // namespace qrv::vbww
