// Tests of the decoder library's playback: exact output, states, position, seek, fast forward.
#include <algorithm>
#include <cmath>

#include "support/vbmp3/Mpg123Reference.h"
#include "support/vbmp3/Vbmp3Fixture.h"

namespace qrv::test {
namespace {

using namespace std::chrono_literals;

// Largest difference between the disk output from `at` on and the reference from `refFrom` on,
// over `frames` frames.
float MaxDifference(const std::vector<float>& out, size_t at, const ReferencePcm& ref,
                    size_t refFrom, size_t frames) {
  // Starts at zero so a span of zero frames reports no difference. The loop walks interleaved
  // samples, frames × channels of them. `at` is a sample index into `out`, while `refFrom` is a
  // frame index scaled by the channel count: refFrom 44100 in stereo starts the reference at
  // sample 88200.
  float worst = 0.0f;
  for (size_t i = 0; i < frames * ref.channels; ++i)
    worst = std::max(worst, std::fabs(out[at + i] - ref.samples[refFrom * ref.channels + i]));
  return worst;
}

// Each file is played through the disk output to the end and compared with an mpg123 float decode
// of the same file, which must be 44.1 kHz stereo for the comparison to line up.
TEST_F(Vbmp3Test, DiskOutputIsTheReferenceDecodeSampleForSample) {
  QRV_NEED_TOOL("mpg123");
  for (const char* name : {"vbr_xing.mp3", "tone_tags.mp3"}) {
    SCOPED_TRACE(name);
    UseDisk();
    const ReferencePcm ref = Mpg123DecodeFloat(QString::fromLocal8Bit(Mp3Fixture(name)));
    ASSERT_EQ(ref.rate, 44100);
    ASSERT_EQ(ref.channels, 2);
    OpenFixture(name);
    vbmp3_play();
    WaitState(0);
    // Both the decoder and the shared audio output are closed before the disk output is read back.
    vbmp3_close();
    audio::AudioOutput::Instance().Close();
    const std::vector<float> out = ReadDisk();
    const auto [first, end] = SoundSpan(out);
    const auto [refFirst, refEnd] = SoundSpan(ref.samples);
    ASSERT_LT(first, out.size());
    EXPECT_EQ(end - first, refEnd - refFirst) << "same length of sound";
    // Keeps `first - refFirst` from wrapping, since both are unsigned.
    ASSERT_GE(first, refFirst);
    // Aligns the two first sounding samples: out index `first` matches reference index `refFirst`,
    // so reference sample 0 sits at out index `first - refFirst`. The whole reference is then
    // compared and must match bit for bit.
    EXPECT_EQ(MaxDifference(out, first - refFirst, ref, 0, ref.Frames()), 0.0f);
  }
}

TEST_F(Vbmp3Test, SeekStartsExactlyAtTheSecondAsked) {
  QRV_NEED_TOOL("mpg123");
  const struct {
    const char* file;
    int seconds;
  } cases[] = {{"vbr_xing.mp3", 2}, {"tone_tags.mp3", 1}, {"layer2.mp2", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    UseDisk();
    const ReferencePcm ref = Mpg123DecodeFloat(QString::fromLocal8Bit(Mp3Fixture(c.file)));
    OpenFixture(c.file);
    // The seek is made while stopped, and the state query must already report the sought second.
    vbmp3_seek(c.seconds);  // before play: play starts there
    int32_t position = -1;
    EXPECT_EQ(vbmp3_getState(&position), 0);
    EXPECT_EQ(position, c.seconds);
    vbmp3_play();
    WaitState(0);
    vbmp3_close();
    audio::AudioOutput::Instance().Close();
    const std::vector<float> out = ReadDisk();
    const size_t first = SoundSpan(out).first;
    // The reference frame where the seek should land, e.g. 2 s at 44100 Hz is frame 88200;
    // everything from there to the reference's end is compared.
    const size_t target = size_t(c.seconds) * ref.rate;
    const size_t frames = ref.Frames() - target;
    // `frames * 2` counts samples for a two-channel output, so the comparison stays inside `out`.
    // The sought sound is taken to begin at `out`'s first sounding sample, with no alignment
    // offset.
    ASSERT_LE(first + frames * 2, out.size());
    EXPECT_LT(MaxDifference(out, first, ref, target, frames), 1e-4f) << "within one 16-bit step";
  }
}

// A file of another rate or channel count than the device's (MPEG 2 and 2.5, mono) is converted
// to the device's layout and plays whole.
TEST_F(Vbmp3Test, FilesOfOtherRatesAndChannelsPlayWholeInTheDevicesLayout) {
  QRV_NEED_TOOL("lame");
  QRV_NEED_TOOL("mpg123");
  const QString source = temp("source.wav");
  {
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(MusicWave(44100, 2.0));
  }
  const struct {
    const char* name;
    QStringList lameArgs;
  } cases[] = {
      {"mpeg25-mono.mp3", {"--resample", "11.025", "-m", "m", "-b", "16"}},
      {"mpeg2.mp3", {"--resample", "22.05", "-b", "32"}},
      {"mono.mp3", {"-m", "m", "-b", "64"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString mp3 = temp(c.name);
    ASSERT_TRUE(RunTool("lame", QStringList{"--quiet"} + c.lameArgs + QStringList{source, mp3}));
    UseDisk();
    ASSERT_EQ(vbmp3_open(QFile::encodeName(mp3).constData(), nullptr), 1);
    vbmp3_play();
    WaitState(0);
    vbmp3_close();
    // The device format is read before the output is closed and is used to turn the disk samples
    // into seconds.
    const audio::DeviceFormat device = audio::AudioOutput::Instance().Format();
    audio::AudioOutput::Instance().Close();
    const std::vector<float> out = ReadDisk();
    const auto [first, end] = SoundSpan(out);
    // Samples → seconds in the device's layout, e.g. 176400 samples / 2 channels / 44100 Hz = 2.0
    // s.
    const double seconds = double(end - first) / device.channels / device.sampleRate;
    // the reference's sound, from its first to its last sample that is not zero
    const ReferencePcm ref = Mpg123DecodeFloat(mp3);
    ASSERT_GT(ref.rate, 0);
    const auto [refFirst, refEnd] = SoundSpan(ref.samples);
    // Compared in seconds because the reference keeps the file's own rate and channels (11025 Hz
    // mono for the first case) while the disk output is in the device's.
    EXPECT_NEAR(seconds, double(refEnd - refFirst) / ref.channels / ref.rate, 0.01);
  }
}

TEST_F(Vbmp3Test, FastForwardPlaysAQuarterOfTheTrackInPieces) {
  QRV_NEED_TOOL("mpg123");
  UseDisk();
  const ReferencePcm ref = Mpg123DecodeFloat(QString::fromLocal8Bit(Mp3Fixture("tone_tags.mp3")));
  OpenFixture("tone_tags.mp3");
  // The test expects playback at these settings to leave about a quarter of the track audible.
  vbmp3_setStepPitch(4, 5);
  vbmp3_play();
  WaitState(0);
  vbmp3_close();
  audio::AudioOutput::Instance().Close();
  const std::vector<float> out = ReadDisk();
  const auto [first, end] = SoundSpan(out);
  // The sounding span of the output over all reference samples, silent edges included; 0.2–0.3
  // brackets a quarter. It assumes output and reference share a channel count.
  const double heard = double(end - first) / ref.samples.size();
  EXPECT_GT(heard, 0.2);
  EXPECT_LT(heard, 0.3);
}

// States as this test pins them: 0 stopped or nothing open, 1 playing, 2 paused; pause and restart
// apply only from playing and paused respectively.
TEST_F(Vbmp3Test, PauseRestartAndStopStates) {
  OpenFixture("tone_tags.mp3");
  int32_t position = -1;
  EXPECT_EQ(vbmp3_getState(&position), 0) << "opened, not playing";
  vbmp3_pause();
  EXPECT_EQ(vbmp3_getState(&position), 0) << "pause while stopped does nothing";
  vbmp3_restart();
  EXPECT_EQ(vbmp3_getState(&position), 0) << "restart while stopped does nothing";
  vbmp3_play();
  EXPECT_EQ(vbmp3_getState(&position), 1);
  vbmp3_pause();
  EXPECT_EQ(vbmp3_getState(&position), 2);
  vbmp3_restart();
  EXPECT_EQ(vbmp3_getState(&position), 1);
  vbmp3_seek(2);
  EXPECT_EQ(vbmp3_getState(&position), 1);
  EXPECT_EQ(position, 2);
  vbmp3_stop();
  EXPECT_EQ(vbmp3_getState(&position), 0);
  EXPECT_EQ(position, 0) << "a stop rewinds";
  vbmp3_close();
  EXPECT_EQ(vbmp3_getState(&position), 0);
  vbmp3_play();  // nothing open: nothing happens
  EXPECT_EQ(vbmp3_getState(&position), 0);
}

TEST_F(Vbmp3Test, PositionAdvancesInRealTimeAndStopsWhilePaused) {
  OpenFixture("vbr_xing.mp3");
  const auto t0 = std::chrono::steady_clock::now();
  vbmp3_play();
  int32_t position = 0;
  // Stops polling once playback ends or the rounded position reaches 2.
  test::PolledWithin(test::kEventMs,
                     [&] { return vbmp3_getState(&position) != 1 || position >= 2; });
  ASSERT_EQ(position, 2);
  // The dummy device takes audio in real time, and the position is rounded: 2 after 1.5 s.
  EXPECT_GE(std::chrono::steady_clock::now() - t0, 1400ms);
  vbmp3_pause();
  vbmp3_getState(&position);
  const int paused = position;
  std::this_thread::sleep_for(1100ms);
  EXPECT_EQ(vbmp3_getState(&position), 2);
  EXPECT_EQ(position, paused);
  // Seeking while paused; restart then plays only what is left past the clamped position.
  vbmp3_seek(99);  // beyond the end: clamped to the length
  vbmp3_restart();
  EXPECT_EQ(WaitState(0, test::kEventMs), 4) << "plays out at its length";
}

// After the track has played out, a second play must start from the beginning again, not stay at
// the end.
TEST_F(Vbmp3Test, PlayAfterTheEndStartsAgain) {
  UseDisk();
  OpenFixture("silence.mp3");
  vbmp3_play();
  WaitState(0);
  vbmp3_play();
  int32_t position = -1;
  EXPECT_EQ(vbmp3_getState(&position), 1);
  EXPECT_LE(position, 1);
}

TEST_F(Vbmp3Test, SpectrumPeakOfASineIsItsBinAndSilenceStaysAtOrBelow40) {
  // Spectrum and wave each fill 256 values per channel.
  int32_t left[256], right[256];
  vbmp3_getSpectrum(left, right);
  EXPECT_EQ(*std::max_element(left, left + 256), 0) << "nothing plays";

  OpenFixture("tone_tags.mp3");
  vbmp3_play();
  // Wait (bounded) until the device has taken a full analysis window of the tone.
  test::PolledWithin(
      test::kEventMs,
      [&] {
        vbmp3_getSpectrum(left, right);
        // Bin 20 high and some bin low means a full window of tone, not a partial one, has been
        // analysed.
        return left[20] >= 100 && *std::min_element(left, left + 256) < 40;
      },
      10ms);
  for (const int32_t* block : {left, right}) {
    const int peak = int(std::max_element(block, block + 256) - block);
    // 44100 / 512 = 86.13 Hz per bin; 20 × 86.13 = 1722.66 Hz.
    EXPECT_EQ(peak, 20) << "1722.66 Hz at 44.1 kHz, 512 points";
    EXPECT_NEAR(block[peak], 114, 3) << "a half-scale sine is 6 dB below full scale";
    EXPECT_LE(block[100], 40) << "far from the tone";
  }
  int32_t waveL[256], waveR[256];
  vbmp3_getWave(waveL, waveR);
  long sum = 0;
  // Mean absolute wave value of the left channel, expected between 60 and 110 for the tone.
  for (int v : waveL) sum += std::abs(v);
  EXPECT_GE(sum / 250, 60);
  EXPECT_LE(sum / 250, 110);

  OpenFixture("silence.mp3");
  vbmp3_play();
  int32_t position = 0;
  while (vbmp3_getState(&position) == 1 && position < 1) std::this_thread::sleep_for(10ms);
  vbmp3_getSpectrum(left, right);
  EXPECT_LE(*std::max_element(left, left + 256), 40);
  EXPECT_LE(*std::max_element(right, right + 256), 40);
  vbmp3_getWave(waveL, waveR);
  EXPECT_EQ(*std::max_element(waveL, waveL + 256), 0);
}

TEST_F(Vbmp3Test, TheLibraryUsesTheProgramsOwnAudioOutput) {
  // The library links the output too; both must resolve to one device per process.
  OpenFixture("silence.mp3");
  // The device is opened only by play, not by open.
  EXPECT_TRUE(audio::AudioOutput::Instance().DriverName().isEmpty()) << "opening needs no device";
  vbmp3_play();
  EXPECT_EQ(audio::AudioOutput::Instance().DriverName(), QStringLiteral("dummy"));
}

}  // namespace
}  // namespace qrv::test
