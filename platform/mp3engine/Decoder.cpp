// Reads an MPEG audio (layers I-III) or WAVE file and delivers PCM in a chosen layout.
#include "platform/mp3engine/Decoder.h"

#include <algorithm>
#include <cstring>

#include "platform/media/Demuxer.h"
#include "platform/media/Resampler.h"

namespace qrv::mp3engine {
namespace {

// Containers and codecs this library plays: MPEG audio streams and WAVE files.
constexpr char kFormats[] = "mp3,wav";
constexpr int kPrerollMs = 250;  // decoded and dropped before a seek target (no bit reservoir)

bool Playable(AVCodecID id) {
  switch (id) {
    case AV_CODEC_ID_MP1:
    case AV_CODEC_ID_MP2:
    case AV_CODEC_ID_MP3:
    case AV_CODEC_ID_PCM_S16LE:
    case AV_CODEC_ID_PCM_S24LE:
    case AV_CODEC_ID_PCM_S32LE:
    case AV_CODEC_ID_PCM_U8:
    case AV_CODEC_ID_PCM_F32LE:
    case AV_CODEC_ID_PCM_F64LE:
    case AV_CODEC_ID_PCM_ALAW:
    case AV_CODEC_ID_PCM_MULAW:
    case AV_CODEC_ID_ADPCM_MS:
    case AV_CODEC_ID_ADPCM_IMA_WAV:
      return true;
    default:
      return false;
  }
}

// Samples decoded and dropped before a seek target, so that the output from the target on
// equals a decode from the start. A layer III frame takes its data from up to 511 (MPEG-1) or
// 255 (MPEG-2 and 2.5) bytes of the frames before it, and its sound depends on the two frames
// before it. The count assumes the smallest frames the layout allows (the lowest bit rate,
// stereo side information and a check sum), so it holds for any bit rate, constant or variable:
// about 0.3 s for MPEG-1, up to some seconds for 8 kbit/s frames at 22-24 kHz.
int64_t PrerollSamples(AVCodecID codec, int rate) {
  if (codec != AV_CODEC_ID_MP3) return static_cast<int64_t>(rate) * kPrerollMs / 1000;
  const bool mpeg1 = rate >= 32000;
  const int frameSamples = mpeg1 ? 1152 : 576;
  const int reservoir = mpeg1 ? 511 : 255;
  const int lowestBitRate = mpeg1 ? 32000 : 8000;
  const int smallestFrame = frameSamples / 8 * lowestBitRate / rate;  // bytes
  const int overhead = 4 + 2 + (mpeg1 ? 32 : 17);  // header, check sum, side information
  const int smallestData = std::max(1, smallestFrame - overhead);
  const int frames = (reservoir + smallestData - 1) / smallestData + 3;
  return static_cast<int64_t>(frames) * frameSamples;
}

}  // namespace

bool Decoder::Open(const std::string& path) {
  format_ = media::OpenLocalFile(QByteArray::fromStdString(path), kFormats);
  if (!format_) return false;
  const AVCodec* codec = nullptr;
  stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (stream_ < 0 || !codec) return false;
  const AVCodecParameters* par = format_->streams[stream_]->codecpar;
  // a rate beyond any real sound is a damaged header; converting it would take seconds
  if (!Playable(par->codec_id) || par->ch_layout.nb_channels < 1 || par->sample_rate <= 0 ||
      par->sample_rate > media::Resampler::kMaxInputRate)
    return false;
  codec_.reset(avcodec_alloc_context3(codec));
  if (!codec_ || avcodec_parameters_to_context(codec_.get(), par) < 0) return false;
  if (avcodec_open2(codec_.get(), codec, nullptr) < 0) return false;
  packet_ = media::MakePacket();
  frame_ = media::MakeFrame();
  if (!packet_ || !frame_) return false;
  const AVStream* st = format_->streams[stream_];
  startSamples_ =
      st->start_time != AV_NOPTS_VALUE && st->start_time > 0 ? ToSamples(st->start_time) : 0;
  source_.rate = par->sample_rate;
  source_.channels = par->ch_layout.nb_channels;
  source_.bitRate = par->bit_rate > 0 ? par->bit_rate : format_->bit_rate;
  return true;
}

bool Decoder::SetOutput(const AudioFormat& reduced, const AudioFormat& output) {
  if (!codec_) return false;
  twoStages_ = !(reduced == output);
  output_ = output;
  if (!first_.Setup(codec_->ch_layout, codec_->sample_fmt, codec_->sample_rate,
                    twoStages_ ? reduced : output))
    return false;
  if (!twoStages_) return true;
  AVChannelLayout mid{};
  av_channel_layout_default(&mid, reduced.channels);
  const bool ok = second_.Setup(mid, reduced.sample, reduced.rate, output);
  av_channel_layout_uninit(&mid);
  return ok;
}

size_t Decoder::pendingFrames() const {
  const int bpf = output_.BytesPerFrame();
  return bpf > 0 ? (pending_.size() - pendingPos_) / bpf : 0;
}

int Decoder::Read(uint8_t* dst, int frames) {
  if (!codec_ || output_.channels == 0) return 0;
  while (pendingFrames() < static_cast<size_t>(frames) && !ended_) {
    if (!DecodeMore()) Finish();
  }
  const int n = static_cast<int>(std::min<size_t>(frames, pendingFrames()));
  const size_t bytes = static_cast<size_t>(n) * output_.BytesPerFrame();
  if (n > 0) std::memcpy(dst, pending_.data() + pendingPos_, bytes);
  pendingPos_ += bytes;
  if (pendingPos_ == pending_.size() || pendingPos_ > (1u << 20)) {
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(pendingPos_));
    pendingPos_ = 0;
  }
  return n;
}

bool Decoder::ReadFailed() const {
  // the I/O context keeps the error of a failed read; the end of the file is not one
  return format_ && format_->pb && format_->pb->error < 0 && format_->pb->error != AVERROR_EOF;
}

// Decodes at least one more packet's worth; false when the stream is exhausted.
bool Decoder::DecodeMore() {
  for (;;) {
    const int got = avcodec_receive_frame(codec_.get(), frame_.get());
    if (got == 0) {
      TakeFrame(*frame_);
      av_frame_unref(frame_.get());
      return true;
    }
    if (got != AVERROR(EAGAIN)) return false;  // drained, or a fatal decoder error
    if (draining_) return false;
    const int read = av_read_frame(format_.get(), packet_.get());
    if (read < 0) {
      // End of file or an unreadable rest: drain what the decoder holds.
      draining_ = true;
      avcodec_send_packet(codec_.get(), nullptr);
      continue;
    }
    if (packet_->stream_index == stream_) {
      // A corrupt packet is skipped; the next one may decode.
      avcodec_send_packet(codec_.get(), packet_.get());
    }
    av_packet_unref(packet_.get());
  }
}

void Decoder::TakeFrame(const AVFrame& frame) {
  int64_t start = nextSample_;
  if (frame.pts != AV_NOPTS_VALUE) {
    // Time stamps count from before the encoder's delay, which the decoder cuts from the
    // first frame: the audio itself starts at the stream's start time.
    start = std::max<int64_t>(0, ToSamples(frame.pts) - startSamples_);
  }
  nextSample_ = start + frame.nb_samples;
  int skip = 0;
  if (dropUntil_ >= 0) {
    if (nextSample_ <= dropUntil_) return;  // wholly before the seek target
    skip = static_cast<int>(std::max<int64_t>(0, dropUntil_ - start));
    dropUntil_ = -1;
  }
  if (frame.ch_layout.nb_channels != source_.channels) return;  // a stray frame of other shape
  if (!twoStages_) {
    first_.Convert(frame, skip, pending_);
    return;
  }
  stage_.clear();
  first_.Convert(frame, skip, stage_);
  second_.ConvertPacked(
      stage_.data(), static_cast<int>(stage_.size() / first_.Output().BytesPerFrame()), pending_);
}

void Decoder::Finish() {
  if (ended_) return;
  ended_ = true;
  if (!twoStages_) {
    first_.Flush(pending_);
    return;
  }
  stage_.clear();
  first_.Flush(stage_);
  second_.ConvertPacked(
      stage_.data(), static_cast<int>(stage_.size() / first_.Output().BytesPerFrame()), pending_);
  second_.Flush(pending_);
}

int64_t Decoder::ToSamples(int64_t ts) const {
  return av_rescale_q(ts, format_->streams[stream_]->time_base, AVRational{1, codec_->sample_rate});
}

bool Decoder::Seek(double seconds) {
  if (!codec_) return false;
  const AVStream* st = format_->streams[stream_];
  const int rate = codec_->sample_rate;
  const int64_t target = static_cast<int64_t>(std::max(0.0, seconds) * rate + 0.5);
  // Start decoding earlier: after a jump the decoder needs some frames (the bit reservoir and
  // the overlap of the previous frames) before its output is right.
  const int64_t from =
      target > 0 ? std::max<int64_t>(0, target - PrerollSamples(codec_->codec_id, rate)) : 0;
  const int64_t ts = av_rescale_q(from + startSamples_, AVRational{1, rate}, st->time_base);
  if (av_seek_frame(format_.get(), stream_, from > 0 ? ts : 0, AVSEEK_FLAG_BACKWARD) < 0 &&
      av_seek_frame(format_.get(), stream_, ts, AVSEEK_FLAG_ANY) < 0)
    return false;
  avcodec_flush_buffers(codec_.get());
  first_.Reset();
  if (twoStages_) second_.Reset();
  pending_.clear();
  pendingPos_ = 0;
  draining_ = false;
  ended_ = false;
  dropUntil_ = target > 0 ? target : -1;
  nextSample_ = 0;
  return true;
}

}  // namespace qrv::mp3engine
