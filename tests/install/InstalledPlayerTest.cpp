// The installed player starts from bin/ with nothing but its RUNPATH to find its libraries,
// plays a WAVE, keeps its settings under $XDG_CONFIG_HOME/qrvplay and never writes into the
// installed tree.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "install/InstalledTree.h"
#include "platform/profile/QRVINIREJ.h"
#include "support/media/MediaFixtures.h"

namespace qrv::test {
namespace {

// The folders of one run of the installed player: settings, runtime, home and the audio output.
struct UserFolders {
  QTemporaryDir dir;
  QString config() const { return dir.path() + "/config"; }
  QString runtime() const { return dir.path() + "/runtime"; }
  QString home() const { return dir.path() + "/home"; }
  QString audio() const { return dir.path() + "/audio.raw"; }
  QString settings() const { return config() + "/qrvplay/QRVPlay.ini"; }
  QString wave() const { return dir.path() + "/tone.wav"; }

  UserFolders() {
    for (const QString& folder : {runtime(), home()}) QDir().mkpath(folder);
    QFile::setPermissions(runtime(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile tone(wave());
    mci::test::WaveSpec spec;
    spec.seconds = 5.0;
    if (tone.open(QIODevice::WriteOnly)) tone.write(mci::test::MakeWave(spec));
  }

  // A user's desktop session reduced to what the player needs: no program folder override, no
  // library path, the offscreen platform and SDL's disk driver writing what it plays.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QRVPLAY_HOME", "QRVPLAY_PROGRAM_DIR", "LD_LIBRARY_PATH", "DISPLAY", "WAYLAND_DISPLAY",
          "QRV_TEST", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      env.remove(QString::fromLatin1(name));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "disk");
    env.insert("SDL_DISKAUDIOFILE", audio());
    env.insert("XDG_RUNTIME_DIR", runtime());
    env.insert("XDG_CONFIG_HOME", config());
    env.insert("HOME", home());
    return env;
  }
};

// What one run of the installed player left behind.
struct RunResult {
  bool closed = false;  // it ended after the termination signal
  int exitCode = -1;
  QString errors;
};

// True once `file` holds a sample that is not silence.
bool SoundWritten(const QString& file) {
  QFile audio(file);
  if (!audio.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = audio.readAll();
  return bytes.count('\0') < bytes.size();
}

// Starts the installed player on the WAVE, waits until it has played a moment (or, with
// `expectSound` false, until start-up is over), then closes it with SIGTERM.
RunResult RunInstalledPlayer(const UserFolders& user, bool expectSound) {
  QProcess process;
  process.setProcessEnvironment(user.Environment());
  process.setWorkingDirectory(user.home());
  process.start(InstalledTree::Get().usr("bin/qrvplay"), {user.wave()});
  RunResult result;
  if (!process.waitForStarted()) return result;
  // start-up is over when the single-instance lock is taken; sound follows when it plays
  for (int i = 0; i < 200 && process.state() == QProcess::Running; ++i) {
    const bool locked =
        !QDir(user.runtime()).entryList({QStringLiteral("qrvplay-*.lock")}).isEmpty();
    if (locked && (!expectSound || SoundWritten(user.audio()))) break;
    process.waitForFinished(50);
  }
  process.waitForFinished(500);  // a moment of playing
  for (int i = 0; i < 5 && process.state() == QProcess::Running; ++i) {
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    process.waitForFinished(3000);
  }
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(3000);
    return result;
  }
  result.closed = process.exitStatus() == QProcess::NormalExit;
  result.exitCode = process.exitCode();
  result.errors = QString::fromLocal8Bit(process.readAllStandardError());
  return result;
}

TEST(InstalledPlayer, PlaysFromAReadOnlyTreeAndKeepsItsSettingsUnderXdgConfigHome) {
  const InstalledTree& tree = InstalledTree::Get();
  ASSERT_TRUE(tree.ok()) << tree.log().toStdString();
  const QStringList before = Listing(tree.root());
  ReadOnlyTree readOnly(tree.root());  // as root this stops nothing: the listing still tells
  UserFolders user;

  // the first run makes the settings folder and the settings file
  const RunResult first = RunInstalledPlayer(user, false);
  ASSERT_TRUE(first.closed) << first.errors.toStdString();
  EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
  EXPECT_FALSE(first.errors.contains("error while loading shared libraries") ||
               first.errors.contains("cannot open shared object file"))
      << first.errors.toStdString();
  ASSERT_TRUE(QFileInfo::exists(user.settings()));
  // the window's place is saved when it closes, as its close button does
  EXPECT_FALSE(
      profile::IniTextRead(QStringLiteral("VGA"), QStringLiteral("Left"), {}, user.settings())
          .isEmpty());

  // with auto play switched on the WAVE really sounds, through the media library found in
  // lib/qrvplay
  ASSERT_TRUE(profile::IniWrite(QStringLiteral("QRVMAIN"), QStringLiteral("MIDIxx"),
                                QStringLiteral("1"), user.settings()));
  const RunResult second = RunInstalledPlayer(user, true);
  ASSERT_TRUE(second.closed) << second.errors.toStdString();
  EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
  EXPECT_TRUE(SoundWritten(user.audio())) << second.errors.toStdString();
  EXPECT_FALSE(second.errors.contains("cannot open shared object file"))
      << second.errors.toStdString();

  EXPECT_EQ(Listing(tree.root()), before);
}

}  // namespace
}  // namespace qrv::test
