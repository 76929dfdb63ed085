// Runs the current test case again as a throwaway user when the tests run as root.
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qrv::test {
namespace {

// A user and group that own nothing of the tests' (the system's "nobody").
constexpr uid_t kUser = 65534;
constexpr gid_t kGroup = 65534;
// The case's own limit is that of CTest (300 s); the run as another user stays within it.
constexpr int kCaseMs = 240000;

QString CaseName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name());
}

// A folder of `kUser`'s below `root`; empty when it could not be made.
QString UserFolder(const QTemporaryDir& root, const QString& name) {
  const QString path = root.filePath(name);
  if (!QDir().mkpath(path)) return {};
  if (::chown(QFile::encodeName(path).constData(), kUser, kGroup) != 0) return {};
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// Runs `program` on the case as kUser; the output, or why it could not run.
bool RunAsUser(const QString& setpriv, const QString& program, const QTemporaryDir& root,
               QString& output) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) {
    const QString folder = UserFolder(root, QString::fromLatin1(name).toLower());
    if (folder.isEmpty()) {
      output = QStringLiteral("no folder for the user");
      return false;
    }
    env.insert(QString::fromLatin1(name), folder);
  }
  env.remove(QStringLiteral("GTEST_OUTPUT"));  // the report is this case's, not the copy's
  QProcess run;
  run.setProcessEnvironment(env);
  run.setWorkingDirectory(root.path());
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(setpriv,
            {QStringLiteral("--reuid=%1").arg(kUser), QStringLiteral("--regid=%1").arg(kGroup),
             QStringLiteral("--clear-groups"), QStringLiteral("--"), program,
             QStringLiteral("--gtest_filter=") + CaseName()});
  const bool ended = run.waitForFinished(kCaseMs);
  if (!ended) {
    run.kill();
    run.waitForFinished();
  }
  output = QString::fromLocal8Bit(run.readAll());
  // one case that ran and passed; not a filter that matched nothing, nor a skip
  return ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
         output.contains(QStringLiteral("[  PASSED  ] 1 test.")) &&
         !output.contains(QStringLiteral("[  SKIPPED ]"));
}

}  // namespace

bool RanUnprivileged() {
  if (::geteuid() != 0) return false;
  const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
  if (setpriv.isEmpty()) {
    ADD_FAILURE() << "setpriv (util-linux) is needed to run this case as a user without "
                     "privileges";
    return true;
  }
  // the user may not reach the build tree (a checkout in /root): it runs a copy of its own
  QTemporaryDir root;
  const QString program = root.filePath(QStringLiteral("case"));
  if (!root.isValid() || !QFile::copy(QCoreApplication::applicationFilePath(), program) ||
      !QFile::setPermissions(
          program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther) ||
      ::chmod(QFile::encodeName(root.path()).constData(), 0755) != 0) {
    ADD_FAILURE() << "no copy of the test program for the user";
    return true;
  }
  QString output;
  EXPECT_TRUE(RunAsUser(setpriv, program, root, output)) << "as user " << kUser << ":\n"
                                                         << output.toStdString();
  return true;
}

}  // namespace qrv::test
