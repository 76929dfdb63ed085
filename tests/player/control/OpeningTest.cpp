// Opening from the command line and from drops, the dropped skin file and the file dialogs.
#include <QDir>

#include "ControlFixture.h"
#include "platform/profile/QRVINIREJ.h"

namespace qrv::test {
namespace {

using player::FaceTimer;

// Builds a non-CD open target of the given names with an empty third field; the relative-name test
// below shows that names then resolve against the current folder.
player::OpenTarget Files(const QStringList& files) { return {false, files, {}}; }

TEST_F(ControlTest, CommandLineOfTwoPathsMakesAListWithOrWithoutQuotes) {
  // Both spellings must give the same result, so each pass starts from an emptied model, cleared
  // recordings and a stale entry number.
  for (const QStringList& args :
       {QStringList{"/a/x.mp3", "/b/y.mid"}, QStringList{"\"/a/x.mp3\"", "\"/b/y.mid\""}}) {
    // FileDel(99, 0) is the reset used before every case in these tests, so a pass never sees
    // entries left by the one before.
    fileList.FileDel(99, 0);
    Clear();
    // A stale entry number of 7 makes the later check of 1 prove that the open itself resets it.
    g.entryNumber = 7;
    control.CommandLineOpen(Files(args));
    EXPECT_EQ(g.playMode, 1);
    EXPECT_EQ(g.entryNumber, 1);
    EXPECT_EQ(fileList.FileCount(), 2);
    EXPECT_EQ(fileList.FileGet(1, 2), "/b/y.mid");
    // Only one badge is drawn, taken from the first entry's ending (.mp3), even though the list
    // also holds a .mid.
    EXPECT_EQ(Badges(), QStringList{"BadgeDraw(MP3)"});
    // With auto play off the open only loads and draws; no engine is touched.
    EXPECT_TRUE(engines.calls.isEmpty());  // auto play off
    // A file open disables the CD menu item; the CD open below enables it instead.
    EXPECT_EQ(FaceCalls("MenuItemEnable"), QStringList{"MenuItemEnable(CdControl,off)"});
    // The track number is drawn as entry 1 of 2, each count padded to three characters.
    EXPECT_EQ(FaceCalls("TrackNoDraw"), QStringList{"TrackNoDraw(  1,  2)"});
  }
}

TEST_F(ControlTest, CommandLinePathWithBlanksStaysOneName) {
  // The quotes wrap a name with a blank, so it stays one path and opens in single-file mode with
  // no track number drawn.
  control.CommandLineOpen(Files({"\"/a/my song.mid\""}));
  EXPECT_EQ(g.playMode, 0);
  EXPECT_EQ(fileList.FileGet(0, 0), "/a/my song.mid");
  EXPECT_EQ(Badges(), QStringList{"BadgeDraw(MID)"});
  EXPECT_TRUE(FaceCalls("TrackNoDraw").isEmpty());
}

TEST_F(ControlTest, CommandLineRelativeNameIsTakenFromTheStartFolder) {
  // A relative name is joined to the current folder because the target's folder field is empty.
  control.CommandLineOpen(Files({"music/x.mp3"}));
  EXPECT_EQ(fileList.FileGet(0, 0), QDir::current().absoluteFilePath("music/x.mp3"));
  fileList.FileDel(99, 0);
  // The ".." step is folded away, so the stored name is the plain absolute path of y.mp3.
  control.CommandLineOpen(Files({"music/../y.mp3"}));  // shown and stored without the detour
  EXPECT_EQ(fileList.FileGet(0, 0), QDir::current().absoluteFilePath("y.mp3"));
}

TEST_F(ControlTest, CommandLineQuotesComeOffOnlyWhereTheyWrapANameThatIsNotThere) {
  // Three real files in the program folder decide each case: quotes come off only when the name as
  // given does not exist there.
  home.write("a.mp3", "x");
  home.write("a\"b.mp3", "x");
  home.write("\"c.mp3\"", "x");
  const struct {
    const char* arg;
    const char* name;  // in the program folder
  } cases[] = {
      {"a\"b.mp3", "a\"b.mp3"},      // a quote inside a name is part of it
      {"\"a.mp3\"", "a.mp3"},        // a wrapped name that is not there as given
      {"\"c.mp3\"", "\"c.mp3\""},    // a name that really begins and ends with quotes
      {" \"a.mp3\" ", "a.mp3"},      // blanks around a wrapped name
      {"\"a\"b.mp3\"", "a\"b.mp3"},  // only the wrapping pair comes off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    fileList.FileDel(99, 0);
    // The third field is the program folder, so every stored name is expected under home.
    control.CommandLineOpen({false, {QString::fromUtf8(c.arg)}, home.path()});
    EXPECT_EQ(fileList.FileGet(0, 0), home.file(QString::fromUtf8(c.name)));
  }
}

TEST_F(ControlTest, CommandLineWithAutoPlayStopsThenStarts) {
  settings.record.autoPlay = 1;
  // Auto play makes the open stop and then start the MP3 engine on the given path.
  control.CommandLineOpen(Files({"/a/x.mp3"}));
  EXPECT_EQ(engines.Calls("Mp3Open"), QStringList{"Mp3Open(/a/x.mp3)"});
  EXPECT_EQ(g.playState, 1);
  // Three MP3 badges: the open, the stop before the start and the start each draw the badge of the
  // current file.
  EXPECT_EQ(Badges(), (QStringList{"BadgeDraw(MP3)", "BadgeDraw(MP3)", "BadgeDraw(MP3)"}));
}

TEST_F(ControlTest, CommandLineCdSelectsTrackOneWithoutOpeningTheDrive) {
  // A true first field is a CD open with no names: CD mode, track 1, and only the CD menu item
  // enabled.
  control.CommandLineOpen({true, {}, {}});
  EXPECT_EQ(g.playMode, 2);
  EXPECT_EQ(g.currentCdTrack, 1);
  EXPECT_EQ(face.calls, QStringList{"MenuItemEnable(CdControl,on)"});
  EXPECT_TRUE(engines.calls.isEmpty());
  settings.record.autoPlay = 1;
  control.CommandLineOpen({true, {}, {}});
  // With auto play the same open starts track 1, still without any other engine call before it.
  EXPECT_EQ(engines.Calls("CdStart"), QStringList{"CdStart(1)"});
}

TEST_F(ControlTest, CommandLineListFilePlaysTheListFromEntryOne) {
  const QString a = home.write(QStringLiteral("a.mid"), "MThd");
  const QString b = home.write(QStringLiteral("b.wav"), "RIFF");
  // The list file holds bare names separated by CRLF; the MidiStart check shows they resolve
  // against the list file's own folder.
  const QString list = home.write(QStringLiteral("demo.qrv"), "a.mid\r\nb.wav\r\n");
  settings.record.autoPlay = 1;
  control.CommandLineOpen(Files({list}));
  EXPECT_EQ(g.playMode, 1);
  EXPECT_EQ(fileList.FileCount(), 2);
  // Auto play starts entry one of the loaded list, the MIDI file, by its full path.
  EXPECT_EQ(engines.Calls("MidiStart"), QStringList{"MidiStart(" + a + ")"});
  EXPECT_TRUE(FaceCalls("TrackNoDraw").contains("TrackNoDraw(  1,  2)"));
  // The second file only has to exist so the list keeps both entries.
  Q_UNUSED(b);
}

TEST_F(ControlTest, CommandLineOfAFileThatIsNoMediaDrawsNoBadgeAndStartsNothing) {
  settings.record.autoPlay = 1;
  // A name whose ending matches no media kind draws no badge and, even with auto play, starts
  // nothing.
  control.CommandLineOpen(Files({"/a/notes.doc"}));
  EXPECT_TRUE(Badges().isEmpty());
  EXPECT_TRUE(engines.calls.isEmpty());
}

// ---- drops ----

TEST_F(ControlTest, DroppingOneFileWhileAListPlaysStopsItAndSwitchesToSingleFile) {
  // Auto play is on so the drop restarts playback, letting the test check the order of the stop
  // and the new start.
  settings.record.autoPlay = 1;
  ListLoad({"/m/1.mid", "/m/2.wav"});
  control.PlayStart();
  Clear();
  control.DropOpen({"/d/new.mp3"});
  EXPECT_EQ(g.playMode, 0);
  EXPECT_EQ(fileList.FileGet(0, 0), "/d/new.mp3");
  // The index of the old MIDI track's end is found first; the start must come after it in the
  // recorded engine calls.
  const qsizetype stop = engines.calls.indexOf("MidiEnd(1)");
  const qsizetype start = engines.calls.indexOf("Mp3Open(/d/new.mp3)");
  ASSERT_GE(stop, 0);
  EXPECT_GT(start, stop);  // the old track stopped before the new one starts
  EXPECT_EQ(g.playState, 1);
}

TEST_F(ControlTest, DroppingSeveralFilesOnAStoppedListAppendsThemInOrderWithoutPlaying) {
  // Auto play is on to show that a drop of several files onto a stopped list still starts nothing.
  settings.record.autoPlay = 1;
  ListLoad({"/m/1.mid"});
  g.entryNumber = 1;
  // The names are deliberately out of order; they are appended after entry 1 exactly as dropped,
  // not sorted.
  control.DropOpen({"/d/c.wav", "/d/a.mp3", "/d/b.mid"});
  EXPECT_EQ(g.playMode, 1);
  EXPECT_EQ(fileList.FileCount(), 4);
  EXPECT_EQ(fileList.FileGet(1, 2), "/d/c.wav");
  EXPECT_EQ(fileList.FileGet(1, 3), "/d/a.mp3");
  EXPECT_EQ(fileList.FileGet(1, 4), "/d/b.mid");
  EXPECT_TRUE(engines.calls.isEmpty());
  // The badge comes from the current entry, still entry 1, not from any dropped file.
  EXPECT_EQ(Badges(), QStringList{"BadgeDraw(MID)"});  // by the current entry's ending
  // The only track call is the recount to 1 of 4; the counters are not cleared for a stopped list.
  EXPECT_EQ(FaceCalls("Track"), QStringList{"TrackNoDraw(  1,  4)"});
}

TEST_F(ControlTest, DroppingSeveralFilesOnAPlayingListOnlyRecountsIt) {
  ListLoad({"/m/1.mid"});
  control.PlayStart();
  Clear();
  // Dropping onto a playing list leaves the engine, the clock timer and the panel alone and only
  // clears and redraws the track counters.
  control.DropOpen({"/d/a.mp3", "/d/b.mid"});
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(fileList.FileCount(), 3);
  EXPECT_TRUE(engines.calls.isEmpty());
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_FALSE(face.calls.contains("PanelReset"));
  EXPECT_EQ(FaceCalls("Track"), (QStringList{"TrackCountersClear", "TrackNoDraw(  1,  3)"}));
}

// After a drop that starts nothing, the face shows the new current file, not the old track.
TEST_F(ControlTest, ADropThatStartsNothingShowsTheNewFileOnAnEmptyFace) {
  // Each case records the face calls after the old track's stop, marked by the last disabling of
  // the CD menu item, and compares them in order.
  const struct {
    const char* title;
    bool list;  // a play list plays before the drop, else a single file
    QStringList dropped;
    QStringList afterStop;  // the face calls after the old track's stop, in order
  } cases[] = {
      {"group on a single file",
       false,
       {"/d/a.mp3", "/d/b.mid"},
       {"TimerEnable(PMT,off)", "TimerEnable(TCLOCK,off)", "InfoLineSet(2,)", "InfoLineSet(3,)",
        "InfoLineSet(4,)", "PanelReset", "SeekBarClear", "SeekBarLine(0,2,253,2,0)",
        "SeekBarRefresh", "BadgeDraw(MP3)", "InfoLineSet(1,[/d/a.mp3])", "TitlePassReset",
        "TrackNoDraw(  1,  2)"}},
      {"single file on a list",
       true,
       {"/d/a.wav"},
       {"TimerEnable(PMT,off)", "TimerEnable(TCLOCK,off)", "InfoLineSet(2,)", "InfoLineSet(3,)",
        "InfoLineSet(4,)", "PanelReset", "SeekBarClear", "SeekBarLine(0,2,253,2,0)",
        "SeekBarRefresh", "BadgeDraw(WAV)", "InfoLineSet(1,[/d/a.wav])", "TitlePassReset"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    fileList.FileDel(99, 0);
    if (c.list) {
      ListLoad({"/m/1.mp3", "/m/2.mid"});
    } else {
      SingleLoad("/m/old.mp3");
    }
    control.PlayStart();
    // A tick at 42 seconds leaves a non-zero position, so the checks of zero length and position
    // prove the drop reset them.
    TickAt(42);
    Clear();
    control.DropOpen(c.dropped);
    EXPECT_EQ(g.playState, 2);
    EXPECT_EQ(g.trackLength, 0);
    EXPECT_EQ(g.trackPosition, 0);
    // The stop's last CD-menu call splits the recorded calls; everything after it is the drawing
    // of the new, stopped file.
    const qsizetype stopped = face.calls.lastIndexOf("MenuItemEnable(CdControl,off)");
    ASSERT_GE(stopped, 0);
    EXPECT_EQ(face.calls.mid(stopped + 1), c.afterStop);
    EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  }
}

TEST_F(ControlTest, AStartedDropShowsTheNewTrackTimesAtOnce) {
  // With auto play the dropped MIDI file starts at once, replacing the list that was 42 seconds
  // in.
  settings.record.autoPlay = 1;
  ListLoad({"/m/1.mp3"});
  control.PlayStart();
  TickAt(42);
  Clear();
  control.DropOpen({"/d/b.mid"});
  EXPECT_EQ(g.playState, 1);
  // Total and elapsed time are drawn once each, for the new track and not for the old one.
  EXPECT_EQ(FaceCalls("TimeShow"),
            (QStringList{"TimeShow(TotalTime, 1:40)", "TimeShow(ElapsedTime, 0:00)"}));
  // The times are drawn after the panel reset, so the reset cannot wipe them.
  EXPECT_GT(face.calls.indexOf("TimeShow(TotalTime, 1:40)"), face.calls.indexOf("PanelReset"));
}

TEST_F(ControlTest, AFileOpenedFromTheMenuWhileAListPlaysIsShownOnAnEmptyFace) {
  // A real file is written because the menu open takes a chosen path, unlike the drops of made-up
  // paths.
  const QString chosen = home.write(QStringLiteral("x.wav"), "RIFF");
  ListLoad({"/m/1.mp3", "/m/2.mid"});
  control.PlayStart();
  TickAt(42);
  Clear();
  control.ChosenOpen(chosen);
  EXPECT_EQ(g.playMode, 0);
  EXPECT_EQ(g.playState, 2);
  EXPECT_EQ(g.trackLength, 0);
  EXPECT_EQ(Badges().last(), "BadgeDraw(WAV)");
  EXPECT_TRUE(face.calls.contains("PanelReset"));
  EXPECT_EQ(face.InfoLine(1), "[" + chosen + "]");
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
}

// Names the play list model does not take are told in one message; the others are opened, and
// when none is left what plays is not touched.
TEST_F(ControlTest, UnplayableDroppedNamesAreToldAndOnlyThePlayableOnesOpen) {
  // The refusal text every case expects first, each refused name following on its own CRLF line.
  const QString told = QStringLiteral("次のファイルは再生できない種類のため、開けませんでした。");
  QStringList many;
  // Twelve refused names, two more than the message lists, to drive the cut case.
  for (int i = 1; i <= 12; ++i) many << QStringLiteral("/d/%1.txt").arg(i);
  const struct {
    const char* title;
    QStringList dropped;
    QStringList entries;  // the play list afterwards; empty: the single file plays on
    QString message;
  } cases[] = {
      {"one unplayable", {"/d/notes.txt"}, {}, told + "\r\n/d/notes.txt"},
      {"only unplayable", {"/d/a.doc", "/d/b"}, {}, told + "\r\n/d/a.doc\r\n/d/b"},
      {"mixed",
       {"/d/a.mp3", "/d/x.doc", "/d/b.mid", "/d/y.mov"},
       {"/d/a.mp3", "/d/b.mid"},
       told + "\r\n/d/x.doc\r\n/d/y.mov"},
      {"a long list is cut",
       many,
       {},
       told + "\r\n" + many.mid(0, 10).join("\r\n") + "\r\nほか 2 個のファイル"},
  };
  // Each case starts with an old single MIDI file playing, so the cases with nothing playable can
  // show it plays on untouched.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    fileList.FileDel(99, 0);
    messages.texts.clear();
    SingleLoad("/m/old.mid");
    control.PlayStart();
    Clear();
    control.DropOpen(c.dropped);
    // Exactly one message is shown per drop, however many names are refused.
    EXPECT_EQ(messages.texts, QStringList{c.message});
    if (c.entries.isEmpty()) {
      EXPECT_EQ(g.playMode, 0);
      EXPECT_EQ(g.playState, 1);
      EXPECT_EQ(fileList.FileGet(0, 0), "/m/old.mid");
      EXPECT_TRUE(engines.calls.isEmpty());
      // When every name is refused, not a single face or engine call is recorded.
      EXPECT_TRUE(face.calls.isEmpty());
    } else {
      // In the mixed case the playable names form a new list in drop order; the .mov is refused
      // here although a lone .mov drop is taken below.
      EXPECT_EQ(g.playMode, 1);
      EXPECT_EQ(fileList.FileCount(), c.entries.size());
      for (int n = 1; n <= c.entries.size(); ++n)
        EXPECT_EQ(fileList.FileGet(1, n), c.entries[n - 1]);
    }
  }
}

TEST_F(ControlTest, OneDroppedMovieFileIsTakenAsASingleFile) {
  // A lone movie file is accepted as the single file with no refusal message.
  control.DropOpen({"/d/clip.mov"});
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_EQ(fileList.FileGet(0, 0), "/d/clip.mov");
  // Its badge comes from the kind it is taken as, since the ending itself has no badge.
  EXPECT_EQ(Badges(), QStringList{"BadgeDraw(WMA)"});  // by its kind: its ending has no badge
}

TEST_F(ControlTest, WithAutoPlayOneDroppedMidiPlaysButTwoDoNot) {
  // Auto play starts a single dropped MIDI file at once.
  settings.record.autoPlay = 1;
  control.DropOpen({"/d/one.mid"});
  EXPECT_EQ(engines.Calls("MidiStart"), QStringList{"MidiStart(/d/one.mid)"});
  control.PlayStop();
  // Back to single-file mode so the second drop starts from the same state as the first.
  g.playMode = 0;
  Clear();
  // Two dropped files make a list at entry 1, and auto play does not start a list made by a drop.
  control.DropOpen({"/d/b.mid", "/d/a.mid"});
  EXPECT_EQ(g.playMode, 1);
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_TRUE(engines.Calls("MidiStart").isEmpty());
}

TEST_F(ControlTest, DropInCdModeClosesTheCd) {
  // CD mode with a playing state; the drop must stop and then close the CD before anything else.
  g.playMode = 2;
  g.playState = 1;
  control.DropOpen({"/d/a.wav"});
  EXPECT_EQ(engines.calls.mid(0, 2), (QStringList{"CdStop()", "CdClose()"}));
  EXPECT_EQ(g.playMode, 0);
  // Auto play is off, so the dropped wave file is loaded as the single file and left stopped.
  EXPECT_EQ(g.playState, 2);
  EXPECT_EQ(Badges(), QStringList{"BadgeDraw(WAV)"});
}

// With auto play on, one dropped file and one file chosen with "開く" start by the ending of
// their name in any spelling, a drop showing its ending's badge first; a movie file is taken and
// waits.
TEST_F(ControlTest, AutoPlayStartsOneDroppedOrChosenFileByItsEnding) {
  // Rows give an ending and the badge a start draws; a null badge means the file is taken but
  // nothing starts.
  settings.record.autoPlay = 1;
  const struct {
    const char* ending;
    const char* badge;  // none: nothing starts
  } rows[] = {
      {"mp3", "MP3"}, {"mp1", "MP3"}, {"rmp", "MP3"}, {"mid", "MID"},
      {"rmi", "MID"}, {"wav", "WAV"}, {"avi", "AVI"}, {"asf", "WMA"},
      {"wma", "WMA"}, {"mp2", "WMA"}, {"mpg", "WMA"}, {"mov", nullptr},
  };
  for (const auto& row : rows) {
    const QString lower = QString::fromLatin1(row.ending);
    // Each ending is tried in lower case, upper case and with only its first letter capitalised.
    for (const QString& ending : {lower, lower.toUpper(), lower.left(1).toUpper() + lower.mid(1)}) {
      SCOPED_TRACE(ending.toStdString());
      const QString file = home.write(QStringLiteral("a.") + ending, "x");
      control.PlayStop();
      // Removing the single file first keeps a stop from drawing the previous file's badge into
      // this pass.
      fileList.FileDel(0, 0);  // nothing current whose stop would draw its badge
      g.playMode = 0;
      Clear();
      control.DropOpen({file});
      // The state is playing exactly when the row has a badge; the movie row must stay stopped.
      EXPECT_EQ(g.playState == 1, row.badge != nullptr) << "dropped";
      if (row.badge) {
        EXPECT_EQ(Badges().value(0), QStringLiteral("BadgeDraw(%1)").arg(row.badge));
      }
      control.PlayStop();
      // The same file chosen from the menu must end up current and play by the same rule.
      control.ChosenOpen(file);
      EXPECT_EQ(fileList.FileGet(0, 0), file);
      EXPECT_EQ(g.playState == 1, row.badge != nullptr) << "chosen";
    }
  }
}

TEST_F(ControlTest, DropBadgeFollowsTheEndingNotTheKind) {
  // With the wave-as-MP3 switch a .WAV drop draws the WAV badge by its ending first, then the MP3
  // badge of the engine it plays with.
  settings.record.waveAsMp3 = 1;
  settings.record.autoPlay = 1;
  control.DropOpen({"/d/a.WAV"});
  EXPECT_EQ(Badges(), (QStringList{"BadgeDraw(WAV)", "BadgeDraw(MP3)"}));
  EXPECT_EQ(engines.Calls("Mp3Open"), QStringList{"Mp3Open(/d/a.WAV)"});
}

TEST_F(ControlTest, DroppedSkinFileAsksAndWritesTheTwoKeys) {
  // Answering yes leads to the question, a confirmation message and two profile keys written.
  messages.Answer(forms::MsgAnswer::Yes);
  control.DropOpen({"/s/Cool.QRK"});
  ASSERT_EQ(messages.shown.size(), 2U);
  EXPECT_EQ(messages.shown[0].text, "このSkinファイルを使用しますか？\r\n/s/Cool.QRK");
  EXPECT_EQ(messages.shown[0].buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(messages.shown[1].text, "Skinファイルを次回起動時に使用できるように設定しました。");
  // The keys are read back from the profile, so the test checks what was stored, not just what was
  // shown.
  EXPECT_EQ(profile::IniTextRead("QRVMAIN", "CGxx", {}), "1");
  EXPECT_EQ(profile::IniTextRead("Skin", "File", {}), "/s/Cool.QRK");
  // The dropped skin sets settings flag 17 to 1 and leaves the play list and the face untouched.
  EXPECT_EQ(settings.flags[17], 1);
  EXPECT_EQ(fileList.FileCount(), 0);
  EXPECT_EQ(fileList.FileGet(0, 0), QString());
  EXPECT_TRUE(face.calls.isEmpty());
}

TEST_F(ControlTest, ASkinFileDroppedFirstAsksAndOpensNothingElse) {
  // The skin file heads the drop, so only its question is asked and the following MP3 is never
  // opened, even after a no.
  messages.Answer(forms::MsgAnswer::No);
  control.DropOpen({"/s/cool.qrk", "/d/a.mp3"});
  EXPECT_EQ(messages.texts, QStringList{"このSkinファイルを使用しますか？\r\n/s/cool.qrk"});
  EXPECT_EQ(fileList.FileGet(0, 0), QString());
  EXPECT_EQ(fileList.FileCount(), 0);
}

TEST_F(ControlTest, DeclinedSkinFileWritesNothing) {
  messages.Answer(forms::MsgAnswer::No);
  control.DropOpen({"/s/cool.qrk"});
  EXPECT_EQ(messages.shown.size(), 1U);
  // A declined skin leaves the Skin key absent, so the read returns the given default.
  EXPECT_EQ(profile::IniTextRead("Skin", "File", QStringLiteral("none")), "none");
}

// ---- the menu's open dialog ----

// Several files picked at once in "開く" go exactly the way a drop of the same files goes: the
// same list in the same order, the same refusal message, the same face and engine calls.
TEST_F(ControlTest, SeveralFilesPickedInTheOpenDialogAreTakenAsADropOfThem) {
  // Every case is run twice, once as a drop and once through the open dialog, from an identical
  // start.
  const struct {
    const char* title;
    bool list;     // a play list is loaded before, else a single file
    bool playing;  // and plays
    QStringList picked;
  } cases[] = {
      {"onto a stopped list", true, false, {"/d/c.wav", "/d/a.mp3", "/d/b.mid"}},
      {"onto a playing list", true, true, {"/d/b.mid", "/d/a.mp3"}},
      {"onto a playing single file", false, true, {"/d/c.wav", "/d/a.mp3"}},
      {"with unplayable names", false, true, {"/d/a.mp3", "/d/x.doc", "/d/b.mid"}},
      {"none playable", true, true, {"/d/x.doc", "/d/y"}},
  };
  // Everything one run leaves behind: stored names, mode, state and the recorded messages, face
  // and engine calls.
  struct Outcome {
    QStringList entries;  // the single file, then the list's entries
    int mode = 0;
    int state = 0;
    QStringList messages, face, engines;
  };
  settings.record.autoPlay = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The setup is repeated inside the run so both paths see the same model, playing state and
    // cleared recordings.
    const auto run = [&](bool dialog) {
      control.PlayStop();
      fileList.FileDel(99, 0);
      if (c.list)
        ListLoad({"/m/1.mid", "/m/2.wav"});
      else
        SingleLoad("/m/old.mid");
      if (c.playing) control.PlayStart();
      Clear();
      messages.texts.clear();
      if (dialog) {
        dialogs.answers = c.picked;
        // The scripted dialog hands back the picked names; the command receives a null parent.
        control.OpenCommand(nullptr);
      } else {
        control.DropOpen(c.picked);
      }
      // Entry 0 is the single file, followed by every list entry in order.
      Outcome out{{fileList.FileGet(0, 0)}, g.playMode, g.playState,
                  messages.texts,           face.calls, engines.calls};
      for (int n = 1; n <= fileList.FileCount(); ++n) out.entries << fileList.FileGet(1, n);
      return out;
    };
    const Outcome dropped = run(false);
    const Outcome picked = run(true);
    EXPECT_EQ(picked.entries, dropped.entries);
    EXPECT_EQ(picked.mode, dropped.mode);
    EXPECT_EQ(picked.state, dropped.state);
    EXPECT_EQ(picked.messages, dropped.messages);
    EXPECT_EQ(picked.face, dropped.face);
    EXPECT_EQ(picked.engines, dropped.engines);
  }
  // the first case, spelled out: the picked files join the list in the order picked
  EXPECT_EQ(dialogs.requests.size(), std::size(cases));
  dialogs.answers = cases[0].picked;
  control.PlayStop();
  fileList.FileDel(99, 0);
  ListLoad({"/m/1.mid"});
  // Spelled out: the three picks join the one-entry list after entry 1 in the order picked.
  control.OpenCommand(nullptr);
  EXPECT_EQ(fileList.FileCount(), 4);
  EXPECT_EQ(fileList.FileGet(1, 2), "/d/c.wav");
  EXPECT_EQ(fileList.FileGet(1, 3), "/d/a.mp3");
  EXPECT_EQ(fileList.FileGet(1, 4), "/d/b.mid");
}

// ---- file dialogs ----

TEST_F(ControlTest, FileDialogsOfferTheirFilterSets) {
  // A scripted answer is returned as the dialog result; after clearing it the dialog gives an
  // empty string, as for a cancel.
  dialogs.answer = QStringLiteral("/x/skin.qrk");
  EXPECT_EQ(player::FileDialogAsk(&dialogs, false, 1, nullptr), "/x/skin.qrk");
  dialogs.answer.clear();
  EXPECT_EQ(player::FileDialogAsk(&dialogs, true, 2, nullptr), QString());
  EXPECT_EQ(player::FileDialogAsk(&dialogs, false, 3, nullptr), QString());
  // The requests are recorded in call order: skin open, list save, list open.
  ASSERT_EQ(dialogs.requests.size(), 3U);
  const player::FileDialogRequest& open = dialogs.requests[0];
  EXPECT_FALSE(open.save);
  // The open dialog starts in the current folder.
  EXPECT_EQ(open.folder, QDir::currentPath());
  ASSERT_EQ(open.filters.size(), 1);
  EXPECT_EQ(open.filters[0].description, "RUREzavazSKINFile(*.QRK)");
  EXPECT_EQ(open.filters[0].pattern, "*.qrk");
  const player::FileDialogRequest& save = dialogs.requests[1];
  EXPECT_TRUE(save.save);
  ASSERT_EQ(save.filters.size(), 3);
  // The save dialog offers three filters in the order m3u, qrv, m3u8.
  EXPECT_EQ(save.filters[0].description, "(*.m3u)");
  EXPECT_EQ(save.filters[0].pattern, "*.m3u");
  EXPECT_EQ(save.filters[1].description, "(*.qrv)");
  EXPECT_EQ(save.filters[1].pattern, "*.qrv");
  EXPECT_EQ(save.filters[2].description, "(*.m3u8)");
  EXPECT_EQ(save.filters[2].pattern, "*.m3u8");
  const player::FileDialogRequest& listOpen = dialogs.requests[2];
  ASSERT_EQ(listOpen.filters.size(), 1);
  EXPECT_EQ(listOpen.filters[0].description, "再生リストファイル");
  // The list open offers one filter covering the three list endings in both cases.
  EXPECT_EQ(listOpen.filters[0].pattern, "*.qrv;*.QRV;*.m3u;*.M3U;*.m3u8;*.M3U8");
}

// The menu's open dialog: every media and list ending in lower and upper case, one row per kind,
// the Windows Media and sound-format rows only where that engine's version asks for it.
TEST_F(ControlTest, TheOpenDialogOffersARowPerKind) {
  // The full table without the two optional rows; the first row joins every media and list ending,
  // each in lower and upper case.
  const QList<player::FileFilter> withoutWindowsMedia{
      {"全てのメディアファイル",
       "*.mid;*.MID;*.wav;*.WAV;*.avi;*.AVI;*.mp3;*.MP3;*.asf;*.ASF;*.wma;*.WMA;*.mpg;*.MPG;"
       "*.flac;*.FLAC;*.ogg;*.OGG;*.oga;*.OGA;*.opus;*.OPUS;*.m4a;*.M4A;*.aac;*.AAC;*.mka;*.MKA;"
       "*.wv;*.WV;*.mpc;*.MPC;*.ape;*.APE;*.qrv;*.QRV;*.m3u;*.M3U;*.m3u8;*.M3U8"},
      {"MIDIファイル(*.MID)", "*.mid;*.MID"},
      {"WAVEファイル(*.WAV)", "*.wav;*.WAV"},
      {"AVIファイル(*.AVI)", "*.avi;*.AVI"},
      {"MP3ファイル(*.MP3)", "*.mp3;*.MP3"},
      {"リストファイル(*.qrv;*.m3u;*.m3u8)", "*.qrv;*.QRV;*.m3u;*.M3U;*.m3u8;*.M3U8"},
      {"全てのﾌｧｲﾙ(*.*)", "*"}};
  QList<player::FileFilter> withWindowsMedia = withoutWindowsMedia;
  // The Windows Media row and the sound-format row go in at positions 5 and 6, after the MP3 row
  // and before the list-file row.
  withWindowsMedia.insert(
      5, {"WMAファイル(*.asf,*.wma,*.mpg)", "*.asf;*.ASF;*.wma;*.WMA;*.mpg;*.MPG"});
  withWindowsMedia.insert(
      6, {"音楽ファイル(*.flac,*.ogg,*.oga,*.opus,*.m4a,*.aac,*.mka,*.wv,*.mpc,*.ape)",
          "*.flac;*.FLAC;*.ogg;*.OGG;*.oga;*.OGA;*.opus;*.OPUS;*.m4a;*.M4A;*.aac;*.AAC;*.mka;*.MKA;"
          "*.wv;*.WV;*.mpc;*.MPC;*.ape;*.APE"});
  // The flag passed to MediaOpenFilters alone decides whether both optional rows appear.
  for (const bool row : {false, true}) {
    SCOPED_TRACE(row ? "with the Windows Media row" : "without it");
    const QList<player::FileFilter> offered = player::MediaOpenFilters(row);
    const QList<player::FileFilter>& expected = row ? withWindowsMedia : withoutWindowsMedia;
    // Sizes are checked first so the row-by-row loop never reads past either list.
    ASSERT_EQ(offered.size(), expected.size());
    for (qsizetype i = 0; i < offered.size(); ++i) {
      EXPECT_EQ(offered[i].description, expected[i].description) << i;
      EXPECT_EQ(offered[i].pattern, expected[i].pattern) << i;
    }
  }
}

}  // namespace
}  // namespace qrv::test
