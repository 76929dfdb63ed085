// Tests of the decoder library's file side: the information record, bad files, decode options,
// decoding to WAVE and the lyrics record.
#include <QDir>
#include <cmath>

#include "platform/text/CodePage.h"
#include "support/FileSizeLimit.h"
#include "support/id3/Id3v1Bytes.h"
#include "support/id3/Id3v2Bytes.h"
#include "support/media/MediaFixtures.h"
#include "support/vbmp3/Mpg123Reference.h"
#include "support/vbmp3/ReferenceDecode.h"
#include "support/vbmp3/Vbmp3Fixture.h"

namespace qrv::test {
namespace {

int32_t Int32At(const void* record, int offset) {
  int32_t v;
  std::memcpy(&v, static_cast<const char*>(record) + offset, 4);
  return v;
}

// Where the WAVE's samples first differ from `expected`; empty when they are equal sample for
// sample (and as many).
std::string FirstDifference(const WaveFile& w, const std::vector<int16_t>& expected) {
  if (!w.valid) return "not a valid WAVE";
  const auto* pcm = reinterpret_cast<const int16_t*>(w.data.constData());
  const size_t count = static_cast<size_t>(w.data.size()) / 2;
  const size_t rate = static_cast<size_t>(w.rate * w.channels);
  for (size_t i = 0; i < std::min(count, expected.size()); ++i) {
    if (pcm[i] != expected[i])
      return "sample " + std::to_string(i) + " (" + std::to_string(double(i) / rate) +
             " s): " + std::to_string(pcm[i]) + " instead of " + std::to_string(expected[i]);
  }
  if (count != expected.size())
    return std::to_string(count) + " samples instead of " + std::to_string(expected.size());
  return {};
}

struct OpenCase {
  const char* file;
  int seconds;
  const char* title;
  const char* artist;
};

TEST_F(Vbmp3Test, OpenFillsTheInformationRecord) {
  const OpenCase cases[] = {
      {"tone_tags.mp3", 3, "Tone Title", "Tone Artist"},  // CBR, ID3v2 and ID3v1
      {"vbr_xing.mp3", 4, "", ""},                        // VBR with a Xing header
      {"vbr_plain.mp3", 4, "", ""},                       // VBR without one: frames counted
      {"silence.mp3", 2, "", ""},
      {"layer2.mp2", 2, "", ""},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.file);
    Vbmp3InfoRecord info;
    std::memset(&info, 0x55, sizeof info);
    ASSERT_EQ(vbmp3_open(Mp3Fixture(c.file).constData(), &info), 1);
    EXPECT_EQ(Int32At(&info, 268), c.seconds);
    EXPECT_STREQ(info.title, c.title);
    EXPECT_STREQ(info.artist, c.artist);
    EXPECT_EQ(Int32At(&info, 256), 44100);
    EXPECT_EQ(Int32At(&info, 260), 2);
  }
}

QByteArray Id3v1(const QByteArray& title, const QByteArray& artist) {
  return id3v1::Record({.title = title, .artist = artist});
}

QByteArray TextTag(int major, id3v2::Encoding encoding, const QString& title) {
  using namespace id3v2;
  return Tag(major, Frame(major, TitleId(major), TextBody(encoding, {title})));
}

// ID3v2 texts are decoded by their declared encoding and reach the record in code page 932;
// a character it lacks gets a stand-in and never cuts the rest; ID3v1 fields are taken as
// their bytes, for a text the ID3v2 tag lacks too.
TEST_F(Vbmp3Test, TagTextsReachTheRecordAsCodePage932) {
  using namespace id3v2;
  QFile src(QString::fromLocal8Bit(Mp3Fixture("silence.mp3")));
  ASSERT_TRUE(src.open(QIODevice::ReadOnly));
  const QByteArray audio = src.readAll();
  auto cp932 = [](const QString& t) { return *text::ToCp932(t); };
  const QByteArray spring = cp932(QStringLiteral("春の歌"));
  const QString kana(64, QChar(u'あ'));  // 128 bytes in code page 932
  const struct {
    const char* name;
    QByteArray bytes;
    QByteArray title;
    QByteArray artist;
  } cases[] = {
      {"v1.mp3", audio + Id3v1(spring, "Artist"), spring, "Artist"},
      // code page 932 under the Latin-1 label, as older Japanese taggers wrote it
      {"v2legacy.mp3", TextTag(3, kLatin1, QString::fromLatin1(spring)) + audio, spring, ""},
      {"v2latin.mp3", TextTag(3, kLatin1, "V2 Title é") + audio, "V2 Title e", ""},
      {"v2utf16.mp3", TextTag(3, kUtf16, "V2 Title é") + audio + Id3v1("Old", "Artist"),
       "V2 Title e", "Artist"},
      {"v22utf16.mp3", TextTag(2, kUtf16, "夏の歌 é") + audio, cp932("夏の歌 e"), ""},
      {"v24utf16be.mp3", TextTag(4, kUtf16Be, "夏の歌") + audio, cp932("夏の歌"), ""},
      {"v24utf8.mp3", TextTag(4, kUtf8, "夏の歌 é") + audio, cp932("夏の歌 e"), ""},
      {"v2long.mp3", TextTag(4, kUtf8, kana) + audio, cp932(kana.first(63)), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = temp(c.name);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.bytes);
    out.close();
    Vbmp3InfoRecord info{};
    ASSERT_EQ(vbmp3_open(QFile::encodeName(path).constData(), &info), 1);
    EXPECT_EQ(QByteArray(info.title), c.title);
    EXPECT_EQ(QByteArray(info.artist), c.artist);
    EXPECT_EQ(info.totalSeconds, 2);
  }
}

TEST_F(Vbmp3Test, BadFilesOpenWithLengthZeroAndNeverPlay) {
  QFile good(QString::fromLocal8Bit(Mp3Fixture("tone_tags.mp3")));
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray mp3 = good.readAll();
  QByteArray noise(20000, '\0');
  for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty.mp3", {}},
      {"text.mp3", "This is not an MPEG audio file.\r\n"},
      {"noise.mp3", noise},
      {"header-only.mp3", mp3.left(200)},
      // a damaged header claiming 520 MHz: refused at once instead of converted for seconds
      {"fast.wav",
       mci::test::MakeWave({.rate = 520101696, .channels = 1, .bits = 8, .seconds = 0.00002})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = temp(c.name);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    Vbmp3InfoRecord info;
    std::memset(&info, 0x55, sizeof info);
    EXPECT_EQ(vbmp3_open(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.totalSeconds, 0);
    vbmp3_play();
    EXPECT_EQ(vbmp3_getState(nullptr), 0);
    EXPECT_EQ(vbmp3_decodeWave(QFile::encodeName(temp("x.wav")).constData()), 0);
  }
  Vbmp3InfoRecord info{};
  EXPECT_EQ(vbmp3_open("/nonexistent/file.mp3", &info), 0);
  EXPECT_EQ(vbmp3_open(nullptr, &info), 0);
}

// A name is always a local file: one that reads like another protocol ("concat:" would join two
// other files) opens the file of exactly that name.
TEST_F(Vbmp3Test, NamesThatLookLikeProtocolsOpenTheLocalFile) {
  const struct {
    const char* source;
    const char* name;
  } files[] = {{"tone_tags.mp3", "a.mp3"},  // 3 s
               {"silence.mp3", "b.mp3"},    // 2 s
               {"vbr_xing.mp3", "concat:a.mp3|b.mp3"}};
  for (const auto& f : files)
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(Mp3Fixture(f.source)), temp(f.name)));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  Vbmp3InfoRecord info{};
  const int opened = vbmp3_open("concat:a.mp3|b.mp3", &info);
  QDir::setCurrent(before);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(info.totalSeconds, 4);  // the 4-second file itself, not 3 + 2 seconds joined
}

TEST_F(Vbmp3Test, TruncatedFilePlaysWhatItHasAndEnds) {
  QFile good(QString::fromLocal8Bit(Mp3Fixture("vbr_xing.mp3")));
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QString path = temp("cut.mp3");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(good.readAll().left(9000));
  f.close();
  UseDisk();
  Vbmp3InfoRecord info{};
  ASSERT_EQ(vbmp3_open(QFile::encodeName(path).constData(), &info), 1);
  vbmp3_play();
  WaitState(0);
}

TEST_F(Vbmp3Test, DecodeOptionsAreCheckedAndRefusalsKeepThePrevious) {
  const Vbmp3DecodeOption refused[] = {{3, 0, 24000}, {-1, 0, 24000}, {0, 2, 24000}, {0, 0, 0}};
  for (const auto& o : refused) EXPECT_EQ(vbmp3_setDecodeOption(&o), 0);
  EXPECT_EQ(vbmp3_setDecodeOption(nullptr), 0);
  const Vbmp3DecodeOption normal{0, 0, 24000};
  EXPECT_EQ(vbmp3_setDecodeOption(&normal), 1);
}

struct WaveCase {
  Vbmp3DecodeOption option;
  int rate;
  int channels;
};

TEST_F(Vbmp3Test, DecodeWaveWritesTheFileAtTheOptionsRateAndChannels) {
  const ReferencePcm ref = ReferenceDecode(QString::fromLocal8Bit(Mp3Fixture("tone_tags.mp3")));
  const WaveCase cases[] = {
      {{0, 0, 24000}, 44100, 2},
      {{1, 1, 24000}, 22050, 1},
      {{2, 0, 24000}, 11025, 2},
      {{0, 1, 8000}, 16000, 1},  // the frequency limit caps the rate at twice itself
  };
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.rate);
    ASSERT_EQ(vbmp3_setDecodeOption(&c.option), 1);
    OpenFixture("tone_tags.mp3");
    const QString out = temp("tone.wav");
    ASSERT_EQ(vbmp3_decodeWave(QFile::encodeName(out).constData()) & 0xFFFF, 1);
    int32_t position = 0;
    WaitState(0);
    vbmp3_getState(&position);
    const WaveFile w = ReadWave(out);
    ASSERT_TRUE(w.valid);
    EXPECT_EQ(w.rate, c.rate);
    EXPECT_EQ(w.channels, c.channels);
    EXPECT_EQ(w.bits, 16);
    const double seconds = double(w.dataBytes) / (w.rate * w.channels * 2);
    EXPECT_NEAR(seconds, double(ref.Frames()) / ref.rate, 0.01);
    if (c.rate == 44100) {
      EXPECT_EQ(w.dataBytes, ref.Frames() * 4) << "every decoded frame, no more";
      const auto* pcm = reinterpret_cast<const int16_t*>(w.data.constData());
      for (size_t i = 0; i < ref.samples.size(); i += 997)
        EXPECT_NEAR(pcm[i] / 32768.0, ref.samples[i], 1.0 / 16384) << i;
    }
    vbmp3_stop();
    vbmp3_close();
  }
}

// Writes a 16-bit WAVE file of `frames` frames whose samples are a known pattern.
QByteArray PatternWave(int rate, int channels, int frames) {
  QByteArray data;
  for (int i = 0; i < frames * channels; ++i) {
    const auto v = static_cast<int16_t>((i * 37) % 60000 - 30000);
    data += char(v & 0xFF);
    data += char((v >> 8) & 0xFF);
  }
  auto le32 = [](uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
  auto le16 = [](uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
  return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(channels) +
         le32(rate) + le32(rate * channels * 2) + le16(channels * 2) + le16(16) + "data" +
         le32(data.size()) + data;
}

TEST_F(Vbmp3Test, LongFilesDecodeExactlyToTheEnd) {
  QRV_NEED_TOOL("mpg123");
  // A WAVE file given to the library (as "MP3 mode" does) comes back byte for byte.
  const QByteArray wave = PatternWave(8000, 1, 8000 * 25 + 123);
  const QString in = temp("long.wav");
  QFile f(in);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(wave);
  f.close();
  const Vbmp3DecodeOption mono{0, 1, 24000};
  ASSERT_EQ(vbmp3_setDecodeOption(&mono), 1);
  Vbmp3InfoRecord info{};
  ASSERT_EQ(vbmp3_open(QFile::encodeName(in).constData(), &info), 1);
  EXPECT_EQ(info.totalSeconds, 25);
  const QString out = temp("long.out.wav");
  ASSERT_EQ(vbmp3_decodeWave(QFile::encodeName(out).constData()), 1);
  WaitState(0);
  QFile o(out);
  ASSERT_TRUE(o.open(QIODevice::ReadOnly));
  EXPECT_TRUE(o.readAll() == wave);

  // An MP3 stream of 24 s (six copies of a 4 s file without a Xing header, so its frames are
  // counted) decodes to the reference.
  QFile src(QString::fromLocal8Bit(Mp3Fixture("vbr_plain.mp3")));
  ASSERT_TRUE(src.open(QIODevice::ReadOnly));
  const QByteArray one = src.readAll();
  const QString mp3 = temp("long.mp3");
  QFile m(mp3);
  ASSERT_TRUE(m.open(QIODevice::WriteOnly));
  for (int i = 0; i < 6; ++i) m.write(one);
  m.close();
  const Vbmp3DecodeOption stereo{0, 0, 24000};
  ASSERT_EQ(vbmp3_setDecodeOption(&stereo), 1);
  ASSERT_EQ(vbmp3_open(QFile::encodeName(mp3).constData(), &info), 1);
  EXPECT_EQ(info.totalSeconds, 24);
  ASSERT_EQ(vbmp3_decodeWave(QFile::encodeName(out).constData()), 1);
  WaitState(0);
  EXPECT_EQ(FirstDifference(ReadWave(out), Mpg123Decode16(mp3).samples), "");
}

// A frame of a low bit rate file takes its data from many frames before it (the bit
// reservoir), up to seconds of them at 8 kbit/s: the decode equals the reference, sample for
// sample.
TEST_F(Vbmp3Test, LowBitRateFilesDecodeEqualToTheReference) {
  QRV_NEED_TOOL("mpg123");
  const struct {
    int rate;
    int channels;
    int bitRate;
  } cases[] = {
      {16000, 2, 8000}, {16000, 1, 8000}, {24000, 2, 8000}, {11025, 1, 8000}, {44100, 2, 32000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bitRate);
    mci::test::ToneSpec spec;
    spec.seconds = 24.0;  // long enough for two halves
    spec.rate = c.rate;
    spec.channels = c.channels;
    spec.bitRate = c.bitRate;
    const QString mp3 = temp("low.mp3");
    ASSERT_TRUE(mci::test::WriteTone(mp3, spec));
    ASSERT_EQ(vbmp3_open(QFile::encodeName(mp3).constData(), nullptr), 1);
    const QString out = temp("low.wav");
    ASSERT_EQ(vbmp3_decodeWave(QFile::encodeName(out).constData()), 1);
    WaitState(0);
    EXPECT_EQ(FirstDifference(ReadWave(out), Mpg123Decode16(mp3).samples), "");
    vbmp3_close();
  }
}

// A decode whose file cannot be written to its end (as on a full disk) leaves no file and is
// reported as failed until the next command, on one thread and on two.
TEST_F(Vbmp3Test, DecodeWaveThatCannotBeWrittenIsReportedAndLeavesNoFile) {
  QRV_NEED_TOOL("mpg123");
  for (const double seconds : {3.0, 24.0}) {
    SCOPED_TRACE(seconds);
    mci::test::ToneSpec spec;
    spec.seconds = seconds;
    const QString mp3 = temp("tone.mp3");
    ASSERT_TRUE(mci::test::WriteTone(mp3, spec));
    ASSERT_EQ(vbmp3_open(QFile::encodeName(mp3).constData(), nullptr), 1);
    const QString out = temp("tone.wav");
    {
      const FileSizeLimit full(64 * 1024);  // a tenth of the 3 s file
      ASSERT_EQ(vbmp3_decodeWave(QFile::encodeName(out).constData()), 1);
      EXPECT_EQ(WaitState(0), VBMP3_DECODE_FAILED);
    }
    EXPECT_FALSE(QFile::exists(out));
    int32_t position = 0;
    EXPECT_EQ(vbmp3_getState(&position), 0);
    EXPECT_EQ(position, VBMP3_DECODE_FAILED) << "the report stays until the next command";
    vbmp3_stop();
    vbmp3_getState(&position);
    EXPECT_EQ(position, 0);

    ASSERT_EQ(vbmp3_decodeWave(QFile::encodeName(out).constData()), 1);
    EXPECT_GE(WaitState(0), 0) << "room again: the decode completes";
    EXPECT_EQ(FirstDifference(ReadWave(out), Mpg123Decode16(mp3).samples), "");
    vbmp3_close();
  }
}

TEST_F(Vbmp3Test, StopDuringDecodeWaveLeavesAValidPartialFile) {
  OpenFixture("vbr_xing.mp3");
  const QString out = temp("part.wav");
  ASSERT_EQ(vbmp3_decodeWave(QFile::encodeName(out).constData()), 1);
  vbmp3_stop();
  EXPECT_EQ(vbmp3_getState(nullptr), 0);
  const WaveFile w = ReadWave(out);
  EXPECT_TRUE(w.valid);
  EXPECT_LE(w.dataBytes, 4u * 44100 * 5);
  EXPECT_EQ(vbmp3_decodeWave("/nonexistent/folder/out.wav"), 0) << "unwritable output";
}

TEST_F(Vbmp3Test, LyricsRecordHoldsTheLinesAroundThePosition) {
  Vbmp3LyricsRecord record{};
  EXPECT_EQ(vbmp3_getLyrics(&record), 0) << "no lyrics loaded";
  OpenFixture("vbr_xing.mp3");
  EXPECT_EQ(vbmp3_setLyricsFile(QFile::encodeName(temp("missing.txt")).constData()) & 0xFFFF, 0);
  const QString path = temp("song.txt");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text::ToCp932Lossy(
      QStringLiteral("Title line\r\n[00:00]one\r\n[00:01]two\r\n[00:02]三\r\n[00:03]four\r\n"
                     "[00:04]five\r\n")));
  f.close();
  ASSERT_NE(vbmp3_setLyricsFile(QFile::encodeName(path).constData()) & 0xFFFF, 0);
  vbmp3_seek(2);
  ASSERT_NE(vbmp3_getLyrics(&record) & 0xFFFF, 0);
  const char* raw = reinterpret_cast<const char*>(&record);
  EXPECT_NE(Int32At(raw, 0), 0);
  EXPECT_EQ(QByteArray(raw + 260), text::ToCp932Lossy(QStringLiteral("三"))) << "current";
  EXPECT_STREQ(raw + 388, "two");   // line -1
  EXPECT_STREQ(raw + 516, "one");   // line -2
  EXPECT_STREQ(raw + 132, "four");  // line +1
  EXPECT_STREQ(raw + 4, "five");    // line +2
  vbmp3_close();
  EXPECT_EQ(vbmp3_getLyrics(&record), 0) << "closing the file drops its lyrics";
}

TEST_F(Vbmp3Test, VersionAndCallsBeforeInit) {
  EXPECT_EQ(vbmp3_getVersion(), 164);
  vbmp3_free();
  Vbmp3InfoRecord info{};
  EXPECT_EQ(vbmp3_open(Mp3Fixture("silence.mp3").constData(), &info), 0);
  int32_t wave[256];
  vbmp3_getWave(wave, wave);
  EXPECT_EQ(vbmp3_getState(nullptr), 0);
  vbmp3_init();
  vbmp3_init();  // twice is harmless
  EXPECT_EQ(vbmp3_open(Mp3Fixture("silence.mp3").constData(), &info), 1);
}

}  // namespace
}  // namespace qrv::test
