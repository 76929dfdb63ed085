// Tests of the cdaudio device over CUE images made here: one WAVE file, one raw file, and one
// WAVE file per track. Every track's sound is marked so that the output tells which track and
// which of its samples played: the right channel holds a level of its own per track (and another
// for the pregap before track 2), the left channel a ramp that starts at 0 on the track's first
// sample and rises by kRampStep a sample.
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

#include "platform/mci/Mci.h"
#include "platform/mci/MciQuote.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"

namespace qrv::mci {
namespace {

constexpr int kFramesPerSector = 588;
constexpr int kRampStep = 8;
constexpr int kRampFrames = 4000;  // the ramp starts again after this many samples
constexpr int kGapLevel = -4000;   // the pregap before track 2
constexpr int kTrackSectors[] = {150, 150, 75};
constexpr int kGapSectors = 30;

int TrackLevel(int track) { return 4000 * track; }

void Put16(QByteArray* out, int value) {
  out->append(static_cast<char>(value & 0xFF));
  out->append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray* out, quint32 value) {
  Put16(out, static_cast<int>(value & 0xFFFF));
  Put16(out, static_cast<int>(value >> 16));
}

// `sectors` of CD audio: the ramp on the left, `level` on the right.
QByteArray MarkedAudio(int sectors, int level) {
  QByteArray pcm;
  for (int n = 0; n < sectors * kFramesPerSector; ++n) {
    Put16(&pcm, n % kRampFrames * kRampStep);
    Put16(&pcm, level);
  }
  return pcm;
}

// CD audio in a WAVE file (16-bit stereo at 44.1 kHz).
QByteArray Wave(const QByteArray& pcm) {
  QByteArray wave("RIFF");
  Put32(&wave, static_cast<quint32>(36 + pcm.size()));
  wave.append("WAVEfmt ");
  Put32(&wave, 16);
  Put16(&wave, 1);
  Put16(&wave, 2);
  Put32(&wave, 44100);
  Put32(&wave, 44100 * 4);
  Put16(&wave, 4);
  Put16(&wave, 16);
  wave.append("data");
  Put32(&wave, static_cast<quint32>(pcm.size()));
  return wave + pcm;
}

QByteArray Track(int track) { return MarkedAudio(kTrackSectors[track - 1], TrackLevel(track)); }
QByteArray Gap() { return MarkedAudio(kGapSectors, kGapLevel); }

// The whole disc in one file: track 1, the pregap, track 2, track 3.
QByteArray OneFileSheet(const char* file, const char* type) {
  return QByteArray("TITLE \"Marks\"\r\nFILE \"") + file + "\" " + type +
         "\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n"
         "  TRACK 02 AUDIO\r\n    TITLE \"Second\"\r\n    INDEX 00 00:02:00\r\n"
         "    INDEX 01 00:02:30\r\n  TRACK 03 AUDIO\r\n    INDEX 01 00:04:30\r\n";
}

class CueImageTest : public test::DeviceTest {
 protected:
  // Writes the three images and returns their sheets: one WAVE, one raw, one WAVE per track.
  struct Sheets {
    QString oneWave, oneBinary, threeFiles;
  };
  Sheets WriteImages() {
    const QByteArray disc = Track(1) + Gap() + Track(2) + Track(3);
    Write("disc.wav", Wave(disc));
    Write("disc.raw", disc);
    Write("01.wav", Wave(Track(1)));
    Write("02.wav", Wave(Gap() + Track(2)));
    Write("03.wav", Wave(Track(3)));
    return {Write("wave.cue", OneFileSheet("disc.wav", "WAVE")),
            Write("binary.cue", OneFileSheet("DISC.RAW", "BINARY")),
            Write("three.cue",
                  "FILE \"01.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"
                  "FILE \"02.wav\" WAVE\n TRACK 02 AUDIO\n  INDEX 00 00:00:00\n"
                  "  INDEX 01 00:00:30\nFILE \"03.wav\" WAVE\n TRACK 03 AUDIO\n"
                  "  INDEX 01 00:00:00\n")};
  }

  static void Open(const QString& sheet) {
    Send("open cdaudio!" + QuoteName(sheet) + " alias cdaudio");
    Send("set cdaudio time format tmsf");
  }
  static bool Stopped() { return Send("status cdaudio mode") == "stopped"; }

  // Plays `command`, waits for its end and returns the output's frames (stereo).
  std::vector<float> PlayToEnd(const QString& command) {
    Send(command);
    EXPECT_TRUE(WaitFor([] { return Stopped(); }, 20000));
    return StopAndReadOutput();
  }

  // Checks that the sound starts on the track's sample `first` and holds the track's level
  // (the output is silent until the device starts).
  void ExpectTrackFrom(const std::vector<float>& out, int track, int first) {
    ASSERT_EQ(Format().channels, 2);
    const double ratio = 44100.0 / Format().sampleRate;
    size_t start = 0;
    while (start < out.size() / 2 && out[2 * start] == 0.0f && out[2 * start + 1] == 0.0f) ++start;
    ASSERT_GT(out.size() / 2, start + 2000);
    for (size_t m = 32; m < 2000; ++m) {  // past the converter's first few samples
      SCOPED_TRACE(m);
      const double sample = first + static_cast<double>(m) * ratio;
      if (std::fmod(sample, kRampFrames) > kRampFrames - 8) continue;  // the ramp's restart
      const double ramp = std::fmod(sample, kRampFrames) * kRampStep / 32768.0;
      const size_t at = 2 * (start + m);
      ASSERT_NEAR(out[at], ramp, 3.0 * kRampStep / 32768.0) << "the left ramp";
      ASSERT_NEAR(out[at + 1], TrackLevel(track) / 32768.0, 0.01) << "the right level";
    }
  }
};

// Each image plays track 2 from its first sample to the start of track 3: never the pregap
// before it, never a sample of track 1 or 3.
TEST_F(CueImageTest, EachImagePlaysTrackTwoFromItsFirstSample) {
  const Sheets sheets = WriteImages();
  const struct {
    QString sheet;
    const char* firstLength;  // track 1 holds the pregap after it when both share a file
  } cases[] = {{sheets.oneWave, "00:02:30"},
               {sheets.oneBinary, "00:02:30"},
               {sheets.threeFiles, "00:02:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet.toStdString());
    SetUp();  // a fresh output file for each image
    Open(c.sheet);
    EXPECT_EQ(Send("status cdaudio number of tracks"), "3");
    EXPECT_EQ(Send("status cdaudio length track 1"), c.firstLength);
    EXPECT_EQ(Send("status cdaudio length track 2"), "00:02:00");
    EXPECT_EQ(Send("status cdaudio length track 3"), "00:01:00");
    const std::vector<float> out = PlayToEnd("play cdaudio from 2 to 3");
    ExpectTrackFrom(out, 2, 0);
    const float right = TrackLevel(2) / 32768.0f;
    size_t marked = 0;
    for (size_t i = 1; i < out.size(); i += 2) marked += std::fabs(out[i] - right) < 0.01f;
    EXPECT_NEAR(static_cast<double>(marked) / Format().sampleRate, 2.0, 0.01)
        << "the whole track and nothing else";
    TearDown();
  }
}

// A start inside a track, the way across files, the last track to the end of the disc.
TEST_F(CueImageTest, SeeksInsideTracksAndPlaysAcrossFilesToTheEnd) {
  const Sheets sheets = WriteImages();
  Open(sheets.threeFiles);
  ExpectTrackFrom(PlayToEnd("play cdaudio from 2:0:1:10 to 3"), 2, (75 + 10) * kFramesPerSector);
  EXPECT_EQ(Send("status cdaudio position"), "03:00:00:00");

  SetUp();
  Open(sheets.threeFiles);
  Send("play cdaudio from 1:0:1:74");  // the last sector of track 1, then on to the end
  EXPECT_TRUE(WaitFor([] { return Stopped(); }, 20000));
  EXPECT_EQ(Send("status cdaudio position"), "03:00:01:00");
  const std::vector<float> out = StopAndReadOutput();
  // the levels in the order they sound: track 1, the pregap, track 2, track 3
  std::vector<int> order;
  for (size_t i = 1; i < out.size(); i += 2) {
    const int level = static_cast<int>(std::lround(out[i] * 32768.0 / 4000.0)) * 4000;
    if (level == 0 || std::fabs(out[i] * 32768.0f - static_cast<float>(level)) > 50.0f) continue;
    if (order.empty() || order.back() != level) order.push_back(level);
  }
  EXPECT_EQ(order, (std::vector<int>{TrackLevel(1), kGapLevel, TrackLevel(2), TrackLevel(3)}));
}

// A raw image whose data track has 2048-byte sectors: the audio after it is found by the bytes
// the data track really takes, in either byte order.
TEST_F(CueImageTest, FindsAudioAfterADataTrackOfShortSectors) {
  const int dataSectors = 100;
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian);
    SetUp();
    QByteArray audio = Track(2);
    if (bigEndian)
      for (qsizetype b = 0; b + 1 < audio.size(); b += 2) std::swap(audio[b], audio[b + 1]);
    Write("mixed.img", QByteArray(dataSectors * 2048, '\x55') + audio);
    Open(Write("mixed.cue", QByteArray("FILE \"mixed.img\" ") +
                                (bigEndian ? "MOTOROLA" : "BINARY") +
                                "\nTRACK 01 MODE1/2048\nINDEX 01 00:00:00\n"
                                "TRACK 02 AUDIO\nINDEX 01 00:01:25\n"));  // sector 100
    EXPECT_EQ(Send("status cdaudio type track 1"), "other");
    EXPECT_EQ(Send("status cdaudio length track 2"), "00:02:00");
    ExpectTrackFrom(PlayToEnd("play cdaudio from 2"), 2, 0);
    TearDown();
  }
}

// A WAVE file in another format than CD audio is converted: 22.05 kHz mono 8-bit here.
TEST_F(CueImageTest, ConvertsWaveFilesOfOtherFormats) {
  test::WaveSpec spec;
  spec.rate = 22050;
  spec.channels = 1;
  spec.bits = 8;
  spec.seconds = 1.0;
  spec.hertz = 440.0;
  Write("low.wav", test::MakeWave(spec));
  Open(Write("low.cue", "FILE \"low.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"));
  EXPECT_EQ(Send("status cdaudio length track 1"), "00:01:00");
  const std::vector<float> out = PlayToEnd("play cdaudio from 1");
  EXPECT_GT(test::Peak(out), 0.1f);
  EXPECT_NEAR(test::DominantHertz(out, Format().channels, Format().sampleRate), 440.0, 25.0);
}

// Images whose files cannot be used are refused with the reason, never half opened.
TEST_F(CueImageTest, RefusesImagesItCannotRead) {
  Write("text.wav", "this is no sound");
  Write("short.wav", Wave(Track(3)));
  const QString sheets[] = {
      Write("text.cue", "FILE \"text.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"),
      Write("past.cue",
            "FILE \"short.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
            "TRACK 02 AUDIO\nINDEX 01 00:05:00\n"),  // starts past the file's end
      Write("none.cue", "FILE \"gone.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"),
  };
  for (const QString& sheet : sheets) {
    SCOPED_TRACE(sheet.toStdString());
    EXPECT_EQ(mciSendString("open cdaudio!" + QuoteName(sheet) + " alias bad"), kInvalidFile);
    EXPECT_EQ(mciSendString("status bad mode"), kInvalidDeviceName);
  }
  EXPECT_EQ(mciSendString("open cdaudio!" + QuoteName(Path("absent.cue")) + " alias bad"),
            kFileNotFound);
}

}  // namespace
}  // namespace qrv::mci
