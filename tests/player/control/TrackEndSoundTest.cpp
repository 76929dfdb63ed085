// A track plays to its last sound before the player moves on: each kind, 1.4 s long (a length
// that rounds down to whole seconds), played through the real engines into the disk audio
// driver at the pace of a sound card, gives 1.4 s of sound, within one output period.
#include "support/media/DiskAudio.h"
#include "support/player/RealEngines.h"

namespace qrv::test {
namespace {

constexpr double kSeconds = 1.4;

class TrackEndSound : public RealEnginesTest {
 public:
  void SetUp() override {
    ASSERT_TRUE(library.Loaded());
    period_ = UseDiskAudioInRealTime(home.file(QStringLiteral("output.raw")));
    ASSERT_EQ(audio::AudioOutput::Instance().DriverName(), QStringLiteral("disk"));
  }
  void TearDown() override {
    control.PlayStop();
    control.MediaClose();
    UseAudioDriver("dummy");
  }

  // A held organ note over `seconds`: it sounds up to the file's end.
  QString HeldMidi(const QString& name, double seconds) {
    constexpr int kTicksPerSecond = 960;  // division 480 at 120 beats a minute
    const auto end = static_cast<quint32>(seconds * kTicksPerSecond);
    mci::test::MidiBuilder midi(0, 480);
    const int track = midi.AddTrack();
    midi.Tempo(track, 0, 500000);
    midi.Program(track, 0, 19);
    midi.Note(track, 0, 69, 0, end);
    midi.EndAt(track, end);
    return home.write(name, midi.Build());
  }
  // A video with sound at 10 pictures a second.
  QString SoundingAvi(const QString& name, double seconds) {
    const int frames = static_cast<int>(seconds * 10 + 0.5);
    return mci::test::WriteAvi(home.file(name), frames, true) ? home.file(name) : QString();
  }

 protected:
  // Plays `file` alone until the player has stopped, then gives the seconds of sound written.
  double PlayedSeconds(const QString& file) {
    g.playMode = 0;
    fileList.FileSet(0, file, 0);
    control.PlayStart();
    EXPECT_EQ(g.playState, 1);
    EXPECT_TRUE(TickUntil([&] { return g.playState == 2; }, 6000));
    return RecordedSeconds();
  }
  // Closes the output and measures what the disk driver wrote.
  double RecordedSeconds() {
    const audio::DeviceFormat format = audio::AudioOutput::Instance().Format();
    audio::AudioOutput::Instance().Close();
    const std::vector<float> written = mci::test::ReadFloats(home.file("output.raw"));
    return mci::test::SoundingSeconds(written, format.channels, format.sampleRate);
  }

  double period_ = 0.0;
};

struct Kind {
  const char* name;
  std::function<QString(TrackEndSound&)> make;
  double startsAt = 0.0;  // where playing starts: a video is first stepped to its next picture
};

class EachKind : public TrackEndSound, public ::testing::WithParamInterface<Kind> {};

TEST_P(EachKind, PlaysItsWholeSoundBeforeItEnds) {
  const QString file = GetParam().make(*this);
  ASSERT_FALSE(file.isEmpty());
  EXPECT_NEAR(PlayedSeconds(file), kSeconds - GetParam().startsAt, period_);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachKind,
    ::testing::Values(
        Kind{"Wave", [](TrackEndSound& fixture) { return fixture.Wave("tone.wav", kSeconds); }},
        Kind{"Wma",
             [](TrackEndSound& fixture) { return fixture.Tone("tone.wma", kSeconds, "asf"); }},
        Kind{"Midi", [](TrackEndSound& fixture) { return fixture.HeldMidi("tone.mid", kSeconds); }},
        Kind{"Avi",
             [](TrackEndSound& fixture) { return fixture.SoundingAvi("tone.avi", kSeconds); }, 0.1},
        Kind{"Mp3", [](TrackEndSound& fixture) { return fixture.Tone("tone.mp3", kSeconds); }}),
    [](const ::testing::TestParamInfo<Kind>& each) { return std::string(each.param.name); });

// A disc track of 1.4 s ends where its sound does and the next track plays.
TEST_F(TrackEndSound, ACdTrackPlaysToItsEndBeforeTheNext) {
  const int sectors = static_cast<int>(kSeconds * 75);
  settings.record.cdDrive = mci::test::WriteDiscImage(home.path(), {{sectors, 440.0}, {75, 0.0}});
  ASSERT_FALSE(settings.record.cdDrive.isEmpty());
  engines.Mci().CdReload();
  g.playMode = 2;
  g.currentCdTrack = 1;
  control.PlayStart();
  ASSERT_EQ(g.playState, 1);
  ASSERT_TRUE(TickUntil([&] { return g.currentCdTrack == 2; }, 6000));
  EXPECT_NEAR(RecordedSeconds(), kSeconds, period_);
}

}  // namespace
}  // namespace qrv::test
