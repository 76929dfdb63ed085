// The encoder library through its C routines: WAVE in, ASF with WMA audio out, decoded back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/text/CodePage.h"
#include "platform/vbwav2wma/vbwav2wma.h"
#include "support/media/MediaFixtures.h"
#include "support/vbmp3/ReferenceDecode.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

using qrv::mci::test::MakeWave;
using qrv::mci::test::Peak;
using qrv::mci::test::WaveSpec;

// Pads the fixed field with spaces, copies the CP932 bytes and ends them with a NUL. The bytes
// plus the NUL must fit in `size`: "クリップ" is 8 bytes in CP932, so its NUL lands at index 8.
void PutText(char* field, std::size_t size, const QString& text) {
  std::memset(field, ' ', size);
  const QByteArray bytes = qrv::text::ToCp932Lossy(text);
  std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  field[bytes.size()] = '\0';
}

// Starts from a zeroed option, so every field not set here is 0.
VbwwEncodeOption Options(int kbps, int rate, int channels) {
  VbwwEncodeOption option{};
  option.bitRate = kbps;
  option.sampleRate = rate;
  option.channels = channels;
  option.writeTexts = 1;
  PutText(option.title, sizeof option.title, QStringLiteral("クリップ"));
  PutText(option.author, sizeof option.author, QStringLiteral("制作者"));
  PutText(option.copyright, sizeof option.copyright, QStringLiteral("著作権"));
  PutText(option.description, sizeof option.description, QStringLiteral("説明"));
  PutText(option.rating, sizeof option.rating, QStringLiteral("規制"));
  return option;
}

// Frequency of channel 0 from the zero crossings of its loud parts (codec noise in the quiet
// edges would add crossings).
double ToneHertz(const qrv::test::ReferencePcm& pcm) {
  // Only channel 0 is read, stepping by the channel count. A sample counts as loud unless both it
  // and the one before are under 0.02. Crossings are sign changes among loud samples.
  long long crossings = 0, loud = 0;
  float previous = 0.0f;
  for (size_t i = 0; i < pcm.samples.size(); i += static_cast<size_t>(pcm.channels)) {
    const float s = pcm.samples[i];
    if (std::abs(s) < 0.02f && std::abs(previous) < 0.02f) {
      previous = s;
      continue;
    }
    ++loud;
    if ((previous < 0) != (s < 0)) ++crossings;
    previous = s;
  }
  // Two crossings per cycle over the loud time: a 1 s, 1000 Hz tone at 44100 Hz gives 2000 / 2 /
  // (44100 / 44100) = 1000 Hz.
  return loud == 0 ? 0.0 : crossings / 2.0 / (static_cast<double>(loud) / pcm.rate);
}

// Polls until the encode finishes; returns the last progress value.
int32_t WaitFinished() {
  int32_t progress = -1;
  // At most 2000 polls of 5 ms, about 10 s, while the state is 1 (encoding); it must then be 0
  // (finished).
  for (int i = 0; i < 2000 && vbww_getEncodeState(&progress) == 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(vbww_getEncodeState(&progress), 0);
  // The progress is compared with totalMs by the caller, so it counts milliseconds.
  return progress;
}

QString Tag(const QString& path, const char* key) {
  AVFormatContext* format = nullptr;
  // An input that will not open gives an empty value, as does a missing key.
  if (avformat_open_input(&format, path.toLocal8Bit().constData(), nullptr, nullptr) < 0) return {};
  const AVDictionaryEntry* entry = av_dict_get(format->metadata, key, nullptr, 0);
  QString value = entry ? QString::fromUtf8(entry->value) : QString();
  avformat_close_input(&format);
  return value;
}

// Each test starts from vbww_init and ends with vbww_free; tests also free mid-way before decoding
// what they wrote.
class EncoderTest : public ::testing::Test {
 protected:
  void SetUp() override { vbww_init(); }
  void TearDown() override { vbww_free(); }
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QTemporaryDir dir_;
};

// Each source is resampled to the options' rate and channels; a new open follows vbww_free.
TEST_F(EncoderTest, ToneEncodesAndDecodesBackWithItsLengthPitchAndTexts) {
  struct Case {
    WaveSpec source;
    int kbps, rate, channels;
  };
  // The first case encodes at the source's rate; the others convert 22050 mono up to 44100 stereo,
  // and 48000 24-bit stereo down to 32000 mono.
  const Case cases[] = {
      {{44100, 2, 16, 1, 2.0, 1000.0}, 128, 44100, 2},
      {{22050, 1, 16, 1, 1.5, 1000.0}, 128, 44100, 2},
      {{48000, 2, 24, 1, 1.0, 1000.0}, 64, 32000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source.rate);
    const QString wave = Write(QStringLiteral("tone.wav"), MakeWave(c.source));
    const QString asf = wave + QStringLiteral(".asf");
    VbwwInfoRecord info{};
    const VbwwEncodeOption option = Options(c.kbps, c.rate, c.channels);
    ASSERT_EQ(vbww_encodeOpen(wave.toLocal8Bit().constData(), asf.toLocal8Bit().constData(), &info,
                              &option),
              1);
    EXPECT_EQ(info.sampleRate, c.source.rate);
    EXPECT_EQ(info.channels, c.source.channels);
    EXPECT_EQ(info.bitsPerSample, c.source.bits);
    // The open reports the source's own format and length, e.g. 1.5 s gives 1500 ms.
    EXPECT_EQ(info.totalMs, static_cast<int32_t>(c.source.seconds * 1000));
    ASSERT_EQ(vbww_encodeStart(), 1);
    // A finished encode's last progress equals the whole length.
    EXPECT_EQ(WaitFinished(), info.totalMs);
    vbww_free();

    const qrv::test::ReferencePcm pcm = qrv::test::ReferenceDecode(asf);
    EXPECT_EQ(pcm.rate, c.rate);
    EXPECT_EQ(pcm.channels, c.channels);
    EXPECT_NEAR(static_cast<double>(pcm.Frames()) / c.rate, c.source.seconds, 0.1);
    EXPECT_NEAR(ToneHertz(pcm), 1000.0, 25.0);    // a missed rate change is 8 % or more
    EXPECT_NEAR(Peak(pcm.samples), 0.5f, 0.05f);  // the source's amplitude
    EXPECT_EQ(Tag(asf, "title"), QStringLiteral("クリップ"));
    EXPECT_EQ(Tag(asf, "artist"), QStringLiteral("制作者"));
    EXPECT_EQ(Tag(asf, "copyright"), QStringLiteral("著作権"));
    EXPECT_EQ(Tag(asf, "comment"), QStringLiteral("説明"));
  }
}

// A refused open leaves nothing on disk and the library ready for the next file.
TEST_F(EncoderTest, BadWaveOrOptionsAreRefusedCleanly) {
  const QString good = Write(QStringLiteral("good.wav"), MakeWave({}));
  const QString garbage = Write(QStringLiteral("garbage.wav"), QByteArray(3000, 'x'));
  QByteArray cut = MakeWave({});
  // Keeps only the first 44 bytes, the size of a plain PCM WAVE header, so the file holds a header
  // with no sound.
  cut.truncate(44);
  const QString empty = Write(QStringLiteral("empty.wav"), cut);
  const QString missing = dir_.filePath(QStringLiteral("missing.wav"));
  // Three bad inputs with good options, then a good input with a bit rate of 0, a rate of 96000 or
  // 6 channels.
  const struct {
    QString input;
    VbwwEncodeOption option;
  } cases[] = {{garbage, Options(128, 44100, 2)}, {empty, Options(128, 44100, 2)},
               {missing, Options(128, 44100, 2)}, {good, Options(0, 44100, 2)},
               {good, Options(128, 96000, 2)},    {good, Options(128, 44100, 6)}};
  const QString out = dir_.filePath(QStringLiteral("out.asf"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.toStdString());
    // Prefilled with 1s so the test can see a refused open reset totalMs to 0.
    VbwwInfoRecord info{1, 1, 1, 1};
    EXPECT_EQ(vbww_encodeOpen(c.input.toLocal8Bit().constData(), out.toLocal8Bit().constData(),
                              &info, &c.option),
              0);
    EXPECT_EQ(info.totalMs, 0);
    EXPECT_FALSE(QFile::exists(out));
    // After a refused open, start refuses too and the state reads 2.
    EXPECT_EQ(vbww_encodeStart(), 0);
    int32_t progress = 0;
    EXPECT_EQ(vbww_getEncodeState(&progress), 2);
  }
}

// Stopping mid-way closes a valid, shorter file.
TEST_F(EncoderTest, StopLeavesAValidShorterFile) {
  // A 60 s source, long enough that a stop straight after start lands mid-way.
  const QString wave = Write(QStringLiteral("long.wav"), MakeWave({44100, 2, 16, 1, 60.0, 1000.0}));
  const QString asf = wave + QStringLiteral(".asf");
  VbwwInfoRecord info{};
  const VbwwEncodeOption option = Options(128, 44100, 2);
  ASSERT_EQ(vbww_encodeOpen(wave.toLocal8Bit().constData(), asf.toLocal8Bit().constData(), &info,
                            &option),
            1);
  ASSERT_EQ(vbww_encodeStart(), 1);
  vbww_encodeStop();
  int32_t progress = -1;
  EXPECT_EQ(vbww_getEncodeState(&progress), 0);
  // The stop has already ended the encode (state 0) short of the 60000 ms total.
  EXPECT_LT(progress, info.totalMs);
  vbww_free();
  const qrv::test::ReferencePcm pcm = qrv::test::ReferenceDecode(asf);
  EXPECT_EQ(pcm.rate, 44100);
  // Fewer frames than the 60 × 44100 = 2646000 of the whole source, yet the file decodes at its
  // rate.
  EXPECT_LT(pcm.Frames(), 60u * 44100u);
}

}  // namespace
