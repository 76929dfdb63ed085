// Tests of the media player control: what it opens and refuses, length, position and play
// states through play, pause, stop and the end, pictures drawn into the widget, its version.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "platform/mediaplayer/MediaPlayer.h"
#include "platform/mediaplayer/MidiEngine.h"
#include "platform/mediaplayer/PlayerVersion.h"
#include "platform/profile/Registry.h"
#include "support/TestPaths.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"
#include "support/media/PictureCheck.h"

namespace qrv::mediaplayer {
namespace {

QString Fixture(const char* name) { return QStringLiteral(QRV_TEST_DATA "/wmp/") + name; }

// A Sun audio file: a well-formed container, though not one the control plays.
QByteArray SunAudio() {
  QByteArray bytes(".snd", 4);
  for (const quint32 field : {24u, 16000u, 3u, 8000u, 1u}) {  // offset, size, 16-bit, rate, mono
    for (int shift = 24; shift >= 0; shift -= 8) bytes.append(static_cast<char>(field >> shift));
  }
  bytes.append(16000, '\x10');
  return bytes;
}

class MediaPlayerTest : public mci::test::DeviceTest {
 protected:
  // Opens `path` and expects the control to hold it, stopped at the start.
  void Open(const QString& path) {
    control_.SetFileName(path);
    ASSERT_EQ(control_.PlayState(), kStopped) << path.toStdString();
    ASSERT_EQ(control_.CurrentPosition(), 0.0);
  }
  bool WaitForState(int state) {
    return WaitFor([&] { return control_.PlayState() == state; });
  }
  bool WaitForPosition(double seconds) {
    return WaitFor([&] { return control_.CurrentPosition() >= seconds; });
  }

  MediaPlayer control_;
};

struct Medium {
  const char* name;
  double seconds;  // length as the container states it
  QSize video;     // natural picture size; empty for sound only
};

TEST_F(MediaPlayerTest, OpensEveryKindWithItsLengthAndPictureSize) {
  const QString wave = Write("chime.wav", mci::test::MakeWave({.seconds = 1.25}));
  const QString fast =
      Write("fast.wav", mci::test::MakeWave({.rate = 768000, .channels = 1, .seconds = 0.5}));
  const QString midi = Write("tune.mid", mci::test::MakeTempoChangeMidi());
  const QString avi = Path("clip.avi");
  ASSERT_TRUE(mci::test::WriteAvi(avi, 12, true));
  const std::vector<std::pair<QString, Medium>> cases = {
      {Fixture("tone.wma"), {"WMA", 3.018, {}}},
      {Fixture("titled.asf"), {"ASF", 2.042, {}}},
      {Fixture("clip.mpg"), {"MPEG-1 program stream", 2.015, {160, 120}}},
      {Fixture("clip2.mpg"), {"MPEG-2 program stream", 1.08, {96, 72}}},
      {Fixture("clip.mov"), {"QuickTime", 1.6, {96, 72}}},
      {Fixture("tone.mp2"), {"MPEG audio layer II", 1.512, {}}},
      {wave, {"WAVE", 1.25, {}}},
      {fast, {"WAVE at the highest sample rate played", 0.5, {}}},
      {avi, {"AVI", 1.2, {64, 48}}},
      {midi, {"MIDI", mci::test::kTempoMidiLengthMs / 1000.0, {}}},
  };
  for (const auto& [path, medium] : cases) {
    SCOPED_TRACE(medium.name);
    control_.resize(239, 179);
    Open(path);
    EXPECT_EQ(control_.FileName(), path);
    EXPECT_NEAR(control_.Duration(), medium.seconds, 0.002);
    // A video sizes the control to its pictures; sound leaves the size alone.
    EXPECT_EQ(control_.size(), medium.video.isEmpty() ? QSize(239, 179) : medium.video);
  }
}

// The sound formats, encoded here: each opens with the length of its sound, pauses, moves while
// paused and plays to its end from there. Musepack and Monkey's Audio have no encoder in the
// media library, so only files the control refuses stand for them (below).
TEST_F(MediaPlayerTest, PlaysTheSoundFormatsWithTheLengthOfTheirSound) {
  const struct {
    const char* name;
    const char* muxer;
    const char* encoder;
    int rate;
    double seconds;  // what the control must report, of 2.5 s encoded
    double slack;
  } cases[] = {
      {"tone.flac", "flac", "flac", 44100, 2.5, 0.002},
      {"tone.ogg", "ogg", "libvorbis", 44100, 2.5, 0.002},
      {"tone.oga", "ogg", "flac", 44100, 2.5, 0.002},
      {"tone.opus", "opus", "libopus", 48000, 2.5065, 0.002},  // with the encoder's lead-in
      {"tone.m4a", "ipod", "aac", 44100, 2.5, 0.002},
      {"alac.m4a", "ipod", "alac", 44100, 2.5, 0.002},
      {"tone.wv", "wv", "wavpack", 44100, 2.5, 0.002},
      {"tone.mka", "matroska", "libvorbis", 44100, 2.5, 0.01},  // whole milliseconds, blocks
      {"tone.aac", "adts", "aac", 44100, 2.531, 0.002},         // 109 whole frames with the lead-in
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mci::test::ToneSpec spec;
    spec.muxer = c.muxer;
    spec.encoder = c.encoder;
    spec.rate = c.rate;
    spec.seconds = 2.5;
    const QString path = Path(QString::fromLatin1(c.name));
    ASSERT_TRUE(mci::test::WriteTone(path, spec));
    Open(path);
    EXPECT_NEAR(control_.Duration(), c.seconds, c.slack);
    control_.Play();
    ASSERT_TRUE(WaitForPosition(0.1));
    control_.Pause();
    EXPECT_EQ(control_.PlayState(), kPaused);
    control_.SetCurrentPosition(2.0);
    EXPECT_EQ(control_.PlayState(), kPaused);
    EXPECT_DOUBLE_EQ(control_.CurrentPosition(), 2.0);
    control_.Play();
    ASSERT_TRUE(WaitForState(kStopped));
    EXPECT_NEAR(control_.CurrentPosition(), control_.Duration(), 0.001);
  }
}

// Raw AAC states no length, and its first frames (silence) promise a longer one than the file
// plays: the control reads the file through once and gives the length of its sound.
TEST_F(MediaPlayerTest, RawAacHasTheLengthOfItsSoundNotTheBitRateGuess) {
  Open(QStringLiteral(QRV_TEST_DATA "/sound/quiet-start.aac"));
  EXPECT_NEAR(control_.Duration(), 2.554, 0.002);
  control_.SetCurrentPosition(2.2);
  control_.Play();
  ASSERT_TRUE(WaitForState(kStopped));
  EXPECT_NEAR(control_.CurrentPosition(), 2.554, 0.002);
}

TEST_F(MediaPlayerTest, SoundFormatsItCannotDecodeLeaveItClosed) {
  const std::vector<std::pair<QString, const char*>> cases = {
      {Write("noise.flac", QByteArray(8192, '\x5a')), "noise named FLAC"},
      {Write("fake.ape", QByteArray("MAC \x96\x0f\0\0", 8) + QByteArray(64, '\0')),
       "a Monkey's Audio header and nothing else"},
      {Write("fake.mpc", QByteArray("MPCK") + QByteArray(64, '\x7f')), "a Musepack mark alone"},
      {Write("text.opus", "OggS is not enough\r\n"), "text"},
  };
  for (const auto& [path, what] : cases) {
    SCOPED_TRACE(what);
    control_.SetFileName(path);
    EXPECT_EQ(control_.PlayState(), kClosed);
    EXPECT_EQ(control_.Duration(), 0.0);
  }
}

TEST_F(MediaPlayerTest, GivesTheTitleTagOfAnAsfFile) {
  Open(Fixture("titled.asf"));
  EXPECT_EQ(control_.Information().title, QStringLiteral("テスト曲・ASF"));
  Open(Fixture("tone.wma"));
  EXPECT_TRUE(control_.Information().title.isEmpty());
}

TEST_F(MediaPlayerTest, FilesItCannotOpenLeaveItClosedWithLengthZero) {
  const std::vector<std::pair<QString, const char*>> cases = {
      {Path("missing.wma"), "missing"},
      {Write("empty.wma", {}), "empty"},
      {Write("noise.mpg", QByteArray(4096, '\x5a')), "noise"},
      {Write("text.asf", "this is no media file\r\n"), "text"},
      {Write("cut.mid", QByteArray("MThd\0\0\0\6\0\1\0\1", 12)), "MIDI header only"},
      {Write("sun.wma", SunAudio()), "a container the control does not play"},
      // A damaged header: no sound is sampled this fast, and converting it would keep the
      // decoder thread busy for many seconds, which closing the control waits for.
      {Write("fast.wav",
             mci::test::MakeWave({.rate = 520101696, .channels = 1, .bits = 8, .seconds = 1e-5})),
       "a WAVE claiming 520 MHz"},
  };
  for (const auto& [path, what] : cases) {
    SCOPED_TRACE(what);
    Open(Fixture("tone.wma"));
    control_.SetFileName(path);
    EXPECT_EQ(control_.PlayState(), kClosed);
    EXPECT_EQ(control_.Duration(), 0.0);
    control_.Play();
    EXPECT_EQ(control_.PlayState(), kClosed);
    EXPECT_EQ(control_.CurrentPosition(), 0.0);
  }
}

TEST_F(MediaPlayerTest, PlaysPausesResumesAndStopsAtTheEnd) {
  Open(Fixture("tone.wma"));
  control_.Play();
  EXPECT_EQ(control_.PlayState(), kPlaying);
  ASSERT_TRUE(WaitForPosition(0.5));

  control_.Pause();
  EXPECT_EQ(control_.PlayState(), kPaused);
  const double held = control_.CurrentPosition();
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(control_.CurrentPosition(), held);
  control_.Pause();  // pausing a paused control changes nothing
  EXPECT_EQ(control_.PlayState(), kPaused);

  // Moving while paused stays paused.
  control_.SetCurrentPosition(2.5);
  EXPECT_EQ(control_.PlayState(), kPaused);
  EXPECT_DOUBLE_EQ(control_.CurrentPosition(), 2.5);

  control_.Play();
  EXPECT_EQ(control_.PlayState(), kPlaying);
  ASSERT_TRUE(WaitForState(kStopped));
  // At the end the position stays on the length, so a caller sees the track has ended.
  EXPECT_NEAR(control_.CurrentPosition(), control_.Duration(), 0.001);

  // Played out, it starts again from the beginning.
  control_.Play();
  EXPECT_EQ(control_.PlayState(), kPlaying);
  EXPECT_LT(control_.CurrentPosition(), 1.0);
  control_.Stop();
  EXPECT_EQ(control_.PlayState(), kStopped);
  EXPECT_EQ(control_.CurrentPosition(), 0.0);
}

TEST_F(MediaPlayerTest, PositionsAreClampedToTheMedium) {
  Open(Fixture("titled.asf"));
  control_.SetCurrentPosition(99.0);
  EXPECT_NEAR(control_.CurrentPosition(), 2.042, 0.001);
  control_.SetCurrentPosition(-3.0);
  EXPECT_EQ(control_.CurrentPosition(), 0.0);
  control_.SetCurrentPosition(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(control_.CurrentPosition(), 0.0);
}

TEST_F(MediaPlayerTest, MidiPlaysPausesAndGoesOnAfterASeek) {
  Open(Write("tune.mid", mci::test::MakeTempoChangeMidi()));
  control_.Play();
  ASSERT_TRUE(WaitForPosition(0.3));
  control_.SetCurrentPosition(1.0);  // a playing song goes on from the new place
  EXPECT_EQ(control_.PlayState(), kPlaying);
  control_.Pause();
  EXPECT_EQ(control_.PlayState(), kPaused);
  EXPECT_GE(control_.CurrentPosition(), 1.0);
  control_.Play();
  ASSERT_TRUE(WaitForState(kStopped));
  EXPECT_NEAR(control_.CurrentPosition(), 1.5, 0.001);
}

TEST(MidiEngineTest, TellsMidiFilesByTheirFirstBytes) {
  const auto bytes = [](const char(&text)[13]) { return QByteArray(text, 12); };
  EXPECT_TRUE(MidiEngine::LooksLikeMidi(bytes("MThd\0\0\0\6\0\1\0\1")));
  EXPECT_TRUE(MidiEngine::LooksLikeMidi(bytes("RIFF\x10\0\0\0RMID")));
  EXPECT_FALSE(MidiEngine::LooksLikeMidi(bytes("RIFF\x10\0\0\0WAVE")));
  EXPECT_FALSE(MidiEngine::LooksLikeMidi(QByteArray("RIFF")));
  EXPECT_FALSE(MidiEngine::LooksLikeMidi(QByteArray()));
}

TEST_F(MediaPlayerTest, DrawsTheVideoInItsWidget) {
  control_.show();
  Open(Fixture("clip.mpg"));
  control_.Play();
  // The test pictures are colourful: wait until one is drawn instead of the black background.
  const auto drawn = [&] {
    const QImage shot = control_.grab().toImage();
    return qGray(shot.pixel(80, 20)) > 40 || qRed(shot.pixel(80, 20)) > 40;
  };
  EXPECT_TRUE(WaitFor(drawn));
  ASSERT_TRUE(WaitForState(kStopped));
  // Opening the next file closes the picture of the last one.
  Open(Fixture("tone.wma"));
  EXPECT_FALSE(drawn());
}

// The scaler writes whole blocks of pixels, past the end of rows whose width is not a multiple of
// its block: pictures of every width and height, in each video container, with and without
// sound, fill the control to their last row and column and play to their end.
TEST_F(MediaPlayerTest, DrawsPicturesOfAnySizeWhole) {
  struct Container {
    const char* muxer;
    const char* video;
    const char* audio;
    const char* extension;
  };
  const Container containers[] = {{"avi", "mjpeg", "pcm_s16le", "avi"},
                                  {"mpeg", "mpeg1video", "mp2", "mpg"},
                                  {"asf", "msmpeg4", "wmav2", "asf"}};
  const QSize sizes[] = {{1, 1}, {2, 2}, {360, 240}, {600, 450}, {1366, 768}};
  PlayInRealTime();  // each picture shows in its time
  control_.show();
  int row = 0;
  for (const Container& container : containers) {
    for (const QSize& size : sizes) {
      // A program stream packs tiny pictures into one packet with one time stamp: without sound
      // it would last a single picture's time, so its files all have sound.
      const bool sound = std::strcmp(container.muxer, "mpeg") == 0 || row++ % 2 == 0;
      const QString name = QStringLiteral("%1x%2.%3")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(QLatin1String(container.extension));
      SCOPED_TRACE(name.toStdString() + (sound ? " with sound" : ""));
      mci::test::AviSpec spec;
      spec.frames = 8;
      spec.width = size.width();
      spec.height = size.height();
      spec.sound = sound;
      spec.channels = 1;
      spec.pattern = false;
      spec.muxer = container.muxer;
      spec.videoEncoder = container.video;
      spec.audioEncoder = container.audio;
      ASSERT_TRUE(mci::test::WriteAvi(Path(name), spec));
      Open(Path(name));
      EXPECT_EQ(control_.size(), size);
      control_.Play();
      EXPECT_TRUE(WaitFor([&] { return mci::test::ShowsFlatPicture(control_.grab().toImage()); }));
      EXPECT_TRUE(WaitForState(kStopped));
    }
  }
}

TEST(PlayerVersionTest, RegistryAnswersAVersionBeginningWith64) {
  const QString key = QStringLiteral("Software\\Microsoft\\MediaPlayer\\PlayerUpgrade");
  PlayerVersionRegister();
  EXPECT_TRUE(profile::RegTextRead(profile::RegRoot::LocalMachine, key, "PlayerVersion")
                  .startsWith(QStringLiteral("6,4")));
  profile::RegValueProvide(profile::RegRoot::LocalMachine, key, "PlayerVersion", {});
}

}  // namespace
}  // namespace qrv::mediaplayer
