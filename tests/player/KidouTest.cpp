// Start-up sequence: command line, second instance, skin check, library check and placement.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include "platform/forms/ScreenFit.h"
#include "platform/handover/HandOverMessage.h"
#include "platform/handover/HandOverServer.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/ProgramFolder.h"
#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/mainwindow/QRVMain.h"
#include "player/skin/BuiltInLayout.h"
#include "player/startup/CommandLine.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/player/PlayerFiles.h"

using namespace qrv::player;

namespace {

// The exact text of the library failure message; the tests compare whole message lists against it,
// so any change in its wording fails them.
const QString kDllMessage = QStringLiteral("DLLの読み込みに失敗しました。");

// Each test gets its own temporary home, which start-up uses as the settings folder, scripted
// message capture and an empty context for Kidou::Main to fill. SetUp places qrvp152.dat there,
// which some tests remove to reach the missing-file path.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override { qrv::test::BadgeFileProvide(home); }
  // A program folder with both libraries, so start-up shows no library message.
  void LibrariesProvide() {
    // Only the presence of the two files counts here, so one byte each is enough; whether the
    // engine works comes from mp3LibraryStart below.
    home.write(QStringLiteral("libvbmp3.so"), "x");
    home.write(QStringLiteral("libqrvd.so"), "x");
    // Reports the engine as started; with this left empty, start-up shows the library message even
    // though both files exist.
    context.mp3LibraryStart = [] { return true; };
  }
  // Overwrites the whole settings file on each call, so every pass of a table loop sees only its
  // own case's settings.
  void Settings(const QString& text) { home.write(QStringLiteral("QRVPlay.ini"), text.toUtf8()); }
  // Writes skins/blue.qrk with the given VER line, and a 288x142 face.bmp beside it that the skin
  // names. Returns the skin's path for use in a File= setting.
  QString SkinWrite(const QString& version) {
    const QString skin = home.write(
        QStringLiteral("skins/blue.qrk"),
        QStringLiteral("[SKN]\r\nVER=%1\r\nImageFile=face.bmp\r\n").arg(version).toUtf8());
    QImage face(288, 142, QImage::Format_RGB32);
    face.fill(Qt::darkBlue);
    face.save(home.file(QStringLiteral("skins/face.bmp")));
    return skin;
  }

  qrv::test::TempHome home;
  qrv::test::ScriptedMessages messages;
  // Main leaves the single-instance lock in this context, so a second start within one test needs
  // a context of its own or a reset lock.
  PlayerContext context;
};

// The hand-over socket of a running copy, served on a thread of its own: the second start waits
// for the answer on the test's thread.
class RunningCopy {
 public:
  // The anchor is moved to the thread before it starts, so the work queued on the anchor runs on
  // that thread. The server is built there and its socket is served by that thread's loop while
  // the test's thread is blocked inside Kidou::Main.
  explicit RunningCopy(const qrv::sys::InstanceLock& lock) {
    anchor_.moveToThread(&thread_);
    thread_.start();
    InThread([&] {
      server_ = std::make_unique<qrv::handover::HandOverServer>(
          qrv::handover::SocketPath(lock.Stem()), [this](const QStringList& names) {
            // The callback runs on the server's thread while Received reads on the test's thread,
            // so both sides take the mutex.
            const QMutexLocker locker(&mutex_);
            received_ << names;
          });
    });
  }
  ~RunningCopy() {
    // The server is destroyed on its own thread before the thread quits; a blocking call queued
    // after quit would never run, and the destructor would hang.
    InThread([&] { server_.reset(); });
    thread_.quit();
    thread_.wait();
  }
  // What it has taken, waiting a little for names still on their way.
  QList<QStringList> Received() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
      {
        const QMutexLocker locker(&mutex_);
        if (!received_.isEmpty()) return received_;
      }
      QThread::msleep(10);
    }
    return {};
  }

 private:
  template <typename F>
  void InThread(F f) {
    // The caller waits until f has run on the server's thread, so this must only be called from
    // another thread or it deadlocks.
    QMetaObject::invokeMethod(&anchor_, f, Qt::BlockingQueuedConnection);
  }
  QThread thread_;
  QObject anchor_;
  std::unique_ptr<qrv::handover::HandOverServer> server_;
  QMutex mutex_;
  QList<QStringList> received_;
};

}  // namespace

// A switch is read only when it is the whole command line, and its case is ignored. Once there are
// two arguments, each one becomes a file name exactly as given, so "noskin" with x.mp3, or "/cd"
// with an empty string, yields two files.
TEST(CommandLine, SwitchesAreTheWholeLineInAnyCase) {
  const struct {
    QStringList args;
    bool noSkin;
    bool cd;
    QStringList files;
  } cases[] = {
      {{}, false, false, {}},
      {{QStringLiteral("NOSKIN")}, true, false, {}},
      {{QStringLiteral("noskin")}, true, false, {}},
      {{QStringLiteral("/CD")}, false, true, {}},
      {{QStringLiteral("noskin"), QStringLiteral("x.mp3")},
       false,
       false,
       {QStringLiteral("noskin"), QStringLiteral("x.mp3")}},
      {{QStringLiteral("/Music/A Song.MP3"), QStringLiteral("b.mid")},
       false,
       false,
       {QStringLiteral("/Music/A Song.MP3"), QStringLiteral("b.mid")}},
      {{QStringLiteral("/cd"), QStringLiteral("")},
       false,
       false,
       {QStringLiteral("/cd"), QStringLiteral("")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(u'|').toStdString());
    const CommandLine line = CommandLineRead(c.args);
    EXPECT_EQ(c.noSkin, line.noSkin);
    EXPECT_EQ(c.cd, line.target.cdDa);
    EXPECT_EQ(c.files, line.target.files);
  }
}

TEST_F(StartupTest, StartsWithTheBuiltInFaceAndTheFixedDefaults) {
  LibrariesProvide();
  // Only SPECTRAM is stored, so every other value checked below comes from start-up's defaults.
  Settings(QStringLiteral("[QRVMAIN]\r\nSPECTRAM=0\r\n"));
  ASSERT_TRUE(Kidou::Main(context, {}));
  EXPECT_TRUE(messages.texts.isEmpty());
  ASSERT_TRUE(context.mainWindow);
  EXPECT_TRUE(context.mainWindow->isVisible());
  EXPECT_TRUE(context.startup.startupComplete);
  EXPECT_TRUE(context.startup.engineInitialised);
  EXPECT_EQ(qrv::sys::ProgramFolder(), context.startup.programFolder);
  EXPECT_TRUE(context.startup.openTarget.IsEmpty());
  EXPECT_TRUE(context.settings.record.wmpPresent);
  EXPECT_FALSE(context.settings.record.isNT);
  EXPECT_EQ(35, context.settings.record.analyzerKind);
  EXPECT_EQ(1, context.skin.seekMarkStyle);
  EXPECT_EQ(0x00FFC800, context.skin.seekPositionColor);  // RGB(0,200,255)
  EXPECT_EQ(-1, context.playback.analyzerRunFlag);
}

// The settings folder holds only what the user made; the program's files and libraries are in
// the staged program folder.
TEST_F(StartupTest, AnEmptySettingsFolderStartsWithDefaultsAndTheProgramsOwnFiles) {
  // The expected program folder carries the trailing slash, because the folder values are compared
  // as strings.
  const QString stage = QStringLiteral(QRV_STAGE_DIR "/");
  ASSERT_TRUE(QFile::remove(home.file(QStringLiteral("qrvp152.dat"))));
  // The program folder is taken from this variable, and the stage also serves as the library
  // folder.
  qputenv("QRVPLAY_PROGRAM_DIR", QFile::encodeName(stage));
  {
    PlayerContext fresh;
    ASSERT_TRUE(Kidou::Main(fresh, {}));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
    EXPECT_TRUE(fresh.startup.engineInitialised);
    EXPECT_EQ(stage, fresh.startup.programFolder);
    EXPECT_EQ(stage, fresh.startup.libraryFolder);
    EXPECT_EQ(home.path(), fresh.startup.settingsFolder);
    // Start-up makes the settings folder the current directory, so relative names resolve against
    // the home.
    EXPECT_EQ(home.path(), QDir::currentPath() + u'/');
    EXPECT_EQ(0, fresh.skin.skinMode);
  }
  // a skin named relative to the program's folders is the shipped one while the user has none
  Settings(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\n[Skin]\r\nFile=skins/yuuyake/yuuyake.qrk\r\n"));
  PlayerContext skinned;
  ASSERT_TRUE(Kidou::Main(skinned, {}));
  EXPECT_EQ(2, skinned.skin.skinMode);
  EXPECT_EQ(stage + QStringLiteral("skins/yuuyake/yuuyake.qrk"), skinned.settings.record.skinFile);
  // Starting from the stage does not copy the program's own data file into the settings folder.
  EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("qrvp152.dat"))));
}

// One message, and then the window still opens; only the engine stays off.
TEST_F(StartupTest, MissingLibraryIsToldOnceAndStartUpGoesOn) {
  home.write(QStringLiteral("libqrvd.so"), "x");  // the MP3 library is missing
  context.mp3LibraryStart = [] { return true; };
  ASSERT_TRUE(Kidou::Main(context, {}));
  EXPECT_EQ(QStringList{kDllMessage}, messages.texts);
  EXPECT_FALSE(context.startup.engineInitialised);
  EXPECT_TRUE(context.mainWindow->isVisible());
}

TEST_F(StartupTest, LibraryFilesWithoutAWorkingEngineAreAFailureToo) {
  LibrariesProvide();
  context.mp3LibraryStart = {};
  ASSERT_TRUE(Kidou::Main(context, {}));
  EXPECT_EQ(QStringList{kDllMessage}, messages.texts);
  EXPECT_FALSE(context.startup.engineInitialised);
}

// Main returns false, and the message gives the full path of the missing file after a CRLF.
TEST_F(StartupTest, MissingBadgeFileEndsStartUpNamingTheFile) {
  LibrariesProvide();
  ASSERT_TRUE(QFile::remove(home.file(QStringLiteral("qrvp152.dat"))));
  EXPECT_FALSE(Kidou::Main(context, {}));
  EXPECT_EQ(messages.texts, QStringList{QStringLiteral("ファイルが見つかりません。\r\n") +
                                        home.file(QStringLiteral("qrvp152.dat"))});
}

// The lock is taken in this process on the same settings folder that start-up uses. Main gives up
// before it writes QRVPlay.ini.
TEST_F(StartupTest, SecondInstanceIsRefusedWithoutTouchingAnyFile) {
  qrv::sys::InstanceLock first(QStringLiteral("qrvplay"), qrv::sys::SettingsFolder());
  ASSERT_TRUE(first.TryLock());
  EXPECT_FALSE(Kidou::Main(context, {}));
  EXPECT_EQ(QStringList{QStringLiteral("既に起動されています")}, messages.texts);
  EXPECT_FALSE(context.mainWindow);
  EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("QRVPlay.ini"))));
  EXPECT_TRUE(first.TryLock());  // the first copy keeps its lock
}

TEST_F(StartupTest, SecondStartHandsItsFilesAbsoluteToTheRunningCopyAndEndsSilently) {
  qrv::sys::InstanceLock first(QStringLiteral("qrvplay"), qrv::sys::SettingsFolder());
  ASSERT_TRUE(first.TryLock());
  RunningCopy running(first);
  const QString startFolder = QDir::currentPath();
  // The leading space of " a b.wav" is dropped and the relative name is joined to the start
  // folder, giving startFolder + "/a b.wav". The absolute "/m/c.mid" is passed on unchanged.
  EXPECT_FALSE(Kidou::Main(context, {QStringLiteral(" a b.wav"), QStringLiteral("/m/c.mid")}));
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_FALSE(context.mainWindow);
  EXPECT_EQ(
      running.Received(),
      (QList<QStringList>{{startFolder + QStringLiteral("/a b.wav"), QStringLiteral("/m/c.mid")}}));
  // switches are no files: the second start says that the player runs
  PlayerContext other;
  // A lone "/cd" is a switch, so nothing is handed over; the message list was empty before this
  // call, so the one message comes from this second start.
  EXPECT_FALSE(Kidou::Main(other, {QStringLiteral("/cd")}));
  EXPECT_EQ(QStringList{QStringLiteral("既に起動されています")}, messages.texts);
}

// Far more names than one message once carried, long ones among them, all reach the running
// copy in the order given, each counted from the start folder.
TEST_F(StartupTest, SecondStartHandsTenThousandFilesInOrder) {
  qrv::sys::InstanceLock first(QStringLiteral("qrvplay"), qrv::sys::SettingsFolder());
  ASSERT_TRUE(first.TryLock());
  RunningCopy running(first);
  const QString startFolder = QDir::currentPath();
  QStringList args;
  QStringList expected;
  for (int i = 0; i < 10000; ++i) {
    QString name = QStringLiteral("曲 %1.wav").arg(i);
    // Indexes 7, 107, 207 and so on get a 3000-character folder in front, 100 long names in all.
    if (i % 100 == 7) name.prepend(QString(3000, u'd') + u'/');
    if (i == 42) name.prepend(u':');  // no resource name here: a file in the start folder
    args << name;
    expected << startFolder + u'/' + name;
  }
  EXPECT_FALSE(Kidou::Main(context, args));
  EXPECT_TRUE(messages.texts.isEmpty());
  const QList<QStringList> received = running.Received();
  // All ten thousand names reach the server as a single list, in one callback.
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received.front().size(), 10000);
  // Comparing with == keeps a failure from printing both ten-thousand-name lists.
  EXPECT_TRUE(received.front() == expected);
}

// When every runtime folder name is another's, the player starts on its own: no lock to hold,
// no socket for others to reach.
TEST_F(StartupTest, WithoutAPrivateRuntimeFolderThePlayerRunsWithoutHandOver) {
  LibrariesProvide();
  QTemporaryDir temp;
  // The old values are saved here and put back right after Main, before any assertion can end the
  // test early.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray tmp = qgetenv("TMPDIR");
  // With XDG_RUNTIME_DIR unset, the runtime folder is looked for under TMPDIR.
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  const QString own = temp.filePath(QStringLiteral("runtime-%1").arg(::geteuid()));
  // Plain files are created at runtime-<euid> and at runtime-<euid>-1 through -9, so none of those
  // ten names can be used as a folder.
  for (int n = 0; n < 10; ++n)
    QFile(n == 0 ? own : own + QStringLiteral("-%1").arg(n)).open(QIODevice::WriteOnly);
  const bool started = Kidou::Main(context, {});
  qputenv("XDG_RUNTIME_DIR", runtime);
  qputenv("TMPDIR", tmp);
  ASSERT_TRUE(started);
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_FALSE(context.instanceLock);
  EXPECT_FALSE(context.handOver);
  EXPECT_TRUE(context.mainWindow);
}

TEST_F(StartupTest, SecondStartWithFilesSaysThePlayerRunsWhenNobodyTakesThem) {
  qrv::sys::InstanceLock first(QStringLiteral("qrvplay"), qrv::sys::SettingsFolder());
  // Main waits for an answer that never comes; the 5000 ms bound below checks that it stops
  // waiting.
  ASSERT_TRUE(first.TryLock());  // held, but nobody listens on its socket
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(Kidou::Main(context, {QStringLiteral("/m/a.wav")}));
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_EQ(QStringList{QStringLiteral("既に起動されています")}, messages.texts);
  EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("QRVPlay.ini"))));
}

// The switch turns the skin off in the record and in flags[17], but the stored CGxx value stays 1,
// so the next run uses the skin again.
TEST_F(StartupTest, NoSkinInCapitalsSwitchesTheSkinOffForThisRunOnly) {
  LibrariesProvide();
  const QString skin = SkinWrite(QStringLiteral("RURezavaz[SkinFileVer2.0]"));
  Settings(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\n[Skin]\r\nFile=%1\r\n").arg(skin));
  ASSERT_TRUE(Kidou::Main(context, {QStringLiteral("NOSKIN")}));
  EXPECT_EQ(0, context.settings.record.skinOn);
  EXPECT_EQ(0, context.settings.flags[17]);
  EXPECT_EQ(0, context.skin.skinMode);
  EXPECT_TRUE(context.startup.openTarget.IsEmpty());
  EXPECT_EQ(1, qrv::profile::IniIntRead("QRVMAIN", "CGxx", 0));
}

// Only the exact version string gives mode 2. A lower version, the same text in lower case, or an
// empty value all fall back to mode 0, and none of them shows a message.
TEST_F(StartupTest, SkinVersionMustMatchExactly) {
  LibrariesProvide();
  const struct {
    const char* version;
    int mode;
  } cases[] = {{"RURezavaz[SkinFileVer2.0]", 2},
               {"RURezavaz[SkinFileVer1.0]", 0},
               {"rurezavaz[skinfilever2.0]", 0},
               {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const QString skin = SkinWrite(QString::fromLatin1(c.version));
    Settings(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\n[Skin]\r\nFile=%1\r\n").arg(skin));
    // Each pass's context goes out of scope at the end of the pass and takes its instance lock
    // with it, so the next pass can start.
    PlayerContext fresh;
    fresh.mp3LibraryStart = [] { return true; };
    ASSERT_TRUE(Kidou::Main(fresh, {}));
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(c.mode, fresh.skin.skinMode);
    EXPECT_EQ(c.mode == 2 ? 1 : 0, fresh.settings.record.skinOn);
    if (c.mode == 2) {
      EXPECT_EQ(home.file(QStringLiteral("skins/face.bmp")), fresh.settings.record.skinImageFile);
    }
  }
}

TEST_F(StartupTest, MissingSkinFileMeansTheBuiltInLook) {
  LibrariesProvide();
  Settings(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\n[Skin]\r\nFile=/nowhere/gone.qrk\r\n"));
  ASSERT_TRUE(Kidou::Main(context, {}));
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_EQ(0, context.skin.skinMode);
  EXPECT_EQ(0, context.settings.record.skinOn);
}

TEST_F(StartupTest, CommandLineGivesTheOpenTarget) {
  LibrariesProvide();
  ASSERT_TRUE(Kidou::Main(context, {QStringLiteral("/Cd")}));
  EXPECT_TRUE(context.startup.openTarget.cdDa);

  PlayerContext other;
  other.mp3LibraryStart = [] { return true; };
  // The first start's context still holds the lock; without this reset, the second start would be
  // handed over and refused.
  context.instanceLock.reset();  // as if the first copy had ended
  // With two arguments, "noskin" is a file name and not a switch.
  ASSERT_TRUE(Kidou::Main(other, {QStringLiteral("noskin"), QStringLiteral("X.mp3")}));
  EXPECT_EQ((QStringList{QStringLiteral("noskin"), QStringLiteral("X.mp3")}),
            other.startup.openTarget.files);
}

TEST_F(StartupTest, StoredPlacementIsUsedForTheSameScreensAndKeptOnThem) {
  LibrariesProvide();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // VGA stores the full screen width, not the available width; a stored value that differs from it
  // drops the stored place.
  const int width = QGuiApplication::primaryScreen()->geometry().width();
  const QSize face(layout::kFaceWidth, layout::kFaceHeight);
  // The top-left corner that centres the face in the available area.
  const QPoint centred = screen.center() - QPoint(face.width() / 2, face.height() / 2);
  // QRect's bottom-right point is inclusive, so the face's last pixel goes on it. With an
  // available right edge of 1919 and a face w pixels wide, x is 1919 - (w - 1).
  const QPoint corner = screen.bottomRight() - QPoint(face.width() - 1, face.height() - 1);
  // A storedWidth of 0 means the current width; the cases pass width + 256 to stand for another
  // screen.
  const auto stored = [width](int left, int top, int storedWidth = 0) {
    return QStringLiteral("[VGA]\r\nVGA=%1\r\nLeft=%2\r\nTop=%3\r\n")
        .arg(storedWidth ? storedWidth : width)
        .arg(left)
        .arg(top);
  };
  const QString layout = qrv::forms::ScreenLayoutName();
  const auto arranged = [](const QString& name, const char* place) {
    // [Screens] keys a place by the name of the current screen arrangement, written as "x,y".
    return QStringLiteral("[Screens]\r\n%1=%2\r\n").arg(name, QString::fromLatin1(place));
  };
  const struct {
    const char* name;
    QString settings;
    QPoint expected;
  } cases[] = {
      {"stored", stored(12, 34), {12, 34}},
      {"other screen width", stored(12, 34, width + 256), centred},
      {"nothing stored", QString(), centred},
      // a smaller screen, or a larger face than when stored: pulled back whole
      {"off the bottom right", stored(screen.right() - 40, screen.bottom() - 10), corner},
      {"off the top left", stored(-500, -300), screen.topLeft()},
      {"off the right only", stored(screen.right() - 100, 50), {corner.x(), 50}},
      // the place stored for this arrangement of screens wins over the one of the width; a
      // place stored for another arrangement is not used
      {"stored for this arrangement", stored(12, 34) + arranged(layout, "56,78"), {56, 78}},
      {"stored for another arrangement",
       stored(12, 34, width + 256) + arranged(layout + QStringLiteral("+800x600_-800_0"), "5,6"),
       centred},
      {"unreadable arrangement place", stored(12, 34) + arranged(layout, "56;78"), {12, 34}},
      // last closed on a screen left of this one that is gone now: back on the primary screen
      {"on a gone screen", arranged(layout, "-700,100"), {screen.left(), 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.settings);
    PlayerContext fresh;
    fresh.mp3LibraryStart = [] { return true; };
    ASSERT_TRUE(Kidou::Main(fresh, {}));
    const QWidget& window = *fresh.mainWindow;
    // The size is checked first, because the expected corner positions are worked out from the
    // face size.
    ASSERT_EQ(face, window.size());
    EXPECT_EQ(c.expected, window.pos());
  }
}
