// Track sequencing on the real engines (silent dummy audio driver): a list of a WAVE, a MIDI
// and an MP3 file made here, a single file with repeat, ends of zero-length and unknown-length
// tracks, the last partial second of an MP3, starts that fail, and CD mode on a disc image.
#include "support/player/RealEngines.h"

namespace qrv::test {
namespace {

using player::FaceTimer;

// Two audio tracks of 12 seconds of silence.
QString WriteLongDisc(const QString& dir) {
  constexpr int kSectorsPerSecond = 75;
  constexpr int kSectorBytes = 2352;
  QFile bin(dir + QStringLiteral("disc.bin"));
  // An empty path tells the caller the image could not be written, and the CD fixture asserts on
  // it.
  if (!bin.open(QIODevice::WriteOnly)) return {};
  // CD audio runs at 75 sectors a second of 2352 bytes each, so the image holds 2 × 12 × 75 × 2352
  // = 4,233,600 zero bytes, which is 24 seconds of silence.
  bin.write(QByteArray(2 * 12 * kSectorsPerSecond * kSectorBytes, '\0'));
  const QString cuePath = dir + QStringLiteral("disc.cue");
  QFile cue(cuePath);
  if (!cue.open(QIODevice::WriteOnly)) return {};
  // INDEX 01 of track 2 at 00:12:00 (minutes:seconds:frames) starts that track 12 seconds in, so
  // each of the two tracks lasts 12 seconds.
  cue.write(
      "FILE \"disc.bin\" BINARY\n"
      "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
      "  TRACK 02 AUDIO\n    INDEX 01 00:12:00\n");
  return cuePath;
}

// The fixture fills list 1 with a WAVE, a MIDI and an MP3 entry, in that order, and plays it in
// list mode from entry 1; if the library does not load, every test stops here.
class ListOnRealEngines : public RealEnginesTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library.Loaded());
    g.playMode = 1;
    g.entryNumber = 1;
    // Each FileSet on list 1 adds an entry, as the count of 3 confirms.
    for (const QString& file : {Wave("one.wav", 0.6), Midi("two.mid"), Mp3("three.mp3")})
      fileList.FileSet(1, file, 0);
    ASSERT_EQ(fileList.FileCount(), 3);
  }
};

TEST_F(ListOnRealEngines, PlaysOneTwoThreeAndStopsAtEntryOne) {
  control.PlayStart();
  EXPECT_EQ(g.playState, 1);
  // three starts, then the ended list shows entry 1 again
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 4 && g.playState == 2; }));
  EXPECT_EQ(Badges(),
            (QStringList{"BadgeDraw(WAV)", "BadgeDraw(MID)", "BadgeDraw(MP3)", "BadgeDraw(WAV)"}));
  EXPECT_EQ(g.entryNumber, 1);
  // Once the list has ended the clock timer is off, so nothing keeps polling a stopped engine.
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_TRUE(messages.texts.isEmpty());
}

// Play starts at the last entry with repeat on, and the MP3 is sought near its end so that the
// wrap back to entry 1 happens within the wait.
TEST_F(ListOnRealEngines, WithRepeatTheLastEntryLeadsBackToTheFirst) {
  settings.record.repeatOn = 1;
  g.entryNumber = 3;
  control.PlayStart();
  engines.vbmp3_seek(1);  // the last second of the MP3
  // With repeat on the playing state reads 4 rather than 1, and it stays 4 after the wrap.
  EXPECT_EQ(g.playState, 4);
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 2; }));
  EXPECT_EQ(Badges(), (QStringList{"BadgeDraw(MP3)", "BadgeDraw(WAV)"}));
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(g.playState, 4);
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
}

// A single file (play mode 0) with repeat on ends and starts again: a second badge within 4 s
// means the 0.6 s WAVE was started twice.
TEST_F(RealEnginesTest, SingleFileWithRepeatStartsAgain) {
  settings.record.repeatOn = 1;
  g.playMode = 0;
  fileList.FileSet(0, Wave("single.wav", 0.6), 0);
  control.PlayStart();
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 2; }, 4000));
  EXPECT_EQ(g.playState, 4);
  EXPECT_EQ(control.CurrentKind(), 3);
}

// ---- ends that must happen once, and starts that fail ----

TEST_F(RealEnginesTest, AListEndingInAZeroLengthTrackEndsOnce) {
  g.playMode = 1;
  g.entryNumber = 1;
  // A 1 s MIDI comes first, then a 0.3 s WAVE; the list ends back at entry 1, as the trailing MID
  // badge shows.
  fileList.FileSet(1, Midi("one.mid", 1.0), 0);
  fileList.FileSet(1, Wave("two.wav", 0.3), 0);
  control.PlayStart();
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 3 && g.playState == 2; }));
  EXPECT_EQ(g.trackLength, 0);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock)) << "the ended list stops the tick";
  // Ticking 2.5 s more must add no badge, because a second end of the zero-length track would
  // start the list again.
  TickFor(2500);
  EXPECT_EQ(Badges(), (QStringList{"BadgeDraw(MID)", "BadgeDraw(WAV)", "BadgeDraw(MID)"}));
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(g.playState, 2);
}

TEST_F(RealEnginesTest, APausedZeroLengthTrackStaysPaused) {
  const struct {
    const char* name;
    std::function<QString()> make;
  } cases[] = {
      {"MIDI", [&] { return Midi("short.mid", 0.3); }},
      {"WAVE", [&] { return Wave("short.wav", 0.3); }},
      {"AVI", [&] { return Avi("short.avi", 0.3); }},
  };
  g.playMode = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the face's record for each case makes the single badge expected at the end belong
    // to this case.
    face.calls.clear();
    fileList.FileSet(0, c.make(), 0);
    control.PlayStart();
    control.PauseToggle();
    ASSERT_EQ(g.playState, 3);
    EXPECT_EQ(g.trackLength, 0);
    // 800 ms is longer than the 0.3 s track, yet the pause holds and the clock keeps running.
    TickFor(800);
    EXPECT_EQ(g.playState, 3);
    EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
    control.PauseToggle();
    EXPECT_EQ(g.playState, 1);
    EXPECT_TRUE(TickUntil([&] { return g.playState == 2; }, 5000)) << "ends once resumed";
    EXPECT_EQ(Badges().size(), 1);
    // Stopping here means each case starts from a stopped player.
    control.PlayStop();
  }
}

// Without a duration in the header the length is at best an estimate from the bit rate, here
// longer than the sound: the track still ends where the sound does.
TEST_F(RealEnginesTest, AnAsfWithoutADurationPlaysToItsEnd) {
  g.playMode = 0;
  fileList.FileSet(0, Tone("stream.asf", 1.0, "asf", true), 0);
  // The wall clock checks that the end does not come early: a 1 s sound must take at least 900 ms.
  QElapsedTimer clock;
  clock.start();
  control.PlayStart();
  ASSERT_EQ(g.playState, 1);
  ASSERT_TRUE(TickUntil([&] { return g.playState == 2; }, 5000));
  EXPECT_GE(clock.elapsed(), 900);
  // The shown position must reach at least one second before the end.
  EXPECT_GE(*std::max_element(positions.begin(), positions.end()), 1);
  EXPECT_EQ(Badges().size(), 1);
}

// 2.64 s: a length of 3 whose last partial second the position reaches.
TEST_F(RealEnginesTest, AnMp3OfFractionalLengthReachesItsLastSecond) {
  g.playMode = 0;
  fileList.FileSet(0, Tone("frac.mp3", 2.64), 0);
  control.PlayStart();
  // 2.64 s rounds up to a length of 3 seconds, shown as " 0" and "03".
  EXPECT_EQ(g.trackLength, 3);
  EXPECT_EQ(g.totalMinutesText + ":" + g.totalSecondsText, " 0:03");
  ASSERT_TRUE(TickUntil([&] { return g.playState == 2; }, 6000));
  EXPECT_EQ(positions.back(), 3) << "the elapsed time reaches the total";
}

TEST_F(RealEnginesTest, AnMp3SectionEndingInTheLastPartialSecondRepeats) {
  g.playMode = 0;
  fileList.FileSet(0, Tone("frac.mp3", 2.64), 0);
  control.PlayStart();
  // Section state 2 runs from 1.0 s to 2.8 s, so the end lies past the 2.64 s of sound but inside
  // the length of 3.
  g.sectionState = 2;
  g.sectionStart = 1.0f;
  g.sectionEnd = 2.8f;
  // 4.5 s is longer than the track, so one badge and state 1 mean the section jump came before the
  // sound ran out.
  TickFor(4500);
  EXPECT_EQ(g.playState, 1) << "the track never ended";
  EXPECT_EQ(Badges().size(), 1);
  // After the position reaches 3, a later position at or below 2 shows the jump back to the
  // section start.
  const auto top = std::find(positions.begin(), positions.end(), 3);
  ASSERT_NE(top, positions.end());
  EXPECT_NE(std::find_if(top, positions.end(), [](int p) { return p <= 2; }), positions.end())
      << "back at the section start";
}

// Each case is a file the player recognises (its kind is not 0) but that fails to start; only the
// broken MP3 shows a message, and the missing files show none.
TEST_F(RealEnginesTest, AFailedStartLeavesNothingRunningAndIsNotRetried) {
  // 4000 bytes of 'x' make a file named as an MP3 whose contents are no MP3.
  const QString broken = home.write("broken.mp3", QByteArray(4000, 'x'));
  const struct {
    QString file;
    QStringList shown;
  } cases[] = {
      {broken, {"ファイルに異常があります。"}}, {home.file("missing.mid"), {}},
      {home.file("missing.wav"), {}},           {home.file("missing.avi"), {}},
      {home.file("missing.wma"), {}},
  };
  // Repeat is on, yet a failed start must not be retried, so after 300 ms of ticks the messages
  // still match and no timer runs.
  settings.record.repeatOn = 1;
  g.playMode = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(qPrintable(c.file));
    messages.texts.clear();
    fileList.FileSet(0, c.file, 0);
    ASSERT_NE(control.CurrentKind(), 0);
    control.PlayStart();
    EXPECT_EQ(g.playState, 0);
    EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
    EXPECT_FALSE(face.TimerEnabled(FaceTimer::Pmt));
    TickFor(300);
    EXPECT_EQ(messages.texts, c.shown) << "one message per failure";
  }
}

TEST_F(RealEnginesTest, AListPassesOverEntriesThatFailToStart) {
  g.playMode = 1;
  g.entryNumber = 1;
  // Entry 1 fails with a message, entry 2 fails silently, and play goes on from entry 3.
  fileList.FileSet(1, home.write("broken.mp3", QByteArray(4000, 'x')), 0);
  fileList.FileSet(1, home.file("missing.wav"), 0);
  fileList.FileSet(1, Wave("good.wav", 0.6), 0);
  control.PlayStart();
  EXPECT_EQ(messages.texts, QStringList{"ファイルに異常があります。"});
  EXPECT_EQ(g.entryNumber, 3);
  EXPECT_EQ(g.playState, 1);
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
}

// Play starts at entry 2 with repeat on, so the WAVE and then the MIDI entry are each tried once;
// the list wraps once and stops instead of retrying forever.
TEST_F(RealEnginesTest, AListOfWhichNothingStartsGoesRoundOnceWithRepeat) {
  settings.record.repeatOn = 1;
  g.playMode = 1;
  g.entryNumber = 2;
  fileList.FileSet(1, home.file("missing.mid"), 0);
  fileList.FileSet(1, home.file("missing.wav"), 0);
  control.PlayStart();
  EXPECT_EQ(Badges(), (QStringList{"BadgeDraw(WAV)", "BadgeDraw(MID)"}));
  EXPECT_EQ(g.playState, 0);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
}

TEST_F(RealEnginesTest, ACdStartWithoutADiscLeavesNothingRunning) {
  // A CD drive setting that points at a missing cue sheet means there is no disc; play mode 2 is
  // CD mode.
  settings.record.cdDrive = home.file("missing.cue");
  g.playMode = 2;
  g.currentCdTrack = 1;
  control.PlayStart();
  EXPECT_EQ(g.playState, 0);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
}

TEST_F(RealEnginesTest, ADroppedFileThatIsNoMediaIsToldAndWhatPlaysGoesOn) {
  g.playMode = 0;
  // The 3 s song is still playing when the dropped file is refused.
  const QString song = Wave("song.wav", 3.0);
  fileList.FileSet(0, song, 0);
  control.PlayStart();
  const QString notes = home.write("notes.txt", "text");
  // The dropped text file is named in the message and does not replace the current file.
  control.DropOpen({notes});
  EXPECT_EQ(messages.texts,
            QStringList{"次のファイルは再生できない種類のため、開けませんでした。\r\n" + notes});
  EXPECT_EQ(control.CurrentFile(), song);
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(engines.WaveMode(), QStringLiteral("PLAYING"));
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
}

// ---- audio CD on a disc image ----

class CdOnRealEngines : public RealEnginesTest {
 protected:
  void SetUp() override {
    // The disc image in the test home serves as the CD drive; reloading reads two 12-second
    // tracks, the first being audio track 1.
    settings.record.cdDrive = WriteLongDisc(home.path());
    ASSERT_FALSE(settings.record.cdDrive.isEmpty());
    engines.Mci().CdReload();
    ASSERT_EQ(g.cdTrackTable, (std::vector<std::int32_t>{12, 12}));
    ASSERT_EQ(g.firstAudioTrack, 1);
    g.playMode = 2;
    g.currentCdTrack = 1;
    // Every CD test starts with track 1 playing.
    control.PlayStart();
    ASSERT_EQ(g.playState, 1);
  }
  // Plays the current track from 11 seconds.
  void NearTheEnd() {
    // How 0 seeks to an absolute second within the track, which leaves one second of the 12.
    engines.CdSeek(11, 0);
    // This waits up to 3 s for the position to reach 11, so the track's end comes soon after.
    ASSERT_TRUE(TickUntil([&] { return g.trackPosition >= 11; }, 3000));
  }
};

TEST_F(CdOnRealEngines, SkipMovesBetweenTracksWithinTheDisc) {
  control.TrackSkip(2);  // already the first audio track
  EXPECT_EQ(g.currentCdTrack, 1);
  // Skip direction 1 moves forward, and the drive then reports and plays track 2.
  control.TrackSkip(1);
  EXPECT_EQ(g.currentCdTrack, 2);
  EXPECT_EQ(engines.CdTrackQuery(), 2);
  EXPECT_EQ(engines.CdMode(), "playing");
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  control.TrackSkip(1);  // the last track
  EXPECT_EQ(g.currentCdTrack, 2);
}

TEST_F(CdOnRealEngines, WithRepeatTheTrackPlaysAgain) {
  settings.record.repeatOn = 1;
  control.TrackSkip(1);
  NearTheEnd();
  // The badges are counted before the end, so one more means track 2 started again.
  const qsizetype starts = Badges().size();
  ASSERT_TRUE(TickUntil([&] { return Badges().size() > starts; }, 4000));
  EXPECT_EQ(g.currentCdTrack, 2);
  EXPECT_EQ(engines.CdTrackQuery(), 2);
  EXPECT_EQ(g.playState, 4);
}

TEST_F(CdOnRealEngines, WithoutRepeatTheEndPlaysTheNextTrack) {
  NearTheEnd();
  // The end of track 1 moves on to track 2, which keeps playing in state 1.
  ASSERT_TRUE(TickUntil([&] { return g.currentCdTrack == 2; }, 4000));
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(engines.CdTrackQuery(), 2);
}

TEST_F(CdOnRealEngines, IntroRunWrapsFromTheLastTrackAndStops) {
  // With intro mode on, the end of the last track wraps the run to track 1 and stops there, with
  // the clock off and the drive not playing.
  settings.record.introMode = 1;
  control.TrackSkip(1);
  engines.CdSeek(11, 0);
  ASSERT_TRUE(TickUntil([&] { return g.playState == 2; }, 3000));
  EXPECT_EQ(g.currentCdTrack, 1);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_NE(engines.CdMode(), "playing");
}

}  // namespace
}  // namespace qrv::test
