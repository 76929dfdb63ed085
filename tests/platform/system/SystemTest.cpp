// System services: OS description, single-instance lock, CD drive check.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "platform/system/CdDrive.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/OsVersion.h"
#include "support/TempDir.h"

using namespace qrv::sys;

// PRETTY_NAME is used when present; otherwise NAME and VERSION are joined with a space, with
// double or single quotes removed. The uname system, release and machine follow in brackets, or
// stand alone when the text names nothing, as with a comment line or an empty file. In the Fedora
// case, NAME=Fedora and VERSION='39 (Workstation)' give Fedora 39 (Workstation) followed by the
// bracketed uname.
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
  // This is the live query on the machine running the tests, which must report Linux with a major
  // of at least 3.
  const OsVersionRecord running = OsVersionQuery();
  EXPECT_EQ(OsPlatform::Linux, running.platform);
  EXPECT_GE(running.major, 3);
  EXPECT_FALSE(running.description.isEmpty());
}

// The lock is per program folder: a and b are two different folders passed with the same name.
TEST(InstanceLock, OneHolderPerProgramFolder) {
  qrv::test::TempHome a;
  qrv::test::TempHome b;
  auto first = std::make_unique<InstanceLock>(QStringLiteral("qrvtest"), a.path());
  ASSERT_TRUE(first->TryLock());
  // Asking again from the holder still succeeds.
  EXPECT_TRUE(first->TryLock());
  InstanceLock second(QStringLiteral("qrvtest"), a.path());
  // A second object on the same folder is refused while the first holds the lock.
  EXPECT_FALSE(second.TryLock());
  InstanceLock elsewhere(QStringLiteral("qrvtest"), b.path());
  EXPECT_TRUE(elsewhere.TryLock());
  // The lock file lives under the runtime folder, not under the program folder.
  EXPECT_TRUE(first->FilePath().startsWith(RuntimeFolder()));
  // Destroying the holder releases the lock, so the object that was refused can now take it.
  first.reset();
  EXPECT_TRUE(second.TryLock());
}

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody

// XDG_RUNTIME_DIR and the temp folder (TMPDIR) of the test, restored when it ends.
class RuntimeEnvironment {
 public:
  // Saves both variables, then unsets XDG_RUNTIME_DIR so that RuntimeFolder falls back. TMPDIR is
  // pointed at a fresh temporary folder so the fallback names cannot meet real ones.
  RuntimeEnvironment() : runtime_(qgetenv("XDG_RUNTIME_DIR")), temp_(qgetenv("TMPDIR")) {
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tempFolder.path()));
  }
  ~RuntimeEnvironment() {
    qputenv("XDG_RUNTIME_DIR", runtime_);
    qputenv("TMPDIR", temp_);
  }
  // The fallback's n-th name in the test's temp folder.
  QString Fallback(int n) const {
    // Names run runtime-<euid> and then runtime-<euid>-n. For euid 1000, Fallback(0) is
    // runtime-1000 and Fallback(2) is runtime-1000-2.
    const QString own =
        tempFolder.path() + QStringLiteral("/runtime-") + QString::number(::geteuid());
    return n == 0 ? own : own + u'-' + QString::number(n);
  }
  QTemporaryDir tempFolder;

 private:
  QByteArray runtime_, temp_;
};

// mkdir's mode is reduced by the umask, so chmod then sets the exact mode the case needs, such as
// 0755 or 0777.
bool Mkdir(const QString& folder, mode_t mode) {
  const QByteArray path = QFile::encodeName(folder);
  return ::mkdir(path.constData(), mode) == 0 && ::chmod(path.constData(), mode) == 0;
}

// lchown changes a link itself rather than its target, and it fails unless the test runs as root.
bool OtherOwns(const QString& path) {
  return ::lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) == 0;
}

// A folder itself, of this user, mode 0700: nobody else can read or plant anything in it.
void ExpectPrivate(const QString& folder) {
  // lstat does not follow a link, so a link where a folder should be fails the S_ISDIR check.
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &status), 0) << folder.toStdString();
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_uid, ::geteuid());
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

}  // namespace

// Only a runtime folder of this user that nobody else may enter is used, and never through a
// link; else the private fallback in the temp folder.
TEST(InstanceLock, RuntimeFolderMustBePrivate) {
  RuntimeEnvironment environment;
  QTemporaryDir dir;
  // This private folder is what the link case points at, so only the link itself makes that case
  // unusable.
  const QString mine = dir.filePath(QStringLiteral("mine"));
  ASSERT_TRUE(Mkdir(mine, 0700));
  const struct {
    const char* what;
    std::function<bool(const QString&)> make;
    bool used;
    bool needsRoot;
  } cases[] = {
      {"mode 0700", [](const QString& f) { return Mkdir(f, 0700); }, true, false},
      {"readable by others", [](const QString& f) { return Mkdir(f, 0755); }, false, false},
      {"not writable by its owner", [](const QString& f) { return Mkdir(f, 0500); }, false, false},
      {"missing: made private", [](const QString&) { return true; }, true, false},
      {"a link to a private folder", [&](const QString& f) { return QFile::link(mine, f); }, false,
       false},
      {"another user's", [](const QString& f) { return Mkdir(f, 0700) && OtherOwns(f); }, false,
       true},
  };
  // Each case gets its own folder name (runtime0, runtime1 and so on), since earlier cases leave
  // theirs behind.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && ::geteuid() != 0) continue;  // only root can give a folder away
    const QString folder = dir.filePath(QStringLiteral("runtime%1").arg(n++));
    ASSERT_TRUE(c.make(folder));
    // When the named folder is refused the answer is Fallback(0) in every case, because all cases
    // share one temp folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    const QString found = RuntimeFolder();
    EXPECT_EQ(found == folder, c.used) << found.toStdString();
    EXPECT_EQ(found == folder ? folder : environment.Fallback(0), found);
    // Whichever folder is returned is private, including the one made for the missing case.
    ExpectPrivate(found);
    // Any found folder, whether used or fallback, takes a lock whose file is the stem plus .lock.
    InstanceLock lock(QStringLiteral("qrvtest"), dir.path());
    EXPECT_TRUE(lock.TryLock());
    EXPECT_EQ(lock.FilePath(), lock.Stem() + QStringLiteral(".lock"));
  }
}

// With XDG_RUNTIME_DIR unset, whatever another user (or a mistake) left at the fallback's name
// in the temp folder is passed by for the next name, the same for every start; when every name
// is taken there is no runtime folder, and no lock.
TEST(InstanceLock, HostileFallbackFoldersArePassedBy) {
  const bool root = ::geteuid() == 0;  // only root can make a folder of another user here
  const struct {
    const char* what;
    std::function<bool(const QString&)> make;
    bool needsRoot;
  } hostile[] = {
      {"another user's folder", [](const QString& f) { return Mkdir(f, 0700) && OtherOwns(f); },
       true},
      {"another user's open folder",
       [](const QString& f) { return Mkdir(f, 0777) && OtherOwns(f); }, true},
      {"our folder open to all", [](const QString& f) { return Mkdir(f, 0777); }, false},
      {"our folder readable by others", [](const QString& f) { return Mkdir(f, 0755); }, false},
      {"a link to another user's folder",
       [](const QString& f) {
         return Mkdir(f + QStringLiteral(".target"), 0700) &&
                OtherOwns(f + QStringLiteral(".target")) &&
                QFile::link(f + QStringLiteral(".target"), f) && OtherOwns(f);
       },
       true},
      {"a link to a private folder of ours",
       [](const QString& f) {
         return Mkdir(f + QStringLiteral(".target"), 0700) &&
                QFile::link(f + QStringLiteral(".target"), f);
       },
       false},
      {"a dangling link",
       [](const QString& f) { return QFile::link(f + QStringLiteral(".no"), f); }, false},
      {"a plain file", [](const QString& f) { return QFile(f).open(QIODevice::WriteOnly); }, false},
  };
  for (const auto& c : hostile) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && !root) continue;
    // A fresh environment for each case, so each hostile entry sits alone at Fallback(0).
    RuntimeEnvironment environment;
    const QString taken = environment.Fallback(0);
    ASSERT_TRUE(c.make(taken));
    const QString found = RuntimeFolder();
    // Each hostile entry is passed by for exactly the next name.
    EXPECT_EQ(found, environment.Fallback(1));
    ExpectPrivate(found);
    // Asking again, as a second start would, gives the same folder instead of making another.
    EXPECT_EQ(RuntimeFolder(), found) << "a second start finds the same folder";
    // The lock file goes inside the found folder and still keeps a second instance out.
    InstanceLock first(QStringLiteral("qrvtest"), environment.tempFolder.path());
    ASSERT_TRUE(first.TryLock());
    EXPECT_TRUE(first.FilePath().startsWith(found + u'/'));
    InstanceLock second(QStringLiteral("qrvtest"), environment.tempFolder.path());
    EXPECT_FALSE(second.TryLock());
  }

  // An own private folder at Fallback(0) is used as it is. After chmod to 0755 it no longer
  // qualifies, and plain files at Fallback(1) through Fallback(9) block the rest, so no folder is
  // found.
  RuntimeEnvironment environment;
  ASSERT_TRUE(Mkdir(environment.Fallback(0), 0700));
  EXPECT_EQ(RuntimeFolder(), environment.Fallback(0)) << "our own private folder is used";
  ASSERT_EQ(::chmod(QFile::encodeName(environment.Fallback(0)).constData(), 0755), 0);
  for (int n = 1; n < 10; ++n)
    ASSERT_TRUE(QFile(environment.Fallback(n)).open(QIODevice::WriteOnly));
  EXPECT_EQ(RuntimeFolder(), QString());
  // Without a runtime folder the lock is not placed, cannot be taken, and has an empty stem.
  InstanceLock none(QStringLiteral("qrvtest"), environment.tempFolder.path());
  EXPECT_FALSE(none.Placed());
  EXPECT_FALSE(none.TryLock());
  EXPECT_EQ(none.Stem(), QString());
}

// In these cases a cue sheet counts only when it parses as a sheet and the file it names exists
// beside it.
TEST(CdDrive, DeviceOrCueSheetWithItsData) {
  qrv::test::TempHome home;
  const QByteArray data(2352 * 4, '\0');
  const QByteArray sheet =
      "FILE \"disc.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n"
      "    INDEX 01 00:00:00\r\n";
  home.write(QStringLiteral("disc.bin"), data);
  home.write(QStringLiteral("Track 1.wav"), "RIFF");
  const QString cue = home.write(QStringLiteral("disc.cue"), sheet);
  // the file the sheet names counts, not the sheet's own name
  const QString sameData = home.write(QStringLiteral("other.cue"), sheet);
  // The sheet names track 1.WAV while the file on disk is Track 1.wav, so the name matches
  // regardless of case.
  const QString wave = home.write(QStringLiteral("wave.cue"),
                                  "FILE \"track 1.WAV\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n");
  // The sheet names a file that is not there.
  const QString orphan = home.write(QStringLiteral("orphan.cue"),
                                    "FILE \"gone.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n");
  // junk.bin exists, but its sheet has no FILE line at all.
  home.write(QStringLiteral("junk.bin"), data);
  const QString junk = home.write(QStringLiteral("junk.cue"), "not a cue sheet at all");
  // sheet.txt holds the same sheet as disc.cue, naming the existing disc.bin, with sheet.bin
  // beside it; only its name differs, and it is refused.
  home.write(QStringLiteral("sheet.bin"), data);
  const QString renamed = home.write(QStringLiteral("sheet.txt"), sheet);
  for (const QString& yes : {cue, sameData, wave}) EXPECT_TRUE(IsCdDrive(yes)) << yes.toStdString();
  // An empty path, a bare letter, /dev/null, the root folder and an ordinary folder all give
  // false.
  for (const QString& no : {orphan, junk, renamed, QString(), QStringLiteral("C"),
                            QStringLiteral("/dev/null"), QStringLiteral("/"), home.path()}) {
    EXPECT_FALSE(IsCdDrive(no)) << no.toStdString();
  }
}
