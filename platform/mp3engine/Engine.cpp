// The decoder library's state: the open file, its playback, a WAVE decode and the lyrics.
#include "platform/mp3engine/Engine.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/lyrics/TimedLyrics.h"
#include "platform/mp3engine/PlaybackSource.h"
#include "platform/mp3engine/WaveDecodeJob.h"

namespace qrv::mp3engine {
namespace {

constexpr int kMinFreqLimit = 4000;  // the output keeps at least telephone bandwidth
constexpr int kMaxFreqLimit = 96000;

}  // namespace

Engine::Engine() : lyrics_(std::make_unique<lyrics::LyricsText>()) {}

Engine::~Engine() { Close(); }

bool Engine::SetDecodeOption(const Vbmp3DecodeOption& option) {
  if (option.reduction < 0 || option.reduction > 2) return false;
  if (option.convertToMono < 0 || option.convertToMono > 1) return false;
  if (option.freqLimit < kMinFreqLimit || option.freqLimit > kMaxFreqLimit) return false;
  std::lock_guard lock(mutex_);
  // The option is only stored: Open copies it into openOption_, so a change applies from the next
  // file opened, and a rejected option leaves the stored one unchanged.
  option_ = option;
  return true;
}

// The layout the options ask for: the file's rate divided by the reduction, at most twice
// the frequency limit, and one or the file's (up to two) channels.
AudioFormat Engine::ReducedFormat() const {
  const SourceParams& s = info_.source;
  int rate = s.rate >> openOption_.reduction;
  rate = std::min(rate, 2 * openOption_.freqLimit);
  const int channels = openOption_.convertToMono ? 1 : std::min(s.channels, 2);
  // For a 44100 Hz file with reduction 1 and a limit of 8000: 44100 >> 1 = 22050, capped at 16000;
  // the rate never drops below 1000 Hz.
  return AudioFormat{std::max(rate, 1000), channels, SampleType::Float};
}

std::unique_ptr<Decoder> Engine::OpenDecoder(const AudioFormat& output) const {
  auto decoder = std::make_unique<Decoder>();
  AudioFormat reduced = ReducedFormat();
  reduced.sample = output.sample;
  // With 16-bit output, reduced equals output, so the decoder sees one layout and sets up no
  // second conversion.
  if (output.sample != SampleType::Float) reduced = output;  // a WAVE decode is one stage
  // the length is known from the open: no second index of the file
  if (!decoder->Open(path_, false) || !decoder->SetOutput(reduced, output)) return nullptr;
  return decoder;
}

bool Engine::Open(const std::string& path, Vbmp3InfoRecord* info) {
  // Close takes the mutex itself, so it must run before the lock here; the probe also runs outside
  // the lock, so other calls are not held up while the file is probed.
  Close();
  FileInfo probed = ProbeFile(path);
  std::lock_guard lock(mutex_);
  info_ = std::move(probed);
  if (info) info_.FillRecord(info);
  if (!info_.decodable) return false;
  path_ = path;
  openOption_ = option_;
  // No playback source yet: EnsureSource builds it on the first Play or Seek.
  mode_ = Mode::Stopped;
  return true;
}

// The playback side is made on first use, so that a decode to WAVE never opens the device.
bool Engine::EnsureSource() {
  if (source_) return true;
  if (mode_ == Mode::Closed) return false;
  const audio::DeviceFormat device = audio::AudioOutput::Instance().Format();
  auto decoder = OpenDecoder(AudioFormat{device.sampleRate, device.channels, SampleType::Float});
  if (!decoder) return false;
  source_ = std::make_shared<PlaybackSource>(std::move(decoder));
  // The piece length is given in tens of milliseconds: at 48000 Hz, 5 gives 48000 * 5 / 100 = 2400
  // frames.
  source_->SetStepPitch(speed_, device.sampleRate * pieceTenMs_ / 100);
  return true;
}

void Engine::Detach() {
  if (attached_) audio::AudioOutput::Instance().Detach(source_.get());
  attached_ = false;
  if (source_) source_->Halt();
}

void Engine::Play() {
  std::lock_guard lock(mutex_);
  decodeFailed_ = false;
  // A paused source is still attached to the output, so resuming only unpauses it.
  if (mode_ == Mode::Paused) {
    source_->SetPaused(false);
    mode_ = Mode::Playing;
    return;
  }
  // Playing and Decoding ignore Play; from Stopped the source is built here on first use.
  if (mode_ != Mode::Stopped || !EnsureSource()) return;
  if (source_->Finished()) source_->MoveTo(0.0);  // a track that played out starts again
  source_->SetPaused(false);
  source_->Start();
  audio::AudioOutput::Instance().Attach(source_);
  attached_ = true;
  mode_ = Mode::Playing;
}

void Engine::StopLocked() {
  decodeFailed_ = false;
  if (job_) {
    job_->Cancel();
    job_.reset();
  }
  if (source_) {
    Detach();
    // Rewound so that the next Play starts from the beginning.
    source_->MoveTo(0.0);
  }
  if (mode_ != Mode::Closed) mode_ = Mode::Stopped;
}

void Engine::Stop() {
  std::lock_guard lock(mutex_);
  StopLocked();
}

void Engine::Close() {
  std::lock_guard lock(mutex_);
  StopLocked();
  source_.reset();
  path_.clear();
  info_ = FileInfo{};
  lyricsLoaded_ = false;
  mode_ = Mode::Closed;
}

void Engine::Pause() {
  std::lock_guard lock(mutex_);
  if (mode_ != Mode::Playing) return;
  source_->SetPaused(true);
  mode_ = Mode::Paused;
}

void Engine::Restart() {
  std::lock_guard lock(mutex_);
  if (mode_ != Mode::Paused) return;
  source_->SetPaused(false);
  mode_ = Mode::Playing;
}

// A track that played out leaves the output and counts as stopped.
void Engine::ReapFinished() {
  // Called with the mutex held; source_ is set in Playing mode, since Play enters that mode only
  // after EnsureSource succeeded.
  if (mode_ == Mode::Playing && source_->Finished()) {
    Detach();
    mode_ = Mode::Stopped;
  }
}

// Rounded like the length, so that both agree and the last partial second shows: a track that
// played out is at its length.
int Engine::PositionSeconds() const {
  if (!source_) return 0;
  const int length = info_.WholeSeconds();
  if (source_->Finished()) return length;
  return std::min(static_cast<int>(std::round(source_->Position())), length);
}

// Lyric lines change at whole seconds of the time heard.
int Engine::HeardSeconds() const {
  // The small margin keeps a position like 2.9999999 from counting as second 2.
  return source_ ? static_cast<int>(std::floor(source_->Position() + 1e-6)) : 0;
}

int Engine::State(int* position) {
  std::lock_guard lock(mutex_);
  int state = 0;
  int where = 0;
  if (mode_ == Mode::Decoding) {
    where = job_->SecondsDone();
    if (job_->Done()) {
      // A failed decode shows as VBMP3_DECODE_FAILED in the position until Play, Stop, Seek or
      // Close clears the flag.
      decodeFailed_ = !job_->Complete();
      job_.reset();
      mode_ = Mode::Stopped;
    } else {
      state = 1;
    }
  } else {
    ReapFinished();
    where = PositionSeconds();
    state = mode_ == Mode::Playing ? 1 : mode_ == Mode::Paused ? 2 : 0;
  }
  if (decodeFailed_ && mode_ == Mode::Stopped) where = VBMP3_DECODE_FAILED;
  if (position) *position = where;
  return state;
}

void Engine::Seek(int seconds) {
  std::lock_guard lock(mutex_);
  // Ignored during a WAVE decode; otherwise a seek before the first Play builds the source, so the
  // new start point is kept.
  if (mode_ == Mode::Decoding || !EnsureSource()) return;
  decodeFailed_ = false;
  ReapFinished();
  // A target past the end is clamped: 500 on a 183.4-second track moves to 183.4.
  const double target = std::clamp<double>(seconds, 0.0, std::max(info_.seconds, 0.0));
  const bool wasAttached = attached_;
  Detach();
  source_->MoveTo(target);
  // Only a source that was on the output (playing or paused) is started and attached again; a
  // stopped one waits for Play.
  if (wasAttached) {
    source_->Start();
    audio::AudioOutput::Instance().Attach(source_);
    attached_ = true;
  }
}

void Engine::SetStepPitch(int speed, int pieceTenMs) {
  std::lock_guard lock(mutex_);
  speed_ = speed;
  // Zero or negative gives 5 (50 ms); anything above 100 (one second) is capped at 100.
  pieceTenMs_ = pieceTenMs > 0 ? std::min(pieceTenMs, 100) : 5;
  // Without a source the values are only kept; EnsureSource applies them later.
  if (!source_) return;
  const int rate = audio::AudioOutput::Instance().Format().sampleRate;
  source_->SetStepPitch(speed_, rate * pieceTenMs_ / 100);
}

bool Engine::SetLyricsFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  lyricsLoaded_ = lyrics_->Load(QFile::decodeName(QByteArray::fromStdString(path)));
  return lyricsLoaded_;
}

bool Engine::Lyrics(Vbmp3LyricsRecord* record) {
  std::lock_guard lock(mutex_);
  if (!lyricsLoaded_ || !record) return false;
  // The line shown follows whole seconds heard, not the rounded position.
  const lyrics::LyricsRecord packed = lyrics::LyricsRecordPack(lyrics_->Lookup(HeardSeconds()));
  static_assert(sizeof(Vbmp3LyricsRecord) == lyrics::kLyricsRecordSize);
  std::memcpy(record, packed.data(), packed.size());
  return true;
}

void Engine::Wave(int32_t* left, int32_t* right) {
  std::lock_guard lock(mutex_);
  Analyzer::Block l{}, r{};
  if (mode_ == Mode::Playing && source_) {
    // Room for 256 frames of two channels, the most Analyzer::Wave reads.
    std::array<float, Analyzer::kValues * 2> frames;
    source_->LastHeard(frames.data(), Analyzer::kValues);
    Analyzer::Wave(frames.data(), source_->Channels(), l, r);
  }
  if (left) std::copy(l.begin(), l.end(), left);
  if (right) std::copy(r.begin(), r.end(), right);
}

void Engine::Spectrum(int32_t* left, int32_t* right) {
  std::lock_guard lock(mutex_);
  Analyzer::Block l{}, r{};
  if (mode_ == Mode::Playing && source_) {
    std::array<float, Analyzer::kWindow * 2> frames;
    source_->LastHeard(frames.data(), Analyzer::kWindow);
    analyzer_.Spectrum(frames.data(), source_->Channels(), l, r);
  }
  if (left) std::copy(l.begin(), l.end(), left);
  if (right) std::copy(r.begin(), r.end(), right);
}

bool Engine::DecodeWave(const std::string& outputPath) {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::Closed) return false;
  // Any playback or earlier decode is stopped first; the decode then runs from a decoder of its
  // own, not from the playback source.
  StopLocked();
  AudioFormat out = ReducedFormat();
  // The WAVE file gets the reduced rate and channels as signed 16-bit samples.
  out.sample = SampleType::S16;
  auto decoder = OpenDecoder(out);
  if (!decoder) return false;
  auto job = std::make_unique<WaveDecodeJob>();
  if (!job->Start(std::move(decoder), outputPath)) return false;
  job_ = std::move(job);
  // In Decoding mode State polls the job, and Seek and Play do nothing until it ends.
  mode_ = Mode::Decoding;
  return true;
}

}  // namespace qrv::mp3engine
