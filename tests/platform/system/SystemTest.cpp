// System services: OS description, single-instance lock, CD drive check, system folders.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/system/CdDrive.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/OsVersion.h"
#include "platform/system/SystemFolders.h"
#include "support/TempDir.h"

using namespace qrv::sys;

TEST(OsDescription, ComposedFromOsReleaseAndUname) {
  const struct {
    const char* osRelease;
    const char* expected;
  } cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
       "Debian GNU/Linux 12 (bookworm) [Linux 6.1.0-18-amd64 x86_64]"},
      {"NAME=Fedora\nVERSION='39 (Workstation)'\n",
       "Fedora 39 (Workstation) [Linux 6.1.0-18-amd64 x86_64]"},
      {"# nothing useful\n", "Linux 6.1.0-18-amd64 x86_64"},
      {"", "Linux 6.1.0-18-amd64 x86_64"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QString::fromUtf8(c.expected),
              OsDescriptionCompose(QString::fromUtf8(c.osRelease), QStringLiteral("Linux"),
                                   QStringLiteral("6.1.0-18-amd64"), QStringLiteral("x86_64")));
  }
  const OsVersionRecord running = OsVersionQuery();
  EXPECT_EQ(OsPlatform::Linux, running.platform);
  EXPECT_GE(running.major, 3);
  EXPECT_FALSE(running.description.isEmpty());
}

TEST(InstanceLock, OneHolderPerProgramFolder) {
  qrv::test::TempHome a;
  qrv::test::TempHome b;
  auto first = std::make_unique<InstanceLock>(QStringLiteral("qrvtest"), a.path());
  ASSERT_TRUE(first->TryLock());
  EXPECT_TRUE(first->TryLock());
  InstanceLock second(QStringLiteral("qrvtest"), a.path());
  EXPECT_FALSE(second.TryLock());
  InstanceLock elsewhere(QStringLiteral("qrvtest"), b.path());
  EXPECT_TRUE(elsewhere.TryLock());
  EXPECT_TRUE(first->FilePath().startsWith(RuntimeFolder()));
  first.reset();
  EXPECT_TRUE(second.TryLock());
}

// Only a runtime folder of this user that nobody else may enter is used.
TEST(InstanceLock, RuntimeFolderMustBePrivate) {
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  QTemporaryDir dir;
  const struct {
    const char* what;
    QString folder;
    QFile::Permissions permissions;
    bool used;
  } cases[] = {
      {"mode 0700", dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, true},
      {"readable by others", dir.path(),
       QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther,
       false},
      {"missing: made private", dir.filePath(QStringLiteral("gone")), {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.permissions) QFile::setPermissions(c.folder, c.permissions);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.folder));
    const QString folder = RuntimeFolder();
    EXPECT_EQ(folder == c.folder, c.used) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ExeOther), 0);
    InstanceLock lock(QStringLiteral("qrvtest"), dir.path());
    EXPECT_TRUE(lock.TryLock());
    EXPECT_EQ(lock.FilePath(), lock.Stem() + QStringLiteral(".lock"));
  }
  qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(CdDrive, DeviceOrCueSheetWithItsData) {
  qrv::test::TempHome home;
  const QByteArray data(2352 * 4, '\0');
  const QByteArray sheet =
      "FILE \"disc.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n"
      "    INDEX 01 00:00:00\r\n";
  home.write(QStringLiteral("disc.bin"), data);
  const QString cue = home.write(QStringLiteral("disc.cue"), sheet);
  const QString orphan = home.write(QStringLiteral("orphan.cue"), sheet);  // no orphan.bin
  home.write(QStringLiteral("junk.bin"), data);
  const QString junk = home.write(QStringLiteral("junk.cue"), "not a cue sheet at all");
  home.write(QStringLiteral("sheet.bin"), data);
  const QString renamed = home.write(QStringLiteral("sheet.txt"), sheet);
  EXPECT_TRUE(IsCdDrive(cue));
  for (const QString& no : {orphan, junk, renamed, QString(), QStringLiteral("C"),
                            QStringLiteral("/dev/null"), QStringLiteral("/"), home.path()}) {
    EXPECT_FALSE(IsCdDrive(no)) << no.toStdString();
  }
}

TEST(SystemFolders, AbsoluteWithoutTrailingSlash) {
  for (const QString& folder : {SystemFolderGet(), WindowsFolderGet()}) {
    EXPECT_TRUE(folder.startsWith(u'/'));
    EXPECT_FALSE(folder.endsWith(u'/'));
    EXPECT_LE(folder.size(), 259);
  }
}
