// Tests of the shared audio output: mixing, detaching, pacing, driver fallback and exact output.
#include <gtest/gtest.h>

#include <signal.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "support/EventWait.h"
#include "support/media/DiskAudio.h"
#include "support/media/MediaFixtures.h"

namespace qrv::audio {
namespace {

using namespace std::chrono_literals;

// Produces a constant value on every channel for a given number of frames, then nothing.
class ConstantSource : public AudioSource {
 public:
  ConstantSource(float value, long long frames, int channels)
      : value_(value), left_(frames), channels_(channels) {}
  int Render(float* out, int frames) override {
    inside_ = true;
    ++calls_;
    if (slow_) std::this_thread::sleep_for(1ms);
    if (gate_ && !*gate_) {
      inside_ = false;
      return 0;
    }
    const int n = static_cast<int>(std::min<long long>(frames, left_));
    for (int i = 0; i < n * channels_; ++i) out[i] = value_;
    left_ -= n;
    rendered_ += frames;
    inside_ = false;
    return n;
  }
  std::atomic<bool> inside_{false};
  std::atomic<int> calls_{0};
  std::atomic<long long> rendered_{0};  // frames asked for, including the silent rest
  std::atomic<bool> slow_{false};
  const std::atomic<bool>* gate_ = nullptr;  // renders nothing while the gate is closed

 private:
  float value_;
  std::atomic<long long> left_;
  int channels_;
};

// Opens its gate in the first period after `go`; attached first, so every source behind it
// in the same mix sees the gate open in the same period.
class GateSource : public AudioSource {
 public:
  int Render(float*, int) override {
    if (go_) open_ = true;
    return 0;
  }
  std::atomic<bool> go_{false};
  std::atomic<bool> open_{false};
};

// Each test opens the device afresh under the driver it sets, and closes it at the end.
class AudioOutputTest : public ::testing::Test {
 protected:
  void UseDriver(const char* driver) { qrv::test::UseAudioDriver(driver); }
  void UseDisk() { qrv::test::UseDiskAudio(diskFile()); }
  QString diskFile() const { return dir_.filePath("out.raw"); }
  void TearDown() override {
    AudioOutput::Instance().Close();
    AudioOutput::Instance().SetVolume(100);
    AudioOutput::Instance().SetTrackGain(1.0);
    AudioOutput::SetNoDeviceNotice({});
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Waits (bounded) until the source was asked for at least `frames` frames.
  static void WaitRendered(const ConstantSource& s, long long frames) {
    ASSERT_TRUE(test::PolledWithin(test::kEventMs, [&] { return s.rendered_ >= frames; }))
        << s.rendered_ << " of " << frames;
  }
  std::vector<float> ReadDisk() const {
    EXPECT_TRUE(QFile::exists(diskFile()));
    return qrv::mci::test::ReadFloats(diskFile());
  }
  QTemporaryDir dir_;
};

// Returns the first index holding a non-zero sample, or the size when there is none.
size_t FirstSound(const std::vector<float>& s) {
  size_t i = 0;
  while (i < s.size() && s[i] == 0.0f) ++i;
  return i;
}

TEST_F(AudioOutputTest, DiskDriverWritesSourcesSummedAndClipped) {
  UseDisk();
  AudioOutput& out = AudioOutput::Instance();
  const DeviceFormat fmt = out.Format();
  ASSERT_EQ(out.DriverName(), QStringLiteral("disk"));
  ASSERT_EQ(fmt.channels, 2);
  // A 0.25 source and a 0.5 source mix to 0.75; a third of 0.5 pushes the sum past 1.
  const long long frames = 3000;
  auto gate = std::make_shared<GateSource>();
  auto a = std::make_shared<ConstantSource>(0.25f, frames, fmt.channels);
  auto b = std::make_shared<ConstantSource>(0.5f, frames, fmt.channels);
  auto c = std::make_shared<ConstantSource>(0.5f, 1000, fmt.channels);
  for (auto* s : {a.get(), b.get(), c.get()}) s->gate_ = &gate->open_;
  out.Attach(gate);
  out.Attach(a);
  out.Attach(b);
  out.Attach(c);
  gate->go_ = true;
  WaitRendered(*a, frames + 4096);
  out.Close();
  const std::vector<float> s = ReadDisk();
  const size_t start = FirstSound(s);
  ASSERT_LT(start + (frames + 1) * 2, s.size());
  for (size_t i = 0; i < frames * 2; ++i) {
    const float want = i < 1000 * 2 ? 1.0f : 0.75f;  // 0.25 + 0.5 + 0.5 is clipped to 1
    ASSERT_EQ(s[start + i], want) << i;
  }
  EXPECT_EQ(s[start + frames * 2], 0.0f) << "silence once every source is done";
}

TEST_F(AudioOutputTest, DiskDriverOutputIsExactForOneSource) {
  UseDisk();
  AudioOutput& out = AudioOutput::Instance();
  const DeviceFormat fmt = out.Format();
  const long long frames = 5000;
  auto src = std::make_shared<ConstantSource>(-0.125f, frames, fmt.channels);
  out.Attach(src);
  WaitRendered(*src, frames + 4096);
  out.Close();
  const std::vector<float> s = ReadDisk();
  const size_t start = FirstSound(s);
  ASSERT_LE(start + frames * fmt.channels, s.size());
  EXPECT_EQ(start % (2048 * fmt.channels), 0u) << "sources start at a period boundary";
  for (long long i = 0; i < frames * fmt.channels; ++i) ASSERT_EQ(s[start + i], -0.125f) << i;
  EXPECT_EQ(s[start + frames * fmt.channels], 0.0f);
}

// The volume scales the sum before it is clipped: two sources of 0.75 at 50 % give 0.75, not 0.5.
TEST_F(AudioOutputTest, VolumeScalesTheMixBeforeClipping) {
  UseDisk();
  AudioOutput& out = AudioOutput::Instance();
  out.SetVolume(50);
  const DeviceFormat fmt = out.Format();
  const long long frames = 3000;
  auto gate = std::make_shared<GateSource>();
  auto a = std::make_shared<ConstantSource>(0.75f, frames, fmt.channels);
  auto b = std::make_shared<ConstantSource>(0.75f, 1000, fmt.channels);
  for (auto* s : {a.get(), b.get()}) s->gate_ = &gate->open_;
  out.Attach(gate);
  out.Attach(a);
  out.Attach(b);
  gate->go_ = true;
  WaitRendered(*a, frames + 4096);
  out.Close();
  const std::vector<float> s = ReadDisk();
  const size_t start = FirstSound(s);
  ASSERT_LE(start + frames * 2, s.size());
  for (size_t i = 0; i < frames * 2; ++i)
    ASSERT_EQ(s[start + i], i < 1000 * 2 ? 0.75f : 0.375f) << i;
}

// The track's gain multiplies the volume, and a gain above 1 is clipped like any loud mix:
// 0.5 at 50 % with a gain of 0.5 is 0.125; 0.5 at 100 % with a gain of 4 is 1.
TEST_F(AudioOutputTest, TrackGainMultipliesTheVolume) {
  const struct {
    int volume;
    double gain;
    float heard;
  } cases[] = {{50, 0.5, 0.125f}, {100, 4.0, 1.0f}, {100, 1.5, 0.75f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    UseDisk();
    AudioOutput& out = AudioOutput::Instance();
    out.SetVolume(c.volume);
    out.SetTrackGain(c.gain);
    const DeviceFormat fmt = out.Format();
    const long long frames = 3000;
    auto gate = std::make_shared<GateSource>();
    auto a = std::make_shared<ConstantSource>(0.5f, frames, fmt.channels);
    a->gate_ = &gate->open_;
    out.Attach(gate);
    out.Attach(a);
    gate->go_ = true;
    WaitRendered(*a, frames + 4096);
    out.Close();
    const std::vector<float> s = ReadDisk();
    const size_t start = FirstSound(s);
    ASSERT_LE(start + frames * fmt.channels, s.size());
    for (size_t i = 0; i < static_cast<size_t>(frames * fmt.channels); ++i)
      ASSERT_FLOAT_EQ(s[start + i], c.heard) << i;
    QFile::remove(diskFile());
  }
}

TEST_F(AudioOutputTest, TrackGainIsLimited) {
  AudioOutput& out = AudioOutput::Instance();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [set, want] :
       {std::pair{10.0, AudioOutput::kTrackGainMax}, {-1.0, 0.0}, {0.5, 0.5}, {nan, 1.0}}) {
    out.SetTrackGain(set);
    EXPECT_EQ(out.TrackGain(), want) << set;
  }
}

TEST_F(AudioOutputTest, VolumeIsLimitedToZeroToHundred) {
  AudioOutput& out = AudioOutput::Instance();
  for (const auto& [set, want] : {std::pair{150, 100}, {-5, 0}, {37, 37}, {0, 0}, {100, 100}}) {
    out.SetVolume(set);
    EXPECT_EQ(out.Volume(), want) << set;
  }
}

// A change while sound plays glides: no sample jumps by more than a small step, and the new
// volume is reached within a few milliseconds.
TEST_F(AudioOutputTest, VolumeChangeWhilePlayingGlidesWithoutAJump) {
  UseDisk();
  AudioOutput& out = AudioOutput::Instance();
  const DeviceFormat fmt = out.Format();
  auto src = std::make_shared<ConstantSource>(0.8f, 1LL << 40, fmt.channels);
  out.Attach(src);
  WaitRendered(*src, 8192);
  out.SetVolume(0);
  const long long after = src->rendered_;
  WaitRendered(*src, after + 8192);
  out.Close();
  const std::vector<float> s = ReadDisk();
  const size_t start = FirstSound(s);
  ASSERT_LT(start, s.size());
  size_t silentAt = s.size();
  for (size_t i = start + 2; i < s.size(); i += 2) {
    ASSERT_LE(std::abs(s[i] - s[i - 2]), 0.8f / 400.0f) << i;
    if (s[i] == 0.0f && silentAt == s.size()) silentAt = i;
  }
  ASSERT_LT(silentAt, s.size()) << "the volume reached 0";
  EXPECT_GT(silentAt - start, 4096u * 2) << "the sound before the change was whole";
}

TEST_F(AudioOutputTest, DetachReturnsOnlyWhenRenderIsNotRunningAndStopsCalls) {
  UseDisk();
  AudioOutput& out = AudioOutput::Instance();
  const DeviceFormat fmt = out.Format();
  for (int round = 0; round < 20; ++round) {
    auto src = std::make_shared<ConstantSource>(0.1f, 1LL << 40, fmt.channels);
    src->slow_ = true;  // widen the window in which the audio thread is inside Render()
    out.Attach(src);
    ASSERT_TRUE(test::PolledWithin(test::kEventMs, [&] { return src->calls_ >= 2; }))
        << "round " << round;
    out.Detach(src.get());
    EXPECT_FALSE(src->inside_);
    const int calls = src->calls_;
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(src->calls_, calls);
    EXPECT_EQ(src.use_count(), 1) << "the output dropped its reference";
  }
  out.Detach(nullptr);  // unknown sources are ignored
}

TEST_F(AudioOutputTest, DummyDriverConsumesAudioAtAboutRealTime) {
  UseDriver("dummy");
  AudioOutput& out = AudioOutput::Instance();
  const DeviceFormat fmt = out.Format();
  EXPECT_TRUE(out.Silent());
  auto src = std::make_shared<ConstantSource>(0.1f, 1LL << 40, fmt.channels);
  const auto t0 = std::chrono::steady_clock::now();
  out.Attach(src);
  // It does not stall: a second of sound is taken (a loaded machine only makes it later) ...
  const long long second = fmt.sampleRate;
  ASSERT_TRUE(test::PolledWithin(test::kEventMs, [&] { return src->rendered_ >= second; }));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const double played = static_cast<double>(src->rendered_) / fmt.sampleRate;
  // ... and does not race ahead: taking it lasted about as long as it sounds (a loaded machine
  // only makes it longer; the device's buffer is taken at once)
  EXPECT_LT(played, seconds * 3.0 + 0.1);
}

// The analyzer sees the mixed sources at their own level, whatever the volume, and silence
// once they stop.
TEST_F(AudioOutputTest, WhatIsHeardIsTheMixBeforeTheVolume) {
  UseDriver("dummy");
  AudioOutput& out = AudioOutput::Instance();
  std::vector<float> heard(2 * 512, 1.0f);
  out.Heard(heard.data(), 512);
  EXPECT_EQ(heard, std::vector<float>(heard.size(), 0.0f));  // nothing played yet
  const DeviceFormat fmt = out.Format();
  out.SetVolume(50);
  auto a = std::make_shared<ConstantSource>(0.25f, 1LL << 40, fmt.channels);
  auto b = std::make_shared<ConstantSource>(0.125f, 1LL << 40, fmt.channels);
  out.Attach(a);
  out.Attach(b);
  WaitRendered(*a, 2LL * fmt.sampleRate / 10);
  out.Heard(heard.data(), 512);
  EXPECT_EQ(heard, std::vector<float>(heard.size(), 0.375f));
  out.Detach(a.get());
  out.Detach(b.get());
  ASSERT_TRUE(test::PolledWithin(test::kEventMs, [&] {
    out.Heard(heard.data(), 512);
    return heard == std::vector<float>(heard.size(), 0.0f);
  }));
}

// The programs must still end on SIGTERM and SIGINT once the audio device is open.
TEST_F(AudioOutputTest, OpeningTheDeviceLeavesTheTerminationSignalsAlone) {
  UseDriver("dummy");
  struct sigaction before[2]{};
  sigaction(SIGTERM, nullptr, &before[0]);
  sigaction(SIGINT, nullptr, &before[1]);
  AudioOutput::Instance().Format();
  for (const auto& [signal, was] : {std::pair{SIGTERM, before[0]}, std::pair{SIGINT, before[1]}}) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, was.sa_handler) << signal;
  }
}

TEST_F(AudioOutputTest, UnusableDriverFallsBackToDummyAndTellsOnce) {
  UseDriver("no-such-driver");
  int told = 0;
  QString message;
  AudioOutput::SetNoDeviceNotice([&](const QString& m) {
    ++told;
    message = m;
  });
  AudioOutput& out = AudioOutput::Instance();
  out.Format();
  out.Attach(std::make_shared<ConstantSource>(0.0f, 1, 2));
  EXPECT_EQ(out.DriverName(), QStringLiteral("dummy"));
  EXPECT_TRUE(out.Silent());
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(message.isEmpty());
  out.Close();
  out.Format();  // a reopen after Close() does not tell again
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace qrv::audio
