// The decoder library's PCM against `mpg123 -w`, on MPEG audio files made at run time by lame
// and ffmpeg: MPEG 1, 2 and 2.5, mono and stereo, constant, variable and average bit rates, free
// format, with and without a LAME/Info header, an ID3v2 tag in front, layer II.
#include "support/vbmp3/Mpg123Reference.h"
#include "support/vbmp3/Vbmp3Fixture.h"

namespace qrv::test {
namespace {

struct EncodeCase {
  const char* name;
  const char* tool;  // "lame" or "ffmpeg"
  QStringList args;  // the encoder's options
  int rate;          // the MPEG file's sample rate
  int channels;
};

const EncodeCase kCases[] = {
    {"cbr.mp3", "lame", {"-b", "128"}, 44100, 2},
    {"vbr.mp3", "lame", {"-V", "2"}, 44100, 2},
    {"abr.mp3", "lame", {"--abr", "96"}, 32000, 2},          // lame picks 32 kHz for it
    {"no-info.mp3", "lame", {"-t", "-b", "128"}, 44100, 2},  // no LAME/Info header
    {"free.mp3", "lame", {"--freeformat", "-b", "200"}, 44100, 2},
    {"mono.mp3", "lame", {"-m", "m", "-b", "64"}, 44100, 1},
    {"mpeg2.mp3", "lame", {"--resample", "22.05", "-b", "32"}, 22050, 2},
    {"mpeg25.mp3", "lame", {"--resample", "11.025", "-V", "5"}, 11025, 2},
    {"mpeg25-8k.mp3", "lame", {"--resample", "8", "-m", "m", "-b", "8"}, 8000, 1},
    {"id3v2.mp3", "lame", {"--add-id3v2", "--tt", "Tagged", "-b", "160"}, 44100, 2},
    {"ffmpeg-id3v2.mp3",
     "ffmpeg",
     {"-c:a", "libmp3lame", "-b:a", "96k", "-id3v2_version", "3", "-metadata", "title=T"},
     44100,
     2},
    {"layer2.mp2", "ffmpeg", {"-c:a", "mp2", "-b:a", "192k"}, 44100, 2},
    {"layer2-mono.mp2",
     "ffmpeg",
     {"-c:a", "mp2", "-ac", "1", "-ar", "32000", "-b:a", "64k"},
     32000,
     1},
};

class Vbmp3Mpg123Test : public Vbmp3Test {
 protected:
  // Encodes the source sound with the case's tool; the file's path, empty when it failed.
  QString Encode(const EncodeCase& c, const QString& source) {
    const QString out = temp(c.name);
    QStringList args;
    if (QLatin1String(c.tool) == QLatin1String("lame"))
      args = QStringList{"--quiet"} + c.args + QStringList{source, out};
    else
      args = QStringList{"-v", "error", "-y", "-i", source} + c.args + QStringList{out};
    return RunTool(c.tool, args) ? out : QString();
  }
};

// Every file opens with its rate, channels and exact length, and decodes to the very samples
// `mpg123 -w` writes: as many, and each equal.
TEST_F(Vbmp3Mpg123Test, DecodeWaveGivesExactlyWhatMpg123Writes) {
  QRV_NEED_TOOL("mpg123");
  QRV_NEED_TOOL("lame");
  QRV_NEED_TOOL("ffmpeg");
  const QString source = temp("source.wav");
  {
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(MusicWave(44100, 3.3));
  }
  for (const EncodeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString mp3 = Encode(c, source);
    ASSERT_FALSE(mp3.isEmpty()) << "could not encode";
    const Mpg123Wave ref = Mpg123Decode16(mp3);
    ASSERT_EQ(ref.rate, c.rate);
    ASSERT_EQ(ref.channels, c.channels);
    const size_t frames = ref.samples.size() / ref.channels;

    Vbmp3InfoRecord info{};
    ASSERT_EQ(vbmp3_open(QFile::encodeName(mp3).constData(), &info), 1);
    EXPECT_EQ(info.sampleRate, c.rate);
    EXPECT_EQ(info.channels, c.channels);
    EXPECT_EQ(info.totalSeconds, std::lround(double(frames) / c.rate));
    EXPECT_GT(info.bitRate, 0);
    const QString out = temp("out.wav");
    ASSERT_EQ(vbmp3_decodeWave(QFile::encodeName(out).constData()), 1);
    EXPECT_GE(WaitState(0), 0);
    const WaveFile w = ReadWave(out);
    ASSERT_TRUE(w.valid);
    EXPECT_EQ(w.rate, c.rate);
    EXPECT_EQ(w.channels, c.channels);
    ASSERT_EQ(size_t(w.data.size()), ref.samples.size() * 2) << "the same number of samples";
    EXPECT_EQ(std::memcmp(w.data.constData(), ref.samples.data(), w.data.size()), 0)
        << "the same samples";
    vbmp3_close();
  }
}

}  // namespace
}  // namespace qrv::test
