// The pop-up menu on a real player (entry routine, main window, controller and engines on the
// silent audio driver): the refresh, the setting toggles and their keys, window placement, the
// open command and the CD commands. Items are triggered through their actions.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "support/EventWait.h"
#include "support/player/RealPlayer.h"

namespace qrv::test {
namespace {

using player::Control;

const QString kSettings = QStringLiteral("[QRVMAIN]\r\nMP3KASI=0\r\n");

TEST(Menu, TheRefreshTakesChecksAndEnablesFromTheSettingsAndThePlayState) {
  RealPlayer p(
      QStringLiteral("[QRVMAIN]\r\nMIDIxx=1\r\nCGKOTEI=1\r\nMP3LIMIT=1\r\nMP3x4=1\r\n"
                     "MP3x3=2\r\nMP3x1=1\r\nCGLAST=0\r\nMP3KASI=0\r\n"));
  struct Case {
    const char* item;
    bool checked;
  };
  for (const Case c : {Case{"mmu_Auto", true},
                       {"mmu_EctForm", true},
                       {"mmu_Mp3Speed", true},
                       {"mmu_Rup", false},
                       {"mmu_Mp3chn_mo", true},
                       {"mmu_Mp3chn_st", false},
                       {"mmu_Mp3Ret_1", false},
                       {"mmu_Mp3Ret_4", true},
                       {"mmu_Mp3BSeek", true},
                       {"mmu_EctLast", false}}) {
    EXPECT_EQ(c.checked, p.Checked(c.item)) << c.item;
  }
  // single file mode: no next or previous, no play-list window
  for (const char* item : {"mmuFF", "mmuRR", "mmuList", "mmukasi", "mmu_DermixEditor"})
    EXPECT_FALSE(p.Enabled(item)) << item;
  p.g().playMode = 1;
  for (const char* item : {"mmuFF", "mmuRR", "mmuList"}) EXPECT_TRUE(p.Enabled(item)) << item;
  // an editor program in the program folder enables its item for the rest of the run
  p.home.write(QStringLiteral("DERMIX"), "x");
  EXPECT_TRUE(p.Enabled("mmu_DermixEditor"));
  // the NT family greys the WAVE and AVI menus and the double-speed seek, which shows off
  p.record().isNT = true;
  for (const char* item : {"mmu_Wave", "mmu_Avi", "mmu_Mp3BSeek", "mmu_NotMci"})
    EXPECT_FALSE(p.Enabled(item)) << item;
  EXPECT_FALSE(p.Checked("mmu_Mp3BSeek"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("MP3x1"));  // in memory only
}

TEST(Menu, TogglesWriteTheirKeysAtOnceAndSurviveARestart) {
  RealPlayer p(kSettings);
  p.Click("mmu_Seek5");
  EXPECT_EQ(QStringLiteral("1"), p.Key("MIDISKIP"));
  p.Click("mmu_Seek5");
  EXPECT_EQ(QStringLiteral("0"), p.Key("MIDISKIP"));
  EXPECT_FALSE(p.Checked("mmu_Seek5"));

  p.Click("mmu_Mp3BSeek");
  p.Click("mmu_Mp3Ret_2");
  p.Click("mmu_Mp3chn_mo");
  p.Click("mmu_NotMci");
  EXPECT_EQ(QStringLiteral("1"), p.Key("MP3x1"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("MPSEEK"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("MP3x3"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("MP3x4"));
  EXPECT_EQ(QStringLiteral("True"), p.Key("NOTMCI"));
  EXPECT_EQ(QStringLiteral("0"), p.Key("MP3KASI"));  // other lines kept

  p.Stop();
  p.Start();
  EXPECT_TRUE(p.Checked("mmu_Mp3BSeek"));
  EXPECT_TRUE(p.Checked("mmu_Mp3Ret_2"));
  EXPECT_TRUE(p.Checked("mmu_Mp3chn_mo"));
  EXPECT_TRUE(p.Checked("mmu_NotMci"));
  EXPECT_EQ(1, p.record().doubleSpeedSeek);
}

// "ボリューム" opens the desktop's mixer when there is one; without one it says which packages
// give one and how the player's own volume is changed.
TEST(Menu, VolumeOpensTheMixerOrNamesThePackagesThatGiveOne) {
  RealPlayer p(kSettings);
  QTemporaryDir bin;  // the only folder on the search path
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin.path()));
  p.Click("mmuboryum");
  ASSERT_EQ(1, p.messages.texts.size());
  const QString text = p.messages.texts.front();
  EXPECT_TRUE(text.startsWith(QStringLiteral("音量ミキサーが見つかりませんでした。")))
      << text.toStdString();
  for (const char* package : {"pavucontrol", "gnome-control-center", "alsa-utils"})
    EXPECT_TRUE(text.contains(QLatin1String(package))) << package;
  EXPECT_TRUE(text.contains(QStringLiteral("マウスホイール")));

  // a mixer on the path is started, and nothing is said
  const QString started = bin.filePath(QStringLiteral("started"));
  QFile mixer(bin.filePath(QStringLiteral("pavucontrol")));
  ASSERT_TRUE(mixer.open(QIODevice::WriteOnly));
  mixer.write("#!/bin/sh\n: > '" + QFile::encodeName(started) + "'\n");
  mixer.close();
  mixer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  p.messages.texts.clear();
  p.Click("mmuboryum");
  EXPECT_TRUE(Within(5000, [&] { return QFile::exists(started); }));
  EXPECT_TRUE(p.messages.texts.isEmpty());
  qputenv("PATH", path);
}

TEST(Menu, HighSpeedModeEndsARunningAnalyzerLoop) {
  RealPlayer p(kSettings);  // the mode is on by default
  p.Click("mmu_Mp3Speed");
  EXPECT_EQ(-1, p.g().analyzerRunFlag);
  EXPECT_EQ(QStringLiteral("0"), p.Key("MP3LIMIT"));
  p.Click("mmu_Mp3Speed");
  EXPECT_EQ(0, p.g().analyzerRunFlag);
  EXPECT_EQ(QStringLiteral("1"), p.Key("MP3LIMIT"));
}

// While a WAVE plays, the analyzer timer sleeps while the analyzer is switched off and wakes
// the moment the menu switches it on again; the frames then count.
TEST(Menu, SwitchingTheAnalyzerOnWakesItsTimerAtOnce) {
  RealPlayer p(QStringLiteral("[QRVMAIN]\r\nMIDIxx=1\r\nMP3LIMIT=0\r\nCGBITBLT=1\r\n"));
  p.window().FilesOpen({p.Wave(QStringLiteral("song.wav"))});
  ASSERT_EQ(1, p.g().playState);
  p.window().findChild<QTimer*>(QStringLiteral("TCLOCK"))->stop();  // the counter is not taken
  QTimer& pmt = *p.window().findChild<QTimer*>(QStringLiteral("PMT"));
  EXPECT_TRUE(p.window().TimerEnabled(player::FaceTimer::Pmt));
  EXPECT_FALSE(pmt.isActive());
  p.Click("mmu_Mp3Anaraiz");
  EXPECT_EQ(QStringLiteral("0"), p.Key("CGBITBLT"));
  EXPECT_TRUE(pmt.isActive());
  EXPECT_TRUE(Within(5000, [&] { return p.g().frameCounter >= 3; }));
  p.Click("mmu_Mp3Anaraiz");
  EXPECT_TRUE(Within(5000, [&] { return !pmt.isActive(); }));
}

TEST(Menu, WindowLayersFollowTheirRules) {
  RealPlayer p(kSettings);
  p.Click("mmu_EctTop");
  EXPECT_TRUE(p.window().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(QStringLiteral("1"), p.Key("CGTEMAE"));
  // bottom-most while top-most only writes "CGLAST" again
  p.Click("mmu_EctLast");
  EXPECT_EQ(QStringLiteral("0"), p.Key("CGLAST"));
  EXPECT_EQ(0, p.record().bottomMost);
  EXPECT_FALSE(p.window().windowFlags() & Qt::WindowStaysOnBottomHint);
  p.Click("mmu_EctTop");
  EXPECT_FALSE(p.window().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(QStringLiteral("0"), p.Key("CGTEMAE"));

  p.Click("mmu_EctLast");
  EXPECT_TRUE(p.window().windowFlags() & Qt::WindowStaysOnBottomHint);
  EXPECT_EQ(QStringLiteral("1"), p.Key("CGLAST"));
  EXPECT_TRUE(p.window().isVisible());
  // minimising does nothing while the windows are attached to the desktop
  p.Click("mmuresize");
  EXPECT_FALSE(p.window().isMinimized());
  // switching it off lifts the window again
  p.Click("mmu_EctLast");
  EXPECT_FALSE(p.window().windowFlags() & Qt::WindowStaysOnBottomHint);
  EXPECT_EQ(QStringLiteral("0"), p.Key("CGLAST"));
}

TEST(Menu, OpenOffersTheMediaFiltersFromTheLastFolderChosen) {
  RealPlayer p(kSettings);
  const QString wave = p.Wave(QStringLiteral("one.wav"));
  p.dialogs.answer = wave;
  p.Click("mmu_Open");
  ASSERT_EQ(1U, p.dialogs.requests.size());
  const player::FileDialogRequest& first = p.dialogs.requests[0];
  EXPECT_NE(p.home.path(), first.folder + QLatin1Char('/'));  // never the program folder
  QStringList descriptions;
  for (const player::FileFilter& f : first.filters) descriptions << f.description;
  // the Windows Media row follows the control's version text
  EXPECT_EQ(descriptions.contains(QStringLiteral("WMAファイル(*.asf,*.wma,*.mpg)")),
            p.context->startup.wmpVersionText.startsWith(QStringLiteral("6,4")));
  EXPECT_EQ(QStringLiteral("全てのメディアファイル"), descriptions.first());
  EXPECT_EQ(QStringLiteral("[") + wave + QStringLiteral("]"), p.window().InfoLine(1));

  p.dialogs.answer.clear();  // cancel changes nothing
  p.Click("mmu_Open");
  EXPECT_EQ(QStringLiteral("[") + wave + QStringLiteral("]"), p.window().InfoLine(1));
  EXPECT_EQ(p.home.path(), p.dialogs.requests[1].folder + QLatin1Char('/'));
  EXPECT_EQ(p.home.path(), QDir::currentPath() + QLatin1Char('/'));
}

// Several files picked at once form a list in the order picked, on the real engines; a file of
// a kind the player does not take is named as a drop names it.
TEST(Menu, OpenTakesSeveralPickedFilesAsAListInTheOrderPicked) {
  RealPlayer p(kSettings);
  const QString c = p.Wave(QStringLiteral("c.wav"));
  const QString a = p.Wave(QStringLiteral("a.wav"));
  const QString b = p.Wave(QStringLiteral("b.wav"));
  const QString notes = p.home.write(QStringLiteral("notes.txt"), "not a track");
  p.dialogs.answers = {c, a, notes, b};
  p.Click("mmu_Open");
  EXPECT_EQ(1, p.g().playMode);
  ASSERT_EQ(3, p.context->fileList.FileCount());
  EXPECT_EQ(c, p.context->fileList.FileGet(1, 1));
  EXPECT_EQ(a, p.context->fileList.FileGet(1, 2));
  EXPECT_EQ(b, p.context->fileList.FileGet(1, 3));
  ASSERT_EQ(1, p.messages.texts.size());
  EXPECT_TRUE(p.messages.texts[0].endsWith(QStringLiteral("\r\n") + notes));
  p.Click("mmuPLAY");
  EXPECT_EQ(1, p.g().playState);
  EXPECT_EQ(c, p.context->control.CurrentFile());
}

// The search path of programs, replaced for the lifetime.
class SearchPath {
 public:
  explicit SearchPath(const QString& folder) : old_(qgetenv("PATH")) {
    qputenv("PATH", folder.toLocal8Bit());
  }
  ~SearchPath() { qputenv("PATH", old_); }
  SearchPath(const SearchPath&) = delete;
  SearchPath& operator=(const SearchPath&) = delete;

 private:
  QByteArray old_;
};

// "マニュアル" gives word whenever the manual does not show: no manual, no desktop opener, or an
// opener that finds no browser. The word names the manual's full path.
TEST(Menu, TheManualNamesItsFileWhenNothingCanShowIt) {
  const QString noBrowser = QStringLiteral(
      "マニュアルを表示できるブラウザが見つかりませんでした。\r\n"
      "次のファイルをブラウザで開いてください。\r\n");
  const struct {
    const char* title;
    bool manual;         // the program folder holds the manual
    const char* opener;  // the body of the xdg-open found first; none: none is installed
    QString word;        // before the manual's path; empty: no message
  } cases[] = {
      {"no manual", false, "exit 0", QStringLiteral("マニュアルが見つかりませんでした。\r\n")},
      {"no opener", true, nullptr, noBrowser},
      {"no browser", true, "exit 3", noBrowser},
      {"shown", true, "exit 0", QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    RealPlayer p(kSettings);
    const QString manual = p.home.file(QStringLiteral("qrvhelp.html"));
    if (c.manual) p.home.write(QStringLiteral("qrvhelp.html"), "<html></html>");
    QTemporaryDir bin;
    const QString given = bin.filePath(QStringLiteral("given"));
    if (c.opener) {
      const QString script = bin.filePath(QStringLiteral("xdg-open"));
      QFile file(script);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("#!/bin/sh\necho \"$1\" > '" + given.toLocal8Bit() + "'\n" + c.opener + "\n");
      file.close();
      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const SearchPath path(bin.path());
    p.Click("mmu_Help");
    if (c.word.isEmpty()) {
      EXPECT_TRUE(Within(5000, [&] { return QFile::exists(given); }));
      Within(300, [] { return false; });  // the opener's end is handled
      EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();
    } else {
      EXPECT_TRUE(Within(5000, [&] { return !p.messages.texts.isEmpty(); }));
      EXPECT_EQ(p.messages.texts, QStringList{c.word + manual});
    }
    if (c.manual && c.opener) {  // the opener was handed the manual's full path
      QFile file(given);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(QString::fromLocal8Bit(file.readAll()).trimmed(), manual);
    }
  }
}

TEST(Menu, TheVersionBoxShowsTheVersionsAndTheAuthorOnly) {
  RealPlayer p(kSettings);
  p.Click("mmubajyon");
  ASSERT_EQ(1U, p.messages.shown.size());
  const QStringList lines = p.messages.shown[0].text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(3, lines.size()) << lines.join(u'|').toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ZAVIVUVer : ")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("VBMP3DLLVer : ")));
  EXPECT_EQ(lines[2], QStringLiteral("作者 : qrvplay 開発チーム"));
  EXPECT_EQ(p.messages.shown[0].title, QStringLiteral("RUREzavazLiteVer1.64情報"));
}

// A list plays its second entry; a list file chosen then: Yes appends, No empties first.
TEST(Menu, OpeningAListFileWhileAListPlaysAsksWhetherToAppend) {
  for (const bool append : {true, false}) {
    RealPlayer p(kSettings);
    const QString a = p.Wave(QStringLiteral("a.wav"));
    const QString b = p.Wave(QStringLiteral("b.wav"));
    const QString c = p.Wave(QStringLiteral("c.wav"));
    p.home.write(QStringLiteral("one.m3u"), (a + QStringLiteral("\r\n") + b).toUtf8());
    const QString more = p.home.write(QStringLiteral("more.m3u"), c.toUtf8());
    p.context->control.ChosenOpen(p.home.file(QStringLiteral("one.m3u")));
    ASSERT_EQ(1, p.g().playMode);
    p.context->control.PlayStart();
    ASSERT_EQ(1, p.g().playState);

    p.messages.Answer(append ? forms::MsgAnswer::Yes : forms::MsgAnswer::No);
    p.context->control.ChosenOpen(more);
    ASSERT_EQ(1, p.messages.texts.size());
    EXPECT_TRUE(
        p.messages.texts[0].startsWith(QStringLiteral("すでに再生リストがセットされています")));
    EXPECT_EQ(2, p.g().playState) << "playback stops";
    EXPECT_NE(QStringLiteral("playing"), p.context->engines->WaveMode().toLower());
    EXPECT_EQ(append ? 3 : 1, p.context->fileList.FileCount());
    EXPECT_EQ(c, p.context->fileList.FileGet(1, append ? 3 : 1));
  }
}

TEST(Menu, OpeningAMediaFileInListModeStopsAndEmptiesTheList) {
  RealPlayer p(kSettings);
  const QString a = p.Wave(QStringLiteral("a.wav"));
  const QString b = p.Wave(QStringLiteral("b.wav"));
  p.home.write(QStringLiteral("one.m3u"), (a + QStringLiteral("\r\n") + b).toUtf8());
  p.context->control.ChosenOpen(p.home.file(QStringLiteral("one.m3u")));
  p.context->control.PlayStart();
  const QString single = p.Wave(QStringLiteral("single.wav"));
  p.context->control.ChosenOpen(single);
  EXPECT_EQ(2, p.g().playState);
  EXPECT_NE(QStringLiteral("playing"), p.context->engines->WaveMode().toLower());
  EXPECT_EQ(0, p.g().playMode);
  EXPECT_EQ(0, p.context->fileList.FileCount());
  EXPECT_EQ(single, p.context->control.CurrentFile());
  EXPECT_TRUE(p.messages.texts.isEmpty());
}

TEST(Menu, CdDaNeedsADriveAndADisc) {
  RealPlayer none(kSettings);
  none.Click("mmu_CDDA");
  EXPECT_EQ(QStringList{QStringLiteral("使用するドライブが選択されていません。")},
            none.messages.texts);
  EXPECT_EQ(0, none.g().playMode);
  EXPECT_NE(1, none.g().playState);

  TempHome disc;
  const QString cue = mci::test::WriteDiscImage(
      disc.path(),
      {mci::test::DiscTrack{150, -1}, mci::test::DiscTrack{375, 0}, mci::test::DiscTrack{375, 0}});
  RealPlayer p(kSettings + QStringLiteral("CD-ROM=") + cue + QStringLiteral("\r\n"));
  p.Click("mmu_CDDA");
  EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();
  EXPECT_EQ(2, p.g().playMode);
  EXPECT_EQ(2, p.g().currentCdTrack) << "the first audio track";
  EXPECT_TRUE(p.Item("mmuCD").isEnabled());
  p.Click("mmuPLAY");
  EXPECT_EQ(1, p.g().playState);

  // the tray on an image: both messages, then back to nothing loaded
  p.Click("mmuCDEject");
  EXPECT_EQ(2, p.messages.texts.size());
  EXPECT_EQ(0, p.g().playMode);
  EXPECT_EQ(2, p.g().playState);
  EXPECT_TRUE(p.window().InfoLine(1).isEmpty());
}

}  // namespace
}  // namespace qrv::test
