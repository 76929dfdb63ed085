// Reads an MPEG audio (layers I-III) or WAVE file and delivers PCM in a chosen layout.
#include "platform/mp3engine/Decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/mp3engine/MpegStream.h"
#include "platform/mp3engine/WaveStream.h"

namespace qrv::mp3engine {
namespace {

constexpr int kChunkFrames = 4096;

bool SameLayout(const AudioFormat& a, const AudioFormat& b) {
  return a.rate == b.rate && a.channels == b.channels;
}

}  // namespace

bool Decoder::Open(const std::string& path, bool measure) {
  path_ = path;
  // A WAVE file of PCM is read directly; any other file, a WAVE file holding MPEG audio
  // included, goes to the MPEG decoder.
  auto wave = std::make_unique<WaveStream>();
  wave_ = WaveStream::LooksLikeWave(path) && wave->Open(path);
  if (wave_) {
    stream_ = std::move(wave);
  } else {
    auto mpeg = std::make_unique<MpegStream>();
    if (!mpeg->Open(path, {}, measure)) return false;
    stream_ = std::move(mpeg);
  }
  native_ = stream_->Format();
  frames_ = stream_->Frames();
  source_ = SourceParams{native_.rate, native_.channels, stream_->BitRate()};
  return true;
}

double Decoder::Seconds() const {
  return source_.rate > 0 ? static_cast<double>(frames_) / source_.rate : 0.0;
}

// MPEG audio is decoded straight at the reduced rate and channels where libmpg123 can (half
// and quarter rates, mixed mono), and to 16-bit samples when nothing else converts them, so
// that a decode to WAVE is libmpg123's own output.
bool Decoder::OpenMpeg(const AudioFormat& reduced, const AudioFormat& output) {
  MpegStream::Options options;
  for (int r = 2; r > 0 && options.downSample == 0; --r) {
    if ((source_.rate >> r) >= reduced.rate && MpegStream::CanDownSample(source_.rate, r))
      options.downSample = r;
  }
  options.mono = reduced.channels == 1 && source_.channels > 1;
  const AudioFormat decoded{source_.rate >> options.downSample, options.mono ? 1 : source_.channels,
                            SampleType::Float};
  if (SameLayout(decoded, reduced) && SameLayout(reduced, output)) options.sample = output.sample;
  if (static_cast<MpegStream&>(*stream_).Opened() == options) return stream_->Seek(0);
  auto mpeg = std::make_unique<MpegStream>();
  if (!mpeg->Open(path_, options, false)) return false;
  stream_ = std::move(mpeg);
  return true;
}

bool Decoder::SetOutput(const AudioFormat& reduced, const AudioFormat& output) {
  if (!stream_ || output.channels < 1 || output.channels > 2) return false;
  if (wave_ ? !stream_->Seek(0) : !OpenMpeg(reduced, output)) return false;
  native_ = stream_->Format();
  output_ = output;
  useFirst_ = !SameLayout(native_, reduced);
  useSecond_ = !SameLayout(reduced, output);
  if (useFirst_ && !first_.Setup(native_.rate, native_.channels, reduced)) return false;
  if (useSecond_ && !second_.Setup(reduced.rate, reduced.channels, output)) return false;
  raw_.resize(static_cast<size_t>(kChunkFrames) * native_.BytesPerFrame());
  pending_.clear();
  pendingPos_ = 0;
  ended_ = false;
  return true;
}

size_t Decoder::pendingFrames() const {
  const int bpf = output_.BytesPerFrame();
  return bpf > 0 ? (pending_.size() - pendingPos_) / bpf : 0;
}

int Decoder::Read(uint8_t* dst, int frames) {
  if (!stream_ || output_.channels == 0) return 0;
  if (pendingFrames() == 0 && !useFirst_ && !useSecond_ && native_.sample == output_.sample) {
    // the stream's own layout: straight into the caller's buffer
    const int n = ended_ ? 0 : stream_->Read(dst, frames);
    if (n <= 0) ended_ = true;
    return n;
  }
  while (pendingFrames() < static_cast<size_t>(frames) && !ended_) {
    if (!DecodeMore()) {
      ended_ = true;
      if (native_.sample == SampleType::Float) Pass(nullptr, 0, true);
    }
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

// Reads one more chunk of the stream; false at its end.
bool Decoder::DecodeMore() {
  const int n = stream_->Read(raw_.data(), kChunkFrames);
  if (n <= 0) return false;
  const size_t bytes = static_cast<size_t>(n) * native_.BytesPerFrame();
  if (native_.sample != SampleType::Float) {  // already the output, sample for sample
    pending_.insert(pending_.end(), raw_.begin(), raw_.begin() + static_cast<ptrdiff_t>(bytes));
    return true;
  }
  Pass(reinterpret_cast<const float*>(raw_.data()), bytes / sizeof(float), false);
  return true;
}

// Sends float samples through the conversions that apply; `last` flushes them.
void Decoder::Pass(const float* data, size_t count, bool last) {
  if (useFirst_) {
    stage_.clear();
    first_.Convert(data, static_cast<int>(count / native_.channels), stage_);
    if (last) first_.Flush(stage_);
    data = stage_.data();
    count = stage_.size();
  }
  if (useSecond_) {
    stage2_.clear();
    const int channels = useFirst_ ? first_.Output().channels : native_.channels;
    second_.Convert(data, static_cast<int>(count / channels), stage2_);
    if (last) second_.Flush(stage2_);
    data = stage2_.data();
    count = stage2_.size();
  }
  Emit(data, count);
}

// Appends samples in the output's sample type: 16-bit ones rounded to nearest and clipped.
void Decoder::Emit(const float* data, size_t samples) {
  if (samples == 0) return;
  const size_t before = pending_.size();
  if (output_.sample == SampleType::Float) {
    pending_.resize(before + samples * sizeof(float));
    std::memcpy(pending_.data() + before, data, samples * sizeof(float));
    return;
  }
  pending_.resize(before + samples * sizeof(int16_t));
  auto* out = reinterpret_cast<int16_t*>(pending_.data() + before);
  for (size_t i = 0; i < samples; ++i) {
    const long v = std::lrintf(data[i] * 32768.0f);
    out[i] = static_cast<int16_t>(std::clamp<long>(v, -32768, 32767));
  }
}

bool Decoder::Seek(double seconds) {
  if (!stream_) return false;
  const auto target = static_cast<int64_t>(std::max(0.0, seconds) * native_.rate + 0.5);
  if (!stream_->Seek(target)) return false;
  if (useFirst_) first_.Reset();
  if (useSecond_) second_.Reset();
  pending_.clear();
  pendingPos_ = 0;
  ended_ = false;
  return true;
}

}  // namespace qrv::mp3engine
