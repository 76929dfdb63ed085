// The MP3 engine's decoder on MPEG audio made at run time by lame: exact length, and a seek
// that lands on the sample asked and gives the sound a decode from the start gives there, even
// where a frame takes its data from many frames before it (the bit reservoir of low bit rates).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "platform/mp3engine/Decoder.h"
#include "support/vbmp3/Mpg123Reference.h"

namespace qrv::test {
namespace {

using mp3engine::AudioFormat;
using mp3engine::Decoder;
using mp3engine::SampleType;

// Every frame the decoder gives from where it stands, in float samples.
std::vector<float> ReadAll(Decoder& d) {
  std::vector<float> out;
  std::vector<float> chunk(4096 * 2);
  const int channels = d.Output().channels;
  while (const int n = d.Read(reinterpret_cast<uint8_t*>(chunk.data()), 4096))
    out.insert(out.end(), chunk.begin(), chunk.begin() + n * channels);
  return out;
}

struct SeekCase {
  const char* name;
  QStringList lameArgs;
  double seconds;  // where to seek
};

TEST(Mp3Decoder, SeekGivesTheSamplesOfADecodeFromTheStart) {
  QRV_NEED_TOOL("mpg123");
  QRV_NEED_TOOL("lame");
  QTemporaryDir dir;
  const QString source = dir.filePath("source.wav");
  {
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(MusicWave(44100, 6.0));
  }
  const SeekCase cases[] = {
      {"44k-128.mp3", {"-b", "128"}, 2.5},
      {"44k-32.mp3", {"--resample", "44.1", "-b", "32"}, 3.0},
      {"16k-8.mp3", {"--resample", "16", "-b", "8"}, 3.7},  // MPEG 2, a deep reservoir
      {"11k-8-mono.mp3", {"--resample", "11.025", "-m", "m", "-b", "8"}, 4.1},  // MPEG 2.5
      {"vbr.mp3", {"-V", "6"}, 1.3},
      {"free.mp3", {"--freeformat", "-b", "160"}, 2.2},
  };
  for (const SeekCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString mp3 = dir.filePath(c.name);
    ASSERT_TRUE(RunTool("lame", QStringList{"--quiet"} + c.lameArgs + QStringList{source, mp3}));
    const ReferencePcm ref = Mpg123DecodeFloat(mp3);
    ASSERT_GT(ref.rate, 0);

    Decoder d;
    ASSERT_TRUE(d.Open(mp3.toStdString()));
    EXPECT_EQ(d.Source().rate, ref.rate);
    EXPECT_EQ(d.Source().channels, ref.channels);
    EXPECT_EQ(std::lround(d.Seconds() * ref.rate), long(ref.Frames())) << "exact length";
    const AudioFormat native{ref.rate, ref.channels, SampleType::Float};
    ASSERT_TRUE(d.SetOutput(native, native));
    EXPECT_TRUE(ReadAll(d) == ref.samples) << "a straight decode";

    // After a jump the float sums may round a little differently (never a 16-bit step); a
    // frame decoded without the data of the frames before it would be off by far more.
    ASSERT_TRUE(d.Seek(c.seconds));
    const size_t from = size_t(std::lround(c.seconds * ref.rate)) * ref.channels;
    const std::vector<float> tail = ReadAll(d);
    ASSERT_EQ(tail.size(), ref.samples.size() - from) << "from the very sample asked";
    float worst = 0.0f;
    for (size_t i = 0; i < tail.size(); ++i)
      worst = std::max(worst, std::fabs(tail[i] - ref.samples[from + i]));
    EXPECT_LT(worst, 1e-6f) << "from the seek on";

    ASSERT_TRUE(d.Seek(0.0));
    EXPECT_TRUE(ReadAll(d) == ref.samples) << "back at the start: the first decode again";
  }
}

}  // namespace
}  // namespace qrv::test
