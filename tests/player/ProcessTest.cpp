// The staged program as a process: it starts without the helper library, and a termination
// signal ends it through the main window's unload.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/profile/QRVINIREJ.h"
#include "support/TempDir.h"
#include "support/player/StagedCopy.h"

namespace qrv::test {
namespace {

// True once the running copy holds its single-instance lock (start-up's second step).
bool LockTaken(const QTemporaryDir& runtime, QProcess& process) {
  for (int i = 0; i < 200 && process.state() == QProcess::Running; ++i) {
    if (!QDir(runtime.path()).entryList({QStringLiteral("qrvplay-*.lock")}).isEmpty()) return true;
    process.waitForFinished(50);
  }
  return false;
}

TEST(Process, WithoutTheHelperLibraryTheProgramIsNotRefusedByTheLoader) {
  TempHome home;
  StagedCopyMake(home, {QStringLiteral("libqrvd.so")});
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(env);
  process.start(home.file(QStringLiteral("qrvplay")), {});
  ASSERT_TRUE(process.waitForFinished(10000));
  // its own first check runs: it says that there is no display, where a missing library
  // would have stopped it before with exit code 127
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_TRUE(process.readAllStandardError().contains("no display found"));
}

TEST(Process, TerminationSignalsCloseThroughTheUnload) {
  const struct {
    int signal;
    const char* without;  // a staged file left out of the program folder
  } cases[] = {
      {SIGTERM, ""},
      {SIGINT, ""},
      {SIGHUP, ""},
      // start-up shows "DLLの読み込みに失敗しました。": the signal closes that message first
      {SIGTERM, "libqrvd.so"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << c.signal << " without " << c.without);
    TempHome home;
    QTemporaryDir runtime;
    StagedCopyMake(home, {QString::fromLatin1(c.without)});
    QProcess process;
    ASSERT_TRUE(StagedCopyStart(process, home, runtime, {}));
    ASSERT_TRUE(LockTaken(runtime, process));
    // a signal that comes while start-up still runs waits for it; another one follows only
    // when a message box that start-up showed afterwards still holds the program
    for (int i = 0; i < 5 && process.state() == QProcess::Running; ++i) {
      ::kill(static_cast<pid_t>(process.processId()), c.signal);
      process.waitForFinished(3000);
    }
    ASSERT_EQ(process.state(), QProcess::NotRunning);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    for (const char* key : {"VGA", "Left", "Top"})
      EXPECT_FALSE(
          profile::IniTextRead(QStringLiteral("VGA"), QString::fromLatin1(key), {}).isEmpty())
          << key;
  }
}

}  // namespace
}  // namespace qrv::test
