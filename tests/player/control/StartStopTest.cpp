// Play, stop, pause and close by media kind, the lyrics offer and the CD start.
#include <QFile>

#include "ControlFixture.h"

namespace qrv::test {
namespace {

using player::FaceTimer;

struct KindCase {
  const char* file;
  const char* start;  // the engine's start call
  const char* badge;
};

class PlayStartByKind : public ControlTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PlayStartByKind, StartsTheKindsEngineWithBadgeTimersAndState) {
  const KindCase& c = GetParam();
  const QString file = QString::fromLatin1(c.file);
  SingleLoad(file);
  // 65 s is 1 min 5 s. This gives the texts " 1" (padded to two characters) and "05"
  // (zero-padded).
  engines.lengths[file] = {65, "1", "5"};
  control.PlayStart();

  EXPECT_TRUE(engines.calls.contains(QString::fromLatin1(c.start) + "(" + file + ")"));
  EXPECT_EQ(Badges(), QStringList{QStringLiteral("BadgeDraw(%1)").arg(c.badge)});
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Pmt));  // the analyzer shows every kind
  EXPECT_EQ(g.analyzerRunFlag, 0);
  EXPECT_EQ(face.InfoLine(1), "[" + file + "]");
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(g.trackLength, 65);
  // The seek bar scale is 253 divided by the length in seconds, so 65 s gives about 3.89.
  EXPECT_DOUBLE_EQ(g.seekBarScale, 253.0 / 65);
  EXPECT_EQ(g.totalMinutesText, " 1");
  EXPECT_EQ(g.totalSecondsText, "05");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayStartByKind,
                         ::testing::Values(KindCase{"/m/a.mp3", "Mp3Open", "MP3"},
                                           KindCase{"/m/b.mid", "MidiStart", "MID"},
                                           KindCase{"/m/c.wav", "WaveStart", "WAV"},
                                           KindCase{"/m/d.avi", "AviStart", "AVI"},
                                           KindCase{"/m/e.wma", "WmpOpen", "WMA"}));

TEST_F(ControlTest, StartClosesTheEntryAboutToPlayFirstAndRepeatChoosesState4) {
  settings.record.repeatOn = 1;
  SingleLoad(QStringLiteral("/m/a.mp3"));
  control.PlayStart();
  // The entry about to play is closed before it is opened, even on this first start. The first
  // four calls are the stop, the close, the AVI form unload and only then the open.
  EXPECT_EQ(engines.calls.mid(0, 4),
            (QStringList{"Mp3Stop()", "Mp3Close()", "AviFormUnload()", "Mp3Open(/m/a.mp3)"}));
  EXPECT_EQ(engines.calls.mid(4), (QStringList{"Mp3Play(/m/a.mp3)"}));
  EXPECT_TRUE(face.calls.contains("PanelReset"));
  // With repeat on, a start leaves state 4 instead of 1.
  EXPECT_EQ(g.playState, 4);
  EXPECT_EQ(g.mp3Playing, 1);
  EXPECT_EQ(g.analyzerRunFlag, 0);
}

// Every kind's stop ends the analyzer (a running high-speed loop included); the box then shows
// the kind's badge.
TEST_F(ControlTest, StoppingAnyKindEndsTheAnalyzer) {
  const struct {
    const char* file;
    const char* badge;
  } cases[] = {{"/m/b.mid", "MID"}, {"/m/c.wav", "WAV"}, {"/m/e.wma", "WMA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SingleLoad(QString::fromLatin1(c.file));
    // MP3 is left out of this loop; its stop, with the box repaint, is checked in
    // StoppingMp3EndsTheAnalyzerAndCleansItsBox.
    engines.lengths[QString::fromLatin1(c.file)] = {65, "1", "5"};
    control.PlayStart();
    ASSERT_TRUE(face.TimerEnabled(FaceTimer::Pmt));
    Clear();
    control.PlayStop();
    EXPECT_EQ(g.analyzerRunFlag, -1);
    EXPECT_FALSE(face.TimerEnabled(FaceTimer::Pmt));
    EXPECT_EQ(Badges(), QStringList{QStringLiteral("BadgeDraw(%1)").arg(c.badge)});
  }
}

TEST_F(ControlTest, KindTenChangesOnlyTheInformationLines) {
  g.playMode = 0;
  fileList.FileSet(0, QStringLiteral("/m/odd.xyz"), 1);
  control.PlayStart();
  EXPECT_EQ(face.InfoLine(1), "[/m/odd.xyz]");
  // For this file no engine start is made, no status timer runs and no badge is drawn. The state
  // stays 2, and only the information line changes.
  for (const QString& call : engines.calls)
    EXPECT_FALSE(call.contains("Start(")) << call.toStdString();
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_TRUE(Badges().isEmpty());
  EXPECT_EQ(g.playState, 2);
}

TEST_F(ControlTest, NoFileShowsTheTitleAndSendsErr1WithoutChangingState) {
  control.PlayStart();
  EXPECT_EQ(face.InfoLine(1), "[ファイルが選択されていません]");
  EXPECT_EQ(sstp, QStringList{"_ERR_1"});
  // State 2 is the fixture's starting state. The start without a file leaves it, and the error
  // goes out as _ERR_1.
  EXPECT_EQ(g.playState, 2);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
}

TEST_F(ControlTest, WindowsMediaWithoutTheRightVersionIsRefused) {
  startup.wmpVersionText = QStringLiteral("7,0,0");
  SingleLoad(QStringLiteral("/m/e.wma"));
  control.PlayStart();
  // With this version text the WMA start is refused with a message and no open call.
  EXPECT_EQ(messages.texts, QStringList{"この環境では再生できません。"});
  EXPECT_TRUE(engines.Calls("WmpOpen").isEmpty());
  EXPECT_TRUE(engines.calls.contains("WmpStop(0)"));  // the previous medium stays closed
  EXPECT_EQ(g.playState, 2);
}

TEST_F(ControlTest, StopTwiceInListModeRewindsAndRedrawsTheCounters) {
  ListLoad({"/m/1.mp3", "/m/2.mid", "/m/3.wav"});
  g.entryNumber = 2;
  control.PlayStart();
  Clear();
  control.PlayStop();
  EXPECT_EQ(g.entryNumber, 2);
  EXPECT_EQ(g.playState, 2);
  // The first stop closes the MIDI entry but keeps entry 2, redrawing the counter as 2 of 3.
  EXPECT_EQ(engines.calls, QStringList{"MidiEnd(1)"});
  EXPECT_EQ(FaceCalls("TrackNoDraw"), QStringList{"TrackNoDraw(  2,  3)"});
  Clear();
  settings.record.gradientText = 1;
  // A stop while already stopped rewinds to entry 1. With gradient text on, the counters go
  // through RevealDraw.
  control.PlayStop();
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(FaceCalls("RevealDraw"),
            (QStringList{"RevealDraw(PTRC1,  1,255)", "RevealDraw(PTRC2,  3,0)"}));
}

TEST_F(ControlTest, StoppingMp3EndsTheAnalyzerAndCleansItsBox) {
  SingleLoad(QStringLiteral("/m/a.mp3"));
  control.PlayStart();
  Clear();
  control.PlayStop();
  // Stopping MP3 both stops and closes, drops mp3Playing to 0 and turns off both timers.
  EXPECT_EQ(engines.calls, (QStringList{"Mp3Stop()", "Mp3Close()"}));
  EXPECT_EQ(g.analyzerRunFlag, -1);
  EXPECT_EQ(g.mp3Playing, 0);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Pmt));
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_EQ(face.calls.filter("BoxRepaint"), QStringList{"BoxRepaint(PM)"});
  EXPECT_EQ(Badges(), QStringList{"BadgeDraw(MP3)"});
}

TEST_F(ControlTest, StopWithoutAFileLeavesStateAndBadge) {
  g.playState = 1;
  // With no file loaded, the stop returns before touching the state or drawing a badge.
  control.PlayStop();
  EXPECT_EQ(g.playState, 1);
  EXPECT_TRUE(Badges().isEmpty());
}

TEST_F(ControlTest, PauseTogglesOnTheCurrentKindsEngine) {
  SingleLoad(QStringLiteral("/m/b.mid"));
  control.PlayStart();
  control.PauseToggle();
  // The first toggle pauses (state 3) and the second resumes (state 1). Each goes through the MIDI
  // engine's toggle.
  EXPECT_EQ(g.playState, 3);
  control.PauseToggle();
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(engines.Calls("MidiPauseToggle").size(), 2);
}

TEST_F(ControlTest, MediaCloseClearsTrackAndSection) {
  SingleLoad(QStringLiteral("/m/c.wav"));
  control.PlayStart();
  g.sectionState = 2;
  g.lyricsAvailable = 1;
  g.trackPosition = 30;
  face.InfoLineSet(3, QStringLiteral("x"));
  Clear();
  control.MediaClose();
  // Closing a WAV ends the wave and unloads the AVI form. It then clears the length, position,
  // section, lyrics flag and the third information line.
  EXPECT_EQ(engines.calls, (QStringList{"WaveEnd()", "AviFormUnload()"}));
  EXPECT_EQ(g.trackLength, 0);
  EXPECT_EQ(g.trackPosition, 0);
  EXPECT_EQ(g.sectionState, 0);
  EXPECT_EQ(g.lyricsAvailable, 0);
  EXPECT_EQ(face.InfoLine(3), QString());
}

// A MIDI file with a ".txt" beside it: the question comes before the start.
class LyricsOfferTest : public ControlTest {
 protected:
  void SetUp() override {
    song = home.write(QStringLiteral("song.mid"), QByteArray("MThd"));
    // The text file sits beside the MIDI file under the same base name. Its one line is timed at
    // 00:01.
    home.write(QStringLiteral("song.txt"), QByteArray("[00:01]la la\r\n"));
    SingleLoad(song);
  }
  QString song;
};

TEST_F(LyricsOfferTest, YesLoadsTheLyricsAndShowsTheWindow) {
  settings.record.lyricsAuto = 1;
  messages.Answer(forms::MsgAnswer::Yes);
  control.PlayStart();
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown[0].text,
            "再生ファイルと同じテキストファイルがあります。\r\n歌詞ファイルとして読み込みますか？");
  EXPECT_EQ(messages.shown[0].buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(g.lyricsAvailable, 1);
  // The lookup at 1 s finds the line timed [00:01], and the MIDI start follows the answer.
  EXPECT_EQ(lyrics.Lookup(1).current, "la la");
  EXPECT_TRUE(face.calls.contains("LyricsWindowShow"));
  EXPECT_TRUE(engines.calls.contains("MidiStart(" + song + ")"));
}

TEST_F(LyricsOfferTest, NoAndTheSettingOffLeaveTheLyricsAlone) {
  settings.record.lyricsAuto = 1;
  messages.Answer(forms::MsgAnswer::No);
  control.PlayStart();
  EXPECT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(g.lyricsAvailable, 0);
  settings.record.lyricsAuto = 0;
  control.PlayStart();
  // With the setting off, the second start asks nothing, so the count stays at the first question.
  EXPECT_EQ(messages.shown.size(), 1U);  // no second question
  EXPECT_FALSE(face.calls.contains("LyricsWindowShow"));
}

TEST_F(ControlTest, Mp3LyricsGoToTheLibraryWithoutAQuestion) {
  settings.record.lyricsAuto = 1;
  SingleLoad(QStringLiteral("/m/a.mp3"));
  control.PlayStart();
  // For MP3, lyrics are handed to the engine by file name, and no question is shown.
  EXPECT_TRUE(engines.calls.contains("Mp3LyricsSet(/m/a.mp3)"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ControlTest, CdStartShowsCountersAndTotalTimeAtOnce) {
  g.playMode = 2;
  g.currentCdTrack = 3;
  // 245 s is 4 min 5 s: drawn as 4:05 and stored as " 4" and "05". The counters show track 3 of 5.
  engines.lengths["CD"] = {245, "4", "5"};
  settings.record.gradientText = 1;
  control.PlayStart();
  EXPECT_EQ(face.InfoLine(1), "  ");
  EXPECT_EQ(FaceCalls("RevealDraw"),
            (QStringList{"RevealDraw(PTRC1,  3,0)", "RevealDraw(PTRC2,  5,0)"}));
  EXPECT_EQ(FaceCalls("GradTextDraw"), QStringList{"GradTextDraw(TotalTime, 4:05)"});
  EXPECT_EQ(g.totalMinutesText, " 4");
  EXPECT_EQ(g.totalSecondsText, "05");
  EXPECT_EQ(Badges(), QStringList{"BadgeDraw(CDA)"});
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_EQ(g.playState, 1);

  Clear();
  settings.record.gradientText = 0;
  control.PlayStart();
  // With gradient text off, the information line reads " CD-DA " and the counters use TrackNoDraw
  // instead of RevealDraw.
  EXPECT_EQ(face.InfoLine(1), " CD-DA ");
  EXPECT_EQ(FaceCalls("TrackNoDraw"), QStringList{"TrackNoDraw(  3,  5)"});
}

// A start whose length reads 0: no scale, the track plays, the seek bar stays empty, a click
// on the bar does nothing, and the track ends when its device stops.
TEST_F(ControlTest, StartWithLengthZeroPlaysWithAnEmptySeekBar) {
  SingleLoad(QStringLiteral("/m/b.mid"));
  engines.lengths["/m/b.mid"] = {0, "0", "0"};
  settings.record.seekClickOn = 1;
  control.PlayStart();
  EXPECT_EQ(g.playState, 1);
  // A zero length leaves the scale at 0 rather than 253 divided by zero. The tick then draws only
  // the base line and no mark.
  EXPECT_DOUBLE_EQ(g.seekBarScale, 0.0);
  Clear();
  TickAt(3);
  EXPECT_EQ(g.playState, 1);
  EXPECT_TRUE(FaceCalls("SeekMarkDraw").isEmpty());
  EXPECT_EQ(FaceCalls("SeekBarLine").size(), 1);  // the base line only
  control.SeekTo(100);
  control.SectionMark(100);
  // With no scale, neither the seek click nor the section mark acts: no MIDI seek, and section
  // state 0.
  EXPECT_TRUE(engines.Calls("MidiSeek").isEmpty());
  EXPECT_EQ(g.sectionState, 0);
  engines.midiMode = QStringLiteral("STOPPED");
  // The end comes from the MIDI device reporting STOPPED, since no position can reach a zero
  // length.
  TickAt(4);
  EXPECT_EQ(g.playState, 2);
  EXPECT_TRUE(engines.calls.contains("MidiEnd(1)"));
}

TEST_F(ControlTest, NextPrevMenuSetEnablesOnlyForOne) {
  control.NextPrevMenuSet(2);
  EXPECT_TRUE(face.calls.isEmpty());
  // Only the value 1 enables the next/previous menu item; 2 causes no face call.
  control.NextPrevMenuSet(1);
  EXPECT_EQ(face.calls, QStringList{"MenuItemEnable(NextPrev,on)"});
}

}  // namespace
}  // namespace qrv::test
