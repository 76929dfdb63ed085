// The audio output shared by every engine of the process: one SDL2 device, many mixed sources.
#include "platform/audio/AudioOutput.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/audio/OutputTap.h"
#include "platform/audio/SdlDevice.h"

namespace qrv::audio {
namespace {

const char* const kNoDeviceMessage =
    "サウンドデバイスを開けませんでした。音を出さずに再生を続けます。";

// Frames over which a volume change glides from the old gain to the new one (about 10 ms).
constexpr float kGlideFrames = 480.0f;

}  // namespace

struct AudioOutput::Impl {
  static void SDLCALL Callback(void* userdata, Uint8* stream, int len);
  void Mix(float* out, int frames);
  void GainApply(float* out, int frames, int perFrame);
  float Target() const { return static_cast<float>(volume.load()) / 100.0f * trackGain.load(); }
  const OpenedDevice& EnsureOpen();

  std::mutex deviceMutex;  // guards device, notice and noticeGiven (open/close, never the mix)
  SdlDevice device;        // the SDL device; opened on first use
  std::function<void(const QString&)> notice;  // told once when only "dummy" could be opened
  bool noticeGiven = false;                    // the notice has been told

  std::atomic<int> channels{2};  // channels of the open device, read by the callback
  std::mutex mixMutex;  // held by the audio thread for a whole mix; guards sources and scratch
  std::vector<std::shared_ptr<AudioSource>> sources;  // attached sources, in attach order
  std::vector<float> scratch;  // one source's period, reused by every callback

  OutputTap tap;  // the last periods mixed, for the analyzer

  std::atomic<int> volume{100};        // percent; written by any thread, read by the callback
  std::atomic<float> trackGain{1.0f};  // the track's own factor, beside the volume
  std::atomic<bool> gainJump{false};   // a new track's gain: taken at once, not glided to
  float gain = 1.0f;                   // the gain the last mixed frame had; audio thread only
};

void SDLCALL AudioOutput::Impl::Callback(void* userdata, Uint8* stream, int len) {
  auto* self = static_cast<Impl*>(userdata);
  const int frames = len / static_cast<int>(sizeof(float)) / std::max(self->channels.load(), 1);
  self->Mix(reinterpret_cast<float*>(stream), frames);
}

void AudioOutput::Impl::Mix(float* out, int frames) {
  const int perFrame = channels.load();
  const size_t samples = static_cast<size_t>(frames) * perFrame;
  std::fill(out, out + samples, 0.0f);
  std::lock_guard lock(mixMutex);
  if (scratch.size() < samples) scratch.resize(samples);  // only if SDL changes its period
  for (const auto& source : sources) {
    const int got = std::clamp(source->Render(scratch.data(), frames), 0, frames);
    const size_t n = static_cast<size_t>(got) * perFrame;
    for (size_t i = 0; i < n; ++i) out[i] += scratch[i];
  }
  tap.Add(out, frames, perFrame, OutputTap::Clock::now());
  GainApply(out, frames, perFrame);
  for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Scales the mix by the volume and the track's gain. The gain moves towards its target by a fixed
// step per frame, so a change reaches its target in at most kGlideFrames frames without a jump in
// the wave.
void AudioOutput::Impl::GainApply(float* out, int frames, int perFrame) {
  const float target = Target();
  if (gainJump.exchange(false)) gain = target;
  if (gain == target && target == 1.0f) return;
  const float step = 1.0f / kGlideFrames;
  for (int f = 0; f < frames; ++f) {
    if (gain < target) {
      gain = std::min(gain + step, target);
    } else if (gain > target) {
      gain = std::max(gain - step, target);
    }
    float* frame = out + static_cast<size_t>(f) * perFrame;
    for (int c = 0; c < perFrame; ++c) frame[c] *= gain;
  }
}

const OpenedDevice& AudioOutput::Impl::EnsureOpen() {
  std::function<void(const QString&)> tell;
  {
    std::lock_guard lock(deviceMutex);
    if (!device.IsOpen()) {
      {
        std::lock_guard mixLock(mixMutex);
        scratch.assign(16384, 0.0f);  // before the callback can run
        gain = Target();              // a new device starts at the volume
      }
      const OpenedDevice& opened = device.Open(&Impl::Callback, this);
      channels = std::max(opened.channels, 1);
      tap.Reset(opened.sampleRate);
      device.Resume();
      if (opened.fellBack && !noticeGiven) {
        noticeGiven = true;
        tell = notice;
      }
    }
  }
  if (tell) tell(QString::fromUtf8(kNoDeviceMessage));
  return device.Opened();
}

AudioOutput::AudioOutput() : impl_(std::make_unique<Impl>()) {}

AudioOutput::~AudioOutput() { Close(); }

AudioOutput& AudioOutput::Instance() {
  static AudioOutput instance;
  return instance;
}

DeviceFormat AudioOutput::Format() {
  const OpenedDevice& opened = impl_->EnsureOpen();
  DeviceFormat format;
  if (opened.id != 0) {
    format.sampleRate = opened.sampleRate;
    format.channels = opened.channels;
  }
  return format;
}

void AudioOutput::Attach(std::shared_ptr<AudioSource> source) {
  if (!source) return;
  impl_->EnsureOpen();
  std::lock_guard lock(impl_->mixMutex);
  if (std::find(impl_->sources.begin(), impl_->sources.end(), source) == impl_->sources.end())
    impl_->sources.push_back(std::move(source));
}

void AudioOutput::Detach(const AudioSource* source) {
  std::shared_ptr<AudioSource> removed;  // released after the lock: its destructor may be long
  {
    std::lock_guard lock(impl_->mixMutex);
    auto it = std::find_if(impl_->sources.begin(), impl_->sources.end(),
                           [source](const auto& s) { return s.get() == source; });
    if (it == impl_->sources.end()) return;
    removed = std::move(*it);
    impl_->sources.erase(it);
  }
}

double AudioOutput::LatencySeconds() {
  const OpenedDevice& opened = impl_->EnsureOpen();
  if (opened.sampleRate <= 0) return 0.0;
  return static_cast<double>(opened.periodFrames) / opened.sampleRate;
}

void AudioOutput::Heard(float* stereo, int frames) {
  impl_->tap.Heard(stereo, frames, OutputTap::Clock::now());
}

bool AudioOutput::Silent() {
  std::lock_guard lock(impl_->deviceMutex);
  return impl_->device.Opened().driver == QLatin1String("dummy");
}

QString AudioOutput::DriverName() {
  std::lock_guard lock(impl_->deviceMutex);
  return impl_->device.Opened().driver;
}

void AudioOutput::SetVolume(int percent) { impl_->volume = std::clamp(percent, 0, 100); }

int AudioOutput::Volume() const { return impl_->volume.load(); }

void AudioOutput::SetTrackGain(double factor) {
  impl_->trackGain =
      static_cast<float>(std::isfinite(factor) ? std::clamp(factor, 0.0, kTrackGainMax) : 1.0);
  // a track starts from silence, so its gain applies from its first sample
  impl_->gainJump = true;
}

double AudioOutput::TrackGain() const { return impl_->trackGain.load(); }

void AudioOutput::Close() {
  {
    std::lock_guard lock(impl_->deviceMutex);
    impl_->device.Close();  // joins the audio thread: no mix runs after this
  }
  impl_->tap.Reset(1);  // a closed device plays nothing
  std::vector<std::shared_ptr<AudioSource>> dropped;
  {
    std::lock_guard lock(impl_->mixMutex);
    dropped.swap(impl_->sources);
  }
}

void AudioOutput::SetNoDeviceNotice(std::function<void(const QString& message)> notice) {
  Impl& impl = *Instance().impl_;
  std::lock_guard lock(impl.deviceMutex);
  impl.notice = std::move(notice);
}

}  // namespace qrv::audio
