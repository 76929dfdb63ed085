// Decodes one audio stream and converts it to the output device's float format.
#include "platform/media/AudioDecoder.h"

#include "platform/media/Demuxer.h"

namespace qrv::media {

bool AudioDecoder::Open(const AVStream* stream, audio::DeviceFormat out, double startMs) {
  codec_ = OpenStreamDecoder(stream, 1);
  if (!codec_) return false;
  out_ = out;
  timeBase_ = stream->time_base;
  startMs_ = startMs;
  drained_ = false;
  return true;
}

void AudioDecoder::Send(const AVPacket* packet) {
  if (!codec_) return;
  // A rejected packet (corrupt data) is dropped; decoding goes on with the next one.
  avcodec_send_packet(codec_.get(), packet);
}

bool AudioDecoder::Receive(AudioChunk* chunk) {
  chunk->samples.clear();
  chunk->startMs = -1.0;
  while (codec_) {
    const int got = avcodec_receive_frame(codec_.get(), frame_.get());
    if (got == AVERROR_EOF) {
      if (drained_ || !resampler_.IsOpen()) return false;
      drained_ = true;
      return resampler_.Drain(&chunk->samples) > 0;
    }
    if (got < 0) return false;  // needs more input
    const AVFrame& frame = *frame_;
    const bool ready =
        resampler_.Open(frame.ch_layout, static_cast<AVSampleFormat>(frame.format),
                        frame.sample_rate, out_) &&
        resampler_.Convert(frame.extended_data, frame.nb_samples, &chunk->samples) >= 0;
    if (frame.best_effort_timestamp != AV_NOPTS_VALUE)
      chunk->startMs = TimestampToMs(frame.best_effort_timestamp, timeBase_) - startMs_;
    av_frame_unref(frame_.get());
    if (ready && !chunk->samples.empty()) return true;
  }
  return false;
}

void AudioDecoder::Flush() {
  if (codec_) avcodec_flush_buffers(codec_.get());
  resampler_.Reset();
  drained_ = false;
}

}  // namespace qrv::media
