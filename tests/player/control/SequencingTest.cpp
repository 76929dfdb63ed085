// The status tick, the end of a track with repeat and intro mode, and the skip buttons.
#include "ControlFixture.h"

namespace qrv::test {
namespace {

using player::FaceTimer;

TEST_F(ControlTest, TickShowsTotalAndElapsedTimeThenChecksTheEnd) {
  SingleLoad(QStringLiteral("/m/b.mid"));
  control.PlayStart();
  Clear();
  // At 67 s of the 100 s track the total reads 1:40 (100 = 60 + 40) and the elapsed 1:07; 67 is
  // short of the length, so the state stays 1 and the MIDI position read is the only engine call.
  TickAt(67);
  EXPECT_EQ(FaceCalls("TimeShow"),
            (QStringList{"TimeShow(TotalTime, 1:40)", "TimeShow(ElapsedTime, 1:07)"}));
  EXPECT_EQ(g.trackPosition, 67);
  EXPECT_EQ(engines.calls, QStringList{"MidiPosGet()"});
  EXPECT_EQ(g.playState, 1);
}

TEST_F(ControlTest, TickWithoutAFileDrawsOnlyTheTotalTime) {
  g.frameCounter = 150;
  // Nothing is loaded, so the total time is drawn with empty minute and second texts, which leaves
  // a bare colon.
  control.StatusTick();
  EXPECT_EQ(face.calls, QStringList{"TimeShow(TotalTime,:)"});
  EXPECT_EQ(g.frameCounter, 150);  // the tick stopped before the counter step
}

TEST_F(ControlTest, FrameCounterAbove100IsReset) {
  SingleLoad(QStringLiteral("/m/a.mp3"));
  control.PlayStart();
  g.frameCounter = 101;
  TickAt(1);
  EXPECT_EQ(g.frameCounter, 0);
  // The reset is a strictly-greater check: 101 goes back to 0, while exactly 100 is kept.
  g.frameCounter = 100;
  TickAt(2);
  EXPECT_EQ(g.frameCounter, 100);
}

// Three entries of different kinds, each 100 s long.
class ListEndTest : public ControlTest {
 protected:
  // Each test begins with entry 1, the MIDI file, already playing. Each of the three entries uses
  // a different engine, so every end goes through a different engine's path.
  void SetUp() override {
    ListLoad({"/m/1.mid", "/m/2.wav", "/m/3.mp3"});
    control.PlayStart();
  }
  // Ends the current entry with a tick at its full 100 s. For the kind CurrentKind reports as 1,
  // mp3State is also 0 during that tick. It is then put back to 1 before the next entry runs.
  void EndEntry() {
    if (Kind() == 1) {
      engines.mp3State = 0;
      TickAt(100);
      engines.mp3State = 1;
    } else {
      TickAt(100);
    }
  }
  int Kind() const { return control.CurrentKind(); }
};

TEST_F(ListEndTest, PlaysEachEntryThenStopsAtEntryOne) {
  EndEntry();
  EXPECT_EQ(g.entryNumber, 2);
  EXPECT_TRUE(engines.calls.contains("WaveStart(/m/2.wav)"));
  EndEntry();
  EXPECT_EQ(g.entryNumber, 3);
  EXPECT_TRUE(engines.calls.contains("Mp3Play(/m/3.mp3)"));
  // Clearing here isolates the wrap. The list returns to entry 1 with state 2 and starts no MIDI
  // file. Both timers end up off.
  Clear();
  EndEntry();
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(g.playState, 2);
  EXPECT_EQ(g.mp3Playing, 0);
  EXPECT_EQ(engines.Calls("MidiStart"), QStringList());
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Pmt));
}

// Whatever kind the last entry was, the ended list shows entry 1 with no times, and no tick
// draws over it.
TEST_F(ListEndTest, TheEndedListShowsEntryOneOnAnEmptyFace) {
  for (const QStringList& list : {QStringList{"/m/1.mid", "/m/2.wav", "/m/3.mp3"},
                                  QStringList{"/m/1.mid", "/m/2.mp3", "/m/3.wav"}}) {
    SCOPED_TRACE(list.last().toStdString());
    fileList.FileDel(99, 0);
    ListLoad(list);
    control.PlayStart();
    EndEntry();
    EndEntry();
    // Draws a mid-track time on the last entry first. The checks after its end then show that the
    // ended list clears the time, rather than never having drawn one.
    TickAt(42);
    // Only the calls made by the last entry's end are left for the checks below.
    Clear();
    EndEntry();
    EXPECT_EQ(g.entryNumber, 1);
    EXPECT_EQ(g.trackLength, 0);
    EXPECT_TRUE(face.calls.contains("PanelReset"));
    // The badge is that of entry 1, a MIDI file, whatever kind ended.
    EXPECT_EQ(Badges(), QStringList{"BadgeDraw(MID)"});
    // Both counters are padded to three characters: entry 1 of 3.
    EXPECT_EQ(FaceCalls("Track"), QStringList{"TrackNoDraw(  1,  3)"});
    EXPECT_EQ(face.InfoLine(1), "[/m/1.mid]");
    EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
    EXPECT_FALSE(face.TimerEnabled(FaceTimer::Pmt));
  }
}

// The analyzer draws over every kind and ends with its track: the box is cleaned before the
// next entry starts it again.
TEST_F(ListEndTest, TheAnalyzerEndsWithEveryTrack) {
  for (int entry = 1; entry <= 3; ++entry) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(face.TimerEnabled(FaceTimer::Pmt));
    EXPECT_EQ(g.analyzerRunFlag, 0);
    Clear();
    const int kind = Kind();
    EndEntry();
    // Each end repaints the analyzer box exactly once. The kind is streamed into the failure
    // message so a failing engine path can be told apart.
    EXPECT_EQ(face.calls.filter("BoxRepaint"), QStringList{"BoxRepaint(PM)"}) << kind;
  }
  // After the third end the list has stopped, so the analyzer timer stays off and the run flag
  // reads -1 instead of 0.
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Pmt));
  EXPECT_EQ(g.analyzerRunFlag, -1);
}

TEST_F(ListEndTest, WithRepeatTheListStartsAgain) {
  settings.record.repeatOn = 1;
  // Starting from entry 3 means its end is the end of the list. With repeat on, this wraps to
  // entry 1, starts its MIDI file and leaves state 4.
  g.entryNumber = 3;
  control.PlayStart();
  Clear();
  EndEntry();
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(engines.Calls("MidiStart"), QStringList{"MidiStart(/m/1.mid)"});
  EXPECT_EQ(g.playState, 4);
}

TEST_F(ListEndTest, IntroModeEndsEachEntryAfterTheFirstTickPastTenSeconds) {
  settings.record.introMode = 1;
  // Exactly ten seconds is not past ten, so entry 1 keeps playing. The tick at 11 is the first
  // that ends it.
  TickAt(10);
  EXPECT_EQ(g.entryNumber, 1);
  TickAt(11);
  EXPECT_EQ(g.entryNumber, 2);
  TickAt(11);
  EXPECT_EQ(g.entryNumber, 3);
  // The third intro end wraps to entry 1 and stops with state 2, as a list end without repeat
  // does.
  TickAt(11);
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(g.playState, 2);
}

TEST_F(ControlTest, IntroModeDoesNothingForASingleFile) {
  settings.record.introMode = 1;
  SingleLoad(QStringLiteral("/m/b.mid"));
  control.PlayStart();
  // With a single file, intro mode does not end the track even at 50 s, and the state stays 1.
  TickAt(50);
  EXPECT_EQ(g.playState, 1);
  EXPECT_TRUE(engines.Calls("MidiEnd(1)").size() == 1);  // only the close before the start
}

// One case per kind: the file, the engine call expected at its end, and the call that would start
// it again.
struct SingleEndCase {
  const char* file;
  const char* end;    // the call that ends the track
  const char* start;  // the call that starts it again
};

class SingleRepeat : public ControlTest, public ::testing::WithParamInterface<SingleEndCase> {};

TEST_P(SingleRepeat, TheSameFileStartsAgainOnlyWithRepeat) {
  const SingleEndCase& c = GetParam();
  SingleLoad(QString::fromLatin1(c.file));
  control.PlayStart();
  Clear();
  // mp3State 0 is set for every kind. For the MIDI, WAV and WMA cases the 100 s tick is enough to
  // end the track, as the list tests show for MIDI and WAV.
  engines.mp3State = 0;
  TickAt(100);
  EXPECT_TRUE(engines.calls.contains(QString::fromLatin1(c.end)));
  EXPECT_TRUE(engines.Calls(QString::fromLatin1(c.start)).isEmpty());
  EXPECT_EQ(g.playState, 2);

  settings.record.repeatOn = 1;
  // Put back to 1 for the second start, as EndEntry does, then set to 0 again for the second end.
  engines.mp3State = 1;
  control.PlayStart();
  Clear();
  engines.mp3State = 0;
  TickAt(100);
  // With repeat on, the one start call after the Clear is the restart, and the state is 4 rather
  // than 2.
  EXPECT_EQ(engines.Calls(QString::fromLatin1(c.start)).size(), 1);
  EXPECT_EQ(g.playState, 4);
}

// AVI is left out here because its repeat rewinds in place instead of starting again;
// AviSingleFileWithRepeatRewindsInPlace covers it.
INSTANTIATE_TEST_SUITE_P(Kinds, SingleRepeat,
                         ::testing::Values(SingleEndCase{"/m/a.mp3", "Mp3Stop()", "Mp3Open"},
                                           SingleEndCase{"/m/b.mid", "MidiEnd(1)", "MidiStart"},
                                           SingleEndCase{"/m/c.wav", "WaveEnd()", "WaveStart"},
                                           SingleEndCase{"/m/e.wma", "WmpStop(0)", "WmpOpen"}));

// The whole seconds are rounded (2.45 s reads as 2 from 1.5 s on): the end goes by the exact
// times the device reports, or by the device stopping.
TEST_F(ControlTest, ATrackEndsAtItsExactLengthNotAtItsRoundedSeconds) {
  for (const char* file : {"/m/b.mid", "/m/c.wav", "/m/d.avi", "/m/e.wma"}) {
    SCOPED_TRACE(file);
    SingleLoad(QString::fromLatin1(file));
    // The length is 2 whole seconds but 2450 ms exact.
    engines.lengths[QString::fromLatin1(file)] = player::TrackTime{2, "0", "2", 2450.0};
    control.PlayStart();
    ASSERT_EQ(g.trackLength, 2);
    // All three positions read as 2 whole seconds. Even 2000 ms, equal to the rounded length, must
    // keep the track playing; only 2450 ms ends it.
    for (const double ms : {1500.0, 2000.0, 2449.0}) {
      engines.position = player::TrackTime{2, "0", "2", ms};
      control.StatusTick();
      EXPECT_EQ(g.playState, 1) << ms;
    }
    engines.position = player::TrackTime{2, "0", "2", 2450.0};
    control.StatusTick();
    EXPECT_EQ(g.playState, 2);
  }
}

TEST_F(ControlTest, AviSingleFileWithRepeatRewindsInPlace) {
  settings.record.repeatOn = 1;
  SingleLoad(QStringLiteral("/m/d.avi"));
  control.PlayStart();
  Clear();
  TickAt(100);
  // The repeat reads the position, stops, steps back to the top frame and plays again. Nothing is
  // closed or reopened, and the status timer stays on.
  EXPECT_EQ(engines.calls,
            (QStringList{"AviPosGet()", "AviStop()", "AviFrameStep(TOP)", "AviPlay()"}));
  EXPECT_EQ(g.playState, 4);
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
}

TEST_F(ControlTest, WaveEndLeavesTheStatusTimerRunning) {
  SingleLoad(QStringLiteral("/m/c.wav"));
  control.PlayStart();
  // The end sets state 2 but leaves the status timer enabled. This differs from the ended list and
  // the last CD track, whose tests expect that timer off.
  TickAt(100);
  EXPECT_EQ(g.playState, 2);
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
}

// ---- skip ----

class SkipTest : public ControlTest {
 protected:
  // Nothing is started here, so each test chooses whether the skip happens while playing, paused
  // or stopped.
  void SetUp() override { ListLoad({"/m/1.mid", "/m/2.wav", "/m/3.mid"}); }
};

TEST_F(SkipTest, WhilePlayingStopsTheOldEntryAndPlaysTheNext) {
  control.PlayStart();
  Clear();
  // Skip 1 moves forward. The first engine call closes the playing MIDI entry before the WAV
  // starts.
  control.TrackSkip(1);
  EXPECT_EQ(g.entryNumber, 2);
  EXPECT_EQ(engines.calls.first(), "MidiEnd(1)");
  EXPECT_TRUE(engines.calls.contains("WaveStart(/m/2.wav)"));
  EXPECT_EQ(g.playState, 1);
  // Skip 2 moves back from entry 2 to entry 1. The one MidiStart after the Clear is entry 1
  // starting again.
  control.TrackSkip(2);
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(engines.Calls("MidiStart").size(), 1);
}

TEST_F(SkipTest, WhilePausedNothingMovesAndWhileStoppedOnlyTheNumber) {
  control.PlayStart();
  control.PauseToggle();
  Clear();
  // While paused, the skip neither moves the number nor calls any engine.
  control.TrackSkip(1);
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_TRUE(engines.calls.isEmpty());
  control.PauseToggle();
  control.PlayStop();
  Clear();
  // While stopped, only the number moves and the track counter is redrawn; the state stays 2.
  control.TrackSkip(1);
  EXPECT_EQ(g.entryNumber, 2);
  EXPECT_TRUE(engines.calls.isEmpty());
  EXPECT_EQ(g.playState, 2);
  EXPECT_EQ(face.calls, QStringList{"TrackNoDraw(  2,  3)"});
  g.playState = 0;  // after a start that failed nothing plays: as stopped
  control.TrackSkip(1);
  EXPECT_EQ(g.entryNumber, 3);
  EXPECT_TRUE(engines.calls.isEmpty());
}

TEST_F(SkipTest, AtTheEndsOnlyTheCountersAreRedrawn) {
  settings.record.gradientText = 1;
  // Entry 1 has no previous entry, so the number stays. With gradient text on, the counters are
  // cleared and redrawn as 1 of 3.
  control.TrackSkip(2);
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(face.calls, (QStringList{"TrackCountersClear", "RevealDraw(PTRC1,  1,0)",
                                     "RevealDraw(PTRC2,  3,0)"}));
  g.entryNumber = 3;
  // Entry 3 has no next entry, so a forward skip leaves the number and calls no engine.
  control.TrackSkip(1);
  EXPECT_EQ(g.entryNumber, 3);
  EXPECT_TRUE(engines.calls.isEmpty());
}

TEST_F(ControlTest, SkipInSingleFileModeDoesNothing) {
  SingleLoad(QStringLiteral("/m/b.mid"));
  // A skip in single-file mode touches neither the face nor the engines.
  control.TrackSkip(1);
  EXPECT_TRUE(face.calls.isEmpty());
  EXPECT_TRUE(engines.calls.isEmpty());
}

// ---- audio CD (five tracks, the current one 100 s) ----

class CdTest : public ControlTest {
 protected:
  void SetUp() override {
    // Play mode 2 takes the CD path. Track 2 plays, and track 1 is the first audio track that the
    // intro wrap returns to.
    g.playMode = 2;
    g.currentCdTrack = 2;
    g.firstAudioTrack = 1;
    control.PlayStart();
    Clear();
  }
};

TEST_F(CdTest, SkipMovesTrackAndRestartsTheStatusTimer) {
  face.TimerEnable(FaceTimer::Tclock, false);
  control.TrackSkip(1);
  EXPECT_EQ(engines.calls, QStringList{"CdTrackSkip(1)"});
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  face.TimerEnable(FaceTimer::Tclock, false);
  // The status timer is enabled again only when the CD skip succeeds. With a failed skip it stays
  // off.
  engines.cdSkipResult = false;
  control.TrackSkip(2);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
}

TEST_F(CdTest, AnEndedTrackPlaysTheNextOrWithRepeatItself) {
  engines.cdMode = QStringLiteral("stopped");
  // 40 s is well short of the 100 s length, so this end comes from the device mode reading
  // stopped, not from the time.
  TickAt(40);
  EXPECT_EQ(g.currentCdTrack, 3);
  EXPECT_EQ(engines.Calls("CdStart"), QStringList{"CdStart(3)"});
  settings.record.repeatOn = 1;
  engines.cdMode = QStringLiteral("stopped");  // track 3 has ended in its turn
  TickAt(40);
  EXPECT_EQ(g.currentCdTrack, 3);
  EXPECT_EQ(engines.Calls("CdStart"), (QStringList{"CdStart(3)", "CdStart(3)"}));
}

TEST_F(CdTest, OnTheLastTrackTheEndStops) {
  g.currentCdTrack = 5;
  engines.cdMode = QStringLiteral("stopped");
  // Track 5 is the last, so its end starts nothing, stops with state 2 and turns the status timer
  // off.
  TickAt(40);
  EXPECT_EQ(g.currentCdTrack, 5);
  EXPECT_EQ(g.playState, 2);
  EXPECT_TRUE(engines.Calls("CdStart").isEmpty());
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
}

TEST_F(CdTest, IntroRunAdvancesAndWrapsToTheFirstAudioTrack) {
  settings.record.introMode = 1;
  // An intro tick at 11 s moves track 2 on to track 3.
  TickAt(11);
  EXPECT_EQ(g.currentCdTrack, 3);
  g.currentCdTrack = 5;
  Clear();
  TickAt(11);  // repeat off: wraps and stops
  EXPECT_EQ(g.currentCdTrack, 1);
  EXPECT_EQ(g.playState, 2);
  EXPECT_TRUE(engines.calls.contains("CdStop()"));
  EXPECT_TRUE(engines.Calls("CdStart").isEmpty());

  settings.record.repeatOn = 1;
  g.firstAudioTrack = 2;  // a disc that starts with a data track
  g.currentCdTrack = 5;
  // State 4 is set by hand to stand for a start made with repeat on.
  g.playState = 4;
  TickAt(11);
  EXPECT_EQ(g.currentCdTrack, 2);
  EXPECT_EQ(engines.Calls("CdStart"), QStringList{"CdStart(2)"});
}

// ---- section repeat at the tick ----

struct SectionCase {
  const char* file;
  QStringList jump;  // what follows when the position reaches the end
};

class SectionAtTick : public ControlTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionAtTick, PositionAtTheEndJumpsBackToTheStart) {
  const SectionCase& c = GetParam();
  SingleLoad(QString::fromLatin1(c.file));
  control.PlayStart();
  // Section state 2 is set with start 12.5 s and end 30 s. The start is passed on differently per
  // engine: MIDI, WAV and AVI get 12500 ms, while MP3 and WMA get the whole 12.
  g.sectionState = 2;
  g.sectionStart = 12.5F;
  g.sectionEnd = 30.0F;
  const auto actions = [&] {  // everything but the position readers
    QStringList found = engines.calls;
    found.removeIf([](const QString& call) { return call.contains("PosGet("); });
    return found;
  };
  Clear();
  TickAt(29);
  EXPECT_TRUE(actions().isEmpty());
  Clear();
  // 30 equals the section end, so the jump happens on reaching the end, not only after passing it.
  // At 29 nothing is done.
  TickAt(30);
  EXPECT_EQ(actions(), c.jump);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SectionAtTick,
    ::testing::Values(SectionCase{"/m/a.mp3", {"Mp3Step(3,12)"}},
                      SectionCase{"/m/b.mid", {"MidiEnd(2)", "MidiSeek(12500)", "MidiRestart()"}},
                      SectionCase{"/m/c.wav",
                                  {"WaveStop()", "WaveSeek(12500.000)", "WaveRestart()"}},
                      SectionCase{"/m/d.avi", {"AviStop()", "AviSeek(12500.000)", "AviPlay()"}},
                      SectionCase{"/m/e.wma", {"WmpStop(1)", "WmpPosSet(12)", "WmpPlay()"}}));

}  // namespace
}  // namespace qrv::test
