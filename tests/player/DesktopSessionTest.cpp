// The staged player on real display servers the test starts: a headless Wayland compositor
// with XWayland (the skinned windows go through XWayland with their shape and docking; the
// native Wayland client starts, draws and ends cleanly) and an X server at a fractional scale
// (every picture pixel of the face stays square).
#include <gtest/gtest.h>
#include <signal.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "player/skin/BuiltInLayout.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/desktop/SessionServers.h"
#include "support/media/MediaFixtures.h"
#include "support/player/StagedCopy.h"

namespace qrv::test {
namespace {

using mci::test::ToneSpec;
using mci::test::WriteTone;
namespace layout = player::layout;

const QString kMainName = QStringLiteral("RUREzavazLite");
const QString kLyricsName = QStringLiteral("歌詞表示");

// The lettering at the foot of the built-in face, which nothing draws over.
QImage FaceLettering() {
  return QImage(QStringLiteral(QRV_TEST_DATA "/../../assets/builtin/face.png"))
      .copy(8, 124, 110, 14);
}

// Settings of a first start that plays its file at once and shows the lyrics beside it.
const QByteArray kPlayWithLyrics = "[QRVMAIN]\r\nMIDIxx=1\r\nMP3KASI=1\r\n";

// A staged copy in `home` with a short MP3 and its lyrics; the MP3's path.
QString PlayerWithSong(const TempHome& home, const QByteArray& settings) {
  StagedCopyMake(home, {});
  home.write(QStringLiteral("QRVPlay.ini"), settings);
  home.write(QStringLiteral("song.txt"), "header\r\n[00:01]one\r\n[00:02]two\r\n");
  const QString song = home.file(QStringLiteral("song.mp3"));
  ToneSpec tone;
  tone.seconds = 30;
  EXPECT_TRUE(WriteTone(song, tone));
  return song;
}

// Starts the copy in `home` on `file` with `variables` set (an empty value removes the
// variable) over the test's own environment.
void PlayerStart(QProcess& process, const TempHome& home, const QString& runtime,
                 const QList<std::pair<QString, QString>>& variables, const QString& file) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                           "QRVPLAY_PROGRAM_DIR", "QT_SCREEN_SCALE_FACTORS"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  env.insert(QStringLiteral("QRVPLAY_HOME"), home.path());
  for (const auto& [name, value] : variables) {
    if (value.isEmpty())
      env.remove(name);
    else
      env.insert(name, value);
  }
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(home.file(QStringLiteral("qrvplay")), {file});
  ASSERT_TRUE(process.waitForStarted());
}

// Ends the player as the session's end does; true when it closed cleanly.
bool PlayerEnd(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return false;
  ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished(3000);
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(DesktopSession, OnWaylandTheSkinnedWindowsGoThroughXWaylandWithShapeAndDocking) {
  if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
    GTEST_SKIP() << "weston is not installed (the Debian packages weston and xwayland)";
  WestonServer weston;
  ASSERT_FALSE(weston.Socket().isEmpty()) << weston.Log().toStdString();
  TempHome home;
  const QString song = PlayerWithSong(home, kPlayWithLyrics);
  QProcess player;
  PlayerStart(player, home, weston.RuntimeFolder(),
              {{QStringLiteral("WAYLAND_DISPLAY"), weston.Socket()},
               {QStringLiteral("DISPLAY"), weston.XDisplay()}},
              song);
  auto main = XWindowWait(weston.XDisplay(), kMainName, 20000);
  ASSERT_TRUE(main) << player.readAll().toStdString();
  // the face's outline: a bounding shape of many rectangles, not the whole window
  EXPECT_EQ(QSize(layout::kFaceWidth, layout::kFaceHeight), main->rect.size());
  EXPECT_GT(main->shapeRectangles, 1);
  // the lyrics window is docked: with the built-in face it goes beside the play list's place,
  // which is below the face on the upper half of the screen (where a first start centres it)
  ASSERT_TRUE(XWindowWait(weston.XDisplay(), kLyricsName, 20000)) << player.readAll().toStdString();
  // the compositor's window manager puts a frame round each window and then places it: the
  // places are read once they have settled
  std::optional<XWindow> lyrics;
  const auto docked = [&] {
    main = XWindowWait(weston.XDisplay(), kMainName, 0);
    lyrics = XWindowWait(weston.XDisplay(), kLyricsName, 0);
    return main && lyrics &&
           lyrics->rect.topLeft() == QPoint(main->rect.right() + 1, main->rect.bottom() + 1);
  };
  WaitFor(docked, 15000);
  ASSERT_TRUE(main && lyrics);
  EXPECT_EQ(QPoint(main->rect.right() + 1, main->rect.bottom() + 1), lyrics->rect.topLeft())
      << "main at " << main->rect.left() << "," << main->rect.top() << ", lyrics at "
      << lyrics->rect.left() << "," << lyrics->rect.top();
  // the compositor shows the face once the window has painted after being placed
  EXPECT_TRUE(WaitFor([&] { return ContainsPatch(weston.Screenshot(), FaceLettering()); }, 15000));
  EXPECT_TRUE(PlayerEnd(player)) << player.readAll().toStdString();
}

TEST(DesktopSession, AsANativeWaylandClientItStartsDrawsAndEndsCleanly) {
  if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
    GTEST_SKIP() << "weston is not installed (the Debian packages weston and xwayland)";
  // the setting, and the platform named by the user, both run the native client
  const struct {
    const char* name;
    QByteArray settings;
    QString platform;
  } cases[] = {
      {"setting", kPlayWithLyrics + "[Desktop]\r\nWayland=1\r\n", QString()},
      {"QT_QPA_PLATFORM", kPlayWithLyrics, QStringLiteral("wayland")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WestonServer weston;
    ASSERT_FALSE(weston.Socket().isEmpty()) << weston.Log().toStdString();
    TempHome home;
    const QByteArray stored = c.settings + "[VGA]\r\nVGA=1280\r\nLeft=33\r\nTop=44\r\n";
    const QString song = PlayerWithSong(home, stored);
    QProcess player;
    PlayerStart(player, home, weston.RuntimeFolder(),
                {{QStringLiteral("WAYLAND_DISPLAY"), weston.Socket()},
                 {QStringLiteral("DISPLAY"), weston.XDisplay()},
                 {QStringLiteral("QT_QPA_PLATFORM"), c.platform},
                 {QStringLiteral("QT_DEBUG_PLUGINS"), QString()}},
                song);
    // it runs as a Wayland client: no X window of its own appears
    QThread::msleep(3000);
    ASSERT_EQ(QProcess::Running, player.state()) << player.readAll().toStdString();
    for (const XWindow& w : XWindows(weston.XDisplay())) EXPECT_NE(kMainName, w.name);
    // and the compositor shows its face
    EXPECT_TRUE(
        WaitFor([&] { return ContainsPatch(weston.Screenshot(), FaceLettering()); }, 15000));
    const QByteArray output = player.readAll();
    EXPECT_FALSE(output.contains("Could not")) << output.toStdString();
    EXPECT_TRUE(PlayerEnd(player)) << player.readAll().toStdString();
    // a native client never learns its window's place: the stored one is kept
    const QByteArray after = home.read(QStringLiteral("QRVPlay.ini"));
    EXPECT_TRUE(after.contains("Left=33\r\nTop=44")) << after.toStdString();
  }
}

// Whether every `scale` x `scale` block of `image` holds one colour.
bool SquarePixels(const QImage& image, int scale) {
  for (int y = 0; y + scale <= image.height(); y += scale) {
    for (int x = 0; x + scale <= image.width(); x += scale) {
      const QRgb first = image.pixel(x, y);
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          if (image.pixel(x + dx, y + dy) != first) return false;
    }
  }
  return true;
}

TEST(DesktopSession, AtFractionalScalesEveryFacePixelIsASquareOfWholeScreenPixels) {
  XvfbServer xvfb;
  if (xvfb.Display().isEmpty()) GTEST_SKIP() << "Xvfb is not installed or did not start";
  const struct {
    const char* factor;
    const char* settings;
    int scale;  // screen pixels per face pixel
  } cases[] = {
      {"1.5", "", 2},
      {"1.25", "", 1},
      {"1.75", "", 2},
      {"1.5", "[Desktop]\r\nScale=1\r\n", 1},   // the smaller whole scale
      {"1.25", "[Desktop]\r\nScale=2\r\n", 2},  // the larger one
      {"", "[Desktop]\r\nDouble=1\r\n", 2},     // "2倍表示" on a screen of scale 1
  };
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.factor) + " " + c.settings);
    TempHome home;
    const QString song = PlayerWithSong(home, kPlayWithLyrics + QByteArray(c.settings));
    QProcess player;
    PlayerStart(player, home, runtime.path(),
                {{QStringLiteral("DISPLAY"), xvfb.Display()},
                 {QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(c.factor)}},
                song);
    const auto main = XWindowWait(xvfb.Display(), kMainName, 20000);
    ASSERT_TRUE(main) << player.readAll().toStdString();
    EXPECT_EQ(QSize(layout::kFaceWidth, layout::kFaceHeight) * c.scale, main->rect.size());
    QThread::msleep(500);  // a drawn face, playing
    const QImage shot = XWindowGrab(xvfb.Display(), main->id, home.file(QStringLiteral("s.ppm")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(SquarePixels(shot, c.scale));
    EXPECT_TRUE(PlayerEnd(player)) << player.readAll().toStdString();
  }
}

}  // namespace
}  // namespace qrv::test
