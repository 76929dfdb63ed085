// The step buttons, click-to-seek, the section marks and the seek bar's drawing.
#include "ControlFixture.h"

namespace qrv::test {
namespace {

// A 100-second track on a 200-pixel seek bar: two pixels per second.
class SeekTest : public ControlTest {
 protected:
  // The width is set before loading so positions map at two pixels per second, and the start's
  // calls are cleared so each expectation sees only what follows.
  void Play(const QString& file) {
    face.seekBarWidth = 200;
    SingleLoad(file);
    control.PlayStart();
    Clear();
  }
};

// These are the expected engine calls for each kind, joined with spaces.
struct StepCase {
  const char* file;
  const char* forward;  // calls of StepForward with the 5-second step
  const char* back;     // calls of StepBack with the 1-second step
};

class StepByKind : public SeekTest, public ::testing::WithParamInterface<StepCase> {};

// seekStep5 set to 1 steps 5 s and set to 0 steps 1 s; direction 1 is forward and 2 is back. MIDI
// steps sit between MidiEnd(2) and MidiRestart().
TEST_P(StepByKind, StepsTheKindsEngine) {
  const StepCase& c = GetParam();
  Play(QString::fromLatin1(c.file));
  settings.record.seekStep5 = 1;
  control.StepForward();
  EXPECT_EQ(engines.calls.join(' '), QString::fromLatin1(c.forward));
  Clear();
  settings.record.seekStep5 = 0;
  control.StepBack();
  EXPECT_EQ(engines.calls.join(' '), QString::fromLatin1(c.back));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepByKind,
                         ::testing::Values(StepCase{"/m/a.mp3", "Mp3Step(1,5)", "Mp3Step(2,1)"},
                                           StepCase{"/m/b.mid",
                                                    "MidiEnd(2) MidiStep(1,5) MidiRestart()",
                                                    "MidiEnd(2) MidiStep(2,1) MidiRestart()"},
                                           StepCase{"/m/c.wav", "WaveStep(1,5)", "WaveStep(2,1)"},
                                           StepCase{"/m/d.avi", "AviStep(1,5)", "AviStep(2,1)"},
                                           StepCase{"/m/e.wma", "WmpStep(1,5)", "WmpStep(2,1)"}));

// With double-speed seek the forward step leaves the MP3 engine untouched, while the back step
// still moves 1 s.
TEST_F(SeekTest, DoubleSpeedSeekLeavesTheMp3ForwardClickToThePitch) {
  Play(QStringLiteral("/m/a.mp3"));
  settings.record.doubleSpeedSeek = 1;
  control.StepForward();
  EXPECT_TRUE(engines.calls.isEmpty());
  control.StepBack();
  EXPECT_EQ(engines.calls, QStringList{"Mp3Step(2,1)"});
}

// In CD mode the steps are CdSeek calls with how 1 forward and how 2 back, and they need no start
// first.
TEST_F(SeekTest, CdStepsSeekInsideTheTrack) {
  face.seekBarWidth = 200;
  g.playMode = 2;
  g.currentCdTrack = 1;
  control.StepForward();
  control.StepBack();
  EXPECT_EQ(engines.calls, (QStringList{"CdSeek(1,1)", "CdSeek(1,2)"}));
}

TEST_F(SeekTest, ClickBelowTheScaleDoesNothingAndAtTheScaleJumpsToOneSecond) {
  Play(QStringLiteral("/m/a.mp3"));
  settings.record.seekClickOn = 1;
  // x = 1 is half a second and gives no call, while x = 2 is 1 s at two pixels per second.
  control.SeekTo(1);
  EXPECT_TRUE(engines.calls.isEmpty());
  control.SeekTo(2);
  EXPECT_EQ(engines.calls, QStringList{"vbmp3_seek(1)"});
  // With click-to-seek off, the click adds nothing to the one recorded call.
  settings.record.seekClickOn = 0;
  control.SeekTo(50);
  EXPECT_EQ(engines.calls.size(), 1);
}

struct ClickCase {
  const char* file;
  const char* calls;      // at x = 5 (2.5 s) while playing
  bool onlyWhilePlaying;  // MIDI, WAVE and AVI ignore the click while paused
};

class ClickByKind : public SeekTest, public ::testing::WithParamInterface<ClickCase> {};

// x = 5 is 2.5 s: the MP3 and WMP engines take whole seconds (2), MIDI takes "2500" ms, and WAVE
// and AVI take "2500.000".
TEST_P(ClickByKind, JumpsInTheKindsEngine) {
  const ClickCase& c = GetParam();
  Play(QString::fromLatin1(c.file));
  settings.record.seekClickOn = 1;
  control.SeekTo(5);
  EXPECT_EQ(engines.calls.join(' '), QString::fromLatin1(c.calls));
  Clear();
  // Every mode reader reports paused, so the toggle pauses whichever kind is loaded; Clear then
  // drops the toggle's own call.
  engines.midiMode = engines.waveMode = QStringLiteral("PAUSED");
  engines.aviMode = 0;
  control.PauseToggle();
  Clear();
  control.SeekTo(5);
  EXPECT_EQ(engines.calls.isEmpty(), c.onlyWhilePlaying);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClickByKind,
    ::testing::Values(ClickCase{"/m/a.mp3", "vbmp3_seek(2)", false},
                      ClickCase{"/m/b.mid", "MidiStop() MidiSeek(2500) MidiRestart()", true},
                      ClickCase{"/m/c.wav", "WaveStop() WaveSeek(2500.000) WaveRestart()", true},
                      ClickCase{"/m/d.avi", "AviStop() AviSeek(2500.000) AviPlay()", true},
                      ClickCase{"/m/e.wma", "WmpStep(3,2)", false}));

TEST_F(SeekTest, CdClickSeeksOnlyWhilePlaying) {
  face.seekBarWidth = 200;
  g.playMode = 2;
  g.currentCdTrack = 1;
  control.PlayStart();
  settings.record.seekClickOn = 1;
  Clear();
  // x = 20 is 10 s, sought with how 0; once paused (state 3), the same click adds no call.
  control.SeekTo(20);
  EXPECT_EQ(engines.calls, QStringList{"CdSeek(10,0)"});
  g.playState = 3;
  control.SeekTo(20);
  EXPECT_EQ(engines.calls.size(), 1);
}

// Set start, a click left of it, set end (jump back), the jump at the tick, clear.
TEST_F(SeekTest, SectionRepeatCycle) {
  Play(QStringLiteral("/m/a.mp3"));
  // x = 40 sets the start at 20 s and moves to state 1.
  control.SectionMark(40);
  EXPECT_EQ(g.sectionState, 1);
  EXPECT_FLOAT_EQ(g.sectionStart, 20.0F);
  // x = 30 is 15 s, which lies left of the start, so the mark is ignored and nothing seeks.
  control.SectionMark(30);
  EXPECT_EQ(g.sectionState, 1);
  EXPECT_TRUE(engines.calls.isEmpty());
  // x = 100 sets the end at 50 s, moves to state 2, and jumps back to the start.
  control.SectionMark(100);
  EXPECT_EQ(g.sectionState, 2);
  EXPECT_FLOAT_EQ(g.sectionEnd, 50.0F);
  EXPECT_EQ(engines.calls, QStringList{"vbmp3_seek(20)"});
  Clear();
  // At 49 s nothing happens; reaching the 50 s end steps with how 3 back to 20 s.
  TickAt(49);
  EXPECT_TRUE(engines.Calls("Mp3Step").isEmpty());
  TickAt(50);
  EXPECT_EQ(engines.Calls("Mp3Step"), QStringList{"Mp3Step(3,20)"});
  // A mark while both ends are set clears the section.
  control.SectionMark(10);
  EXPECT_EQ(g.sectionState, 0);
  EXPECT_FLOAT_EQ(g.sectionStart, 0.0F);
  EXPECT_FLOAT_EQ(g.sectionEnd, 0.0F);
}

TEST_F(SeekTest, Mp3SectionEndIsKeptWithinTheTrackAndJumpsOnlyWhilePlaying) {
  Play(QStringLiteral("/m/a.mp3"));
  g.trackLength = 90;  // the end mark lies past the length
  control.SectionMark(20);
  control.SectionMark(250);  // beyond the bar
  // 250 px would be 125 s, so the end is clamped to the 90 s length.
  EXPECT_FLOAT_EQ(g.sectionEnd, 90.0F);
  // A third mark clears the section before the paused round.
  control.SectionMark(0);
  engines.mp3State = 2;  // paused
  Clear();
  control.SectionMark(20);
  control.SectionMark(100);
  // While paused (mp3State 2), both marks are still set, but no seek is made.
  EXPECT_EQ(g.sectionState, 2);
  EXPECT_TRUE(engines.calls.isEmpty());
}

TEST_F(SeekTest, MidiSectionJumpsWhilePlayingOnly) {
  Play(QStringLiteral("/m/b.mid"));
  control.SectionMark(25);  // 12.5 s
  control.SectionMark(60);
  // Reaching state 2 seeks to the start in milliseconds, between MidiStop and MidiRestart.
  EXPECT_EQ(engines.calls, (QStringList{"MidiStop()", "MidiSeek(12500)", "MidiRestart()"}));
  control.SectionMark(0);
  engines.midiMode = QStringLiteral("PAUSED");
  Clear();
  control.SectionMark(25);
  control.SectionMark(60);
  // With MIDI paused, the marks are set but no engine call is made.
  EXPECT_TRUE(engines.calls.isEmpty());
}

// ---- the seek bar at 30 s, section 10 s to 40 s ----

class SeekBarTest : public SeekTest {
 protected:
  // Colours 1 to 4 tell the drawn parts apart; 30 s, 10 s and 40 s map to x = 60, 20 and 80 at two
  // pixels per second.
  void SetUp() override {
    skin.seekBaseLineColor = 1;
    skin.seekPositionColor = 2;
    skin.seekMarkAColor = 3;
    skin.seekMarkBColor = 4;
    Play(QStringLiteral("/m/b.mid"));
    g.sectionStart = 10.0F;
    g.sectionEnd = 40.0F;
    engines.position = {30, "0", "30"};
  }
  // This draws once with the given mark style and section state, and returns only that draw's face
  // calls.
  QStringList Drawn(std::int16_t style, std::int16_t state) {
    skin.seekMarkStyle = style;
    g.sectionState = state;
    g.trackPosition = 30;
    face.calls.clear();
    control.SeekBarDraw();
    return face.calls;
  }
};

TEST_F(SeekBarTest, MarkerStyle) {
  // Every marker-style draw clears, draws the base line in colour 1 across 200 px, and marks the
  // position at 60 in colour 2.
  const QStringList head{"SeekBarClear", "SeekBarLine(0,2,200,2,1)", "SeekMarkDraw(60,4,5,2)"};
  EXPECT_EQ(Drawn(0, 0), head + QStringList{"SeekBarRefresh"});
  // State 1 adds mark A at 20 in colour 3, and state 2 also adds mark B at 80 in colour 4.
  EXPECT_EQ(Drawn(0, 1), head + QStringList({"SeekMarkDraw(20,4,6,3)", "SeekBarRefresh"}));
  EXPECT_EQ(Drawn(0, 2), head + QStringList({"SeekMarkDraw(20,4,6,3)", "SeekMarkDraw(80,4,6,4)",
                                             "SeekBarRefresh"}));
}

TEST_F(SeekBarTest, LineStyle) {
  const QStringList base{"SeekBarClear", "SeekBarLine(0,2,200,2,1)"};
  // Line style draws the progress as a line from 0 to 60 in colour 2 and the marks as vertical
  // lines from y 1 to y 4.
  EXPECT_EQ(Drawn(1, 0), base + QStringList({"SeekBarLine(0,2,60,2,2)", "SeekBarRefresh"}));
  EXPECT_EQ(Drawn(1, 1), base + QStringList({"SeekBarLine(0,2,60,2,2)", "SeekBarLine(20,1,20,4,3)",
                                             "SeekBarRefresh"}));
  // With both marks set, the progress line starts at the section start, 20, instead of 0.
  EXPECT_EQ(Drawn(1, 2), base + QStringList({"SeekBarLine(20,2,60,2,2)", "SeekBarLine(20,1,20,4,3)",
                                             "SeekBarLine(80,1,80,4,4)", "SeekBarRefresh"}));
}

TEST_F(SeekBarTest, NothingForKindTen) {
  g.playMode = 0;
  // With a .zzz entry in single mode, the draw makes no face call at all, not even the clear.
  fileList.FileSet(0, QStringLiteral("/m/x.zzz"), 1);
  face.calls.clear();
  control.SeekBarDraw();
  EXPECT_TRUE(face.calls.isEmpty());
}

}  // namespace
}  // namespace qrv::test
