// Reads a WAVE file's PCM frames; only the WAVE demuxer is accepted, so other media are refused.
#include "platform/vbwav2wma/WaveSource.h"

namespace qrv::vbww {

// The demuxer is fixed to "wav", so avformat_open_input refuses any other container. After each
// later false return, the contexts already made stay held in format_ and decoder_.
bool WaveSource::Open(const std::string& path) {
  const AVInputFormat* wave = av_find_input_format("wav");
  AVFormatContext* raw = nullptr;
  if (wave == nullptr || avformat_open_input(&raw, path.c_str(), wave, nullptr) < 0) return false;
  // format_ takes the context right after opening, before any later return.
  format_.reset(raw);
  if (avformat_find_stream_info(raw, nullptr) < 0) return false;
  // av_find_best_stream gives the audio stream's index or a negative error; Feed keeps only
  // packets with this index.
  stream_ = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream_ < 0) return false;
  const AVStream* stream = raw->streams[stream_];
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (codec == nullptr) return false;
  decoder_.reset(avcodec_alloc_context3(codec));
  if (!decoder_ || avcodec_parameters_to_context(decoder_.get(), stream->codecpar) < 0 ||
      avcodec_open2(decoder_.get(), codec, nullptr) < 0)
    return false;
  // A zero rate would divide by zero in EncodeJob's progress (samplesRead_ * 1000 / SampleRate()).
  if (decoder_->sample_rate <= 0 || decoder_->ch_layout.nb_channels <= 0) return false;
  // The stream's duration is in its own time base (e.g. 441000 ticks at 1/44100 give 10000 ms).
  // The container duration is in microseconds, hence the division by 1000.
  if (stream->duration > 0)
    totalMs_ = av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
  else if (raw->duration > 0)
    totalMs_ = raw->duration / 1000;
  // An unknown length is refused: totalMs_ is the unit of the progress value.
  return totalMs_ > 0;
}

// Without a raw bit count, the sample format's size is used; for 16-bit integer samples that is 2
// * 8 = 16.
int WaveSource::BitsPerSample() const {
  const int bits = decoder_->bits_per_raw_sample;
  return bits > 0 ? bits : av_get_bytes_per_sample(decoder_->sample_fmt) * 8;
}

bool WaveSource::Feed() {
  for (;;) {
    const int read = av_read_frame(format_.get(), packet_.get());
    // At the end, a null packet puts the decoder into draining, so receive_frame later returns
    // AVERROR_EOF.
    if (read == AVERROR_EOF) return avcodec_send_packet(decoder_.get(), nullptr) >= 0;
    if (read < 0) {
      failed_ = true;
      return false;
    }
    const bool ours = packet_->stream_index == stream_;
    const int sent = ours ? avcodec_send_packet(decoder_.get(), packet_.get()) : 0;
    av_packet_unref(packet_.get());
    if (sent < 0) {
      failed_ = true;
      return false;
    }
    // Packets of other streams are dropped and the loop reads on; one sent packet of ours is
    // enough.
    if (ours) return true;
  }
}

bool WaveSource::Next(AVFrame* frame) {
  while (!failed_) {
    // Receive comes first: a decoder still holding frames gives them without reading more. EAGAIN
    // means it needs a packet.
    const int got = avcodec_receive_frame(decoder_.get(), frame);
    if (got >= 0) return true;
    if (got == AVERROR_EOF) return false;
    if (got != AVERROR(EAGAIN)) {
      failed_ = true;
      return false;
    }
    if (!Feed()) return false;
  }
  return false;
}

}  // namespace qrv::vbww
