// Both windows in a running player: shown through the menu, docked to the main window, playing
// from the list, and as a person sees them (built-in look and the sample skin) against reference
// pictures.
// The references in tests/data/screens were made by this test (support/ScreenCompare.h).
#include <QAction>
#include <QCoreApplication>

#include "WindowsFixture.h"
#include "player/Kidou.h"
#include "player/mainwindow/QRVMain.h"
#include "player/mainwindow/mmumenu.h"
#include "support/ScreenCompare.h"
#include "support/TestPaths.h"
#include "support/media/MediaFixtures.h"
#include "support/player/PlayerFiles.h"

using namespace qrv::player;
using qrv::test::MouseSend;

namespace {

const QString kSampleSkin =
    QStringLiteral(QRV_TEST_DATA "/../../assets/stage/skins/yuuyake/yuuyake.qrk");

// Font rendering may differ by a few pixels between machines; a line of text is far larger.
void CompareWithReference(QWidget& window, const QString& name) {
  qrv::test::CompareWithReference(qrv::test::ScreenRender(window), name, {24, 6});
}

class PlayerWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { qrv::test::BadgeFileProvide(home); }

  QRVMain& Start(const QString& settings = QStringLiteral("[QRVMAIN]\r\nMOJIGR=0\r\n")) {
    home.write(QStringLiteral("QRVPlay.ini"), settings.toUtf8());
    EXPECT_TRUE(Kidou::Main(context, {}));
    return *context.mainWindow;
  }
  // Runs the pop-up menu's command `name` as a click on it would.
  void MenuRun(const char* name) {
    QAction* action = context.popupMenu->Item(QString::fromLatin1(name));
    ASSERT_NE(nullptr, action) << name;
    action->trigger();
  }
  void PlayList() {
    context.fileList.FileSet(1, QStringLiteral("/music/夕日のうた.mp3"), 0);
    context.fileList.FileSet(1, QStringLiteral("/music/星をみる/よぞら.mid"), 0);
    context.fileList.FileSet(1, QStringLiteral("/music/morning.wav"), 0);
    context.playback.playMode = 1;
    context.playback.entryNumber = 2;
  }
  // A WAVE track with its lyrics, at 7 seconds: the last entry of the play list when there is
  // one, else the current file.
  void LyricsTrack() {
    home.write(QStringLiteral("song.txt"),
               QStringLiteral("夕日のうた\r\n[00:03]ゆうひが しずむ\r\n[00:06]そらが あかい\r\n"
                              "[00:09]かぜが ふく\r\n[00:12]よるが くる\r\n")
                   .toUtf8());
    const QString song = home.file(QStringLiteral("song.wav"));
    if (context.playback.playMode == 1) {
      context.fileList.FileSet(1, song, 0);
      context.playback.entryNumber = context.fileList.FileCount();
    } else {
      context.fileList.FileSet(0, song, 0);
    }
    context.lyrics.Load(home.file(QStringLiteral("song.txt")));
    context.playback.lyricsAvailable = 1;
    context.playback.trackPosition = 7;
  }

  qrv::test::TempHome home;
  qrv::test::ScriptedMessages messages;
  PlayerContext context;
};

}  // namespace

TEST_F(PlayerWindowsTest, TheMenuShowsBothWindowsOnlyWhenTheyHaveSomethingToShow) {
  Start();
  ASSERT_TRUE(context.playListWindow && context.lyricsWindow);
  EXPECT_EQ(context.playListWindow.get(), context.mainWindow->CompanionGet(Companion::PlayList));
  EXPECT_EQ(context.lyricsWindow.get(), context.mainWindow->CompanionGet(Companion::Lyrics));
  MenuRun("mmuList");
  MenuRun("mmukasi");
  EXPECT_FALSE(context.playListWindow->isVisible());  // single file mode, no lyrics
  EXPECT_FALSE(context.lyricsWindow->isVisible());
  PlayList();
  LyricsTrack();
  MenuRun("mmuList");
  MenuRun("mmukasi");
  EXPECT_TRUE(context.playListWindow->isVisible());
  EXPECT_TRUE(context.lyricsWindow->isVisible());
}

// A 200-pixel lyrics window docked above the main window and the play list below stay against
// it when it moves.
TEST_F(PlayerWindowsTest, BothWindowsFollowTheMainWindowByTheirDockingRules) {
  QRVMain& main = Start(QStringLiteral("[QRVMAIN]\r\nMOJIGR=0\r\nLISTKASI=1\r\n"));
  DockLook& lyricsLook = context.skin.dockLooks[kDockLyrics];
  lyricsLook.picturePath =
      qrv::test::PictureWrite(home, QStringLiteral("kasi.bmp"), QSize(160, 200), qRgb(20, 20, 20));
  lyricsLook.pictureState = kDockSkinPicture;
  lyricsLook.textArea = {10, 10, 140, 180};
  lyricsLook.dockRule = kDockAbove;
  context.skin.dockLooks[kDockPlayList].dockRule = kDockBelow;
  PlayList();
  LyricsTrack();
  context.playListWindow->show();
  context.lyricsWindow->show();
  main.move(main.x() + 37, main.y() + 21);
  MouseSend(&main, QEvent::MouseMove, {2, 60}, Qt::NoButton, Qt::NoButton);
  const QRect m = main.geometry();
  EXPECT_EQ(QRect(m.left(), m.top() - 200, m.width(), 200), context.lyricsWindow->geometry());
  EXPECT_EQ(QRect(m.left(), m.bottom() + 1, m.width(), 100), context.playListWindow->geometry());
}

TEST_F(PlayerWindowsTest, RightClickOnALinePlaysThatEntryOnTheRealEngines) {
  Start();
  qrv::mci::test::WaveSpec spec;
  spec.seconds = 3;
  for (const char* name : {"a.wav", "b.wav", "c.wav"})
    context.fileList.FileSet(
        1, home.write(QString::fromLatin1(name), qrv::mci::test::MakeWave(spec)), 0);
  context.playback.playMode = 1;
  context.playback.entryNumber = 1;
  context.control.PlayStart();
  ASSERT_EQ(1, context.playback.playState);
  sList& list = *context.playListWindow;
  list.show();
  MouseSend(&list.Area(), QEvent::MouseButtonPress, {10, 2 * list.LineHeight() + 2},
            Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(3, context.playback.entryNumber);
  EXPECT_EQ(1, context.playback.playState);
  EXPECT_EQ(home.file(QStringLiteral("c.wav")), context.control.CurrentFile());
  context.control.PlayStop();
}

TEST_F(PlayerWindowsTest, BuiltInPictures) {
  Start();
  PlayList();
  context.playListWindow->show();
  CompareWithReference(*context.playListWindow, QStringLiteral("playlist-builtin"));
  LyricsTrack();
  context.lyricsWindow->show();
  context.lyricsWindow->Timer1Tick();
  CompareWithReference(*context.lyricsWindow, QStringLiteral("lyrics-builtin"));
}

TEST_F(PlayerWindowsTest, SampleSkinPictures) {
  Start(
      QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\nMOJIGR=0\r\n[Skin]\r\nFile=%1\r\n").arg(kSampleSkin));
  ASSERT_EQ(kDockSkinPicture, context.skin.dockLooks[kDockPlayList].pictureState);
  PlayList();
  context.playListWindow->show();
  EXPECT_EQ(QSize(352, 100), context.playListWindow->size());
  CompareWithReference(*context.playListWindow, QStringLiteral("playlist-yuuyake"));
  LyricsTrack();
  context.lyricsWindow->show();
  context.lyricsWindow->Timer1Tick();
  EXPECT_EQ(QSize(220, 132), context.lyricsWindow->size());
  CompareWithReference(*context.lyricsWindow, QStringLiteral("lyrics-yuuyake"));
}
