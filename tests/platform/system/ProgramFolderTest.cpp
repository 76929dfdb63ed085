// Where the program's data, libraries and settings are: a portable copy, a read-only portable
// copy, an installed program, and the variables that move them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "platform/system/ProgramFolder.h"
#include "support/Unprivileged.h"

using namespace qrv::sys;

namespace {

// Sets or unsets one environment variable for the lifetime of the object.
class ScopedVariable {
 public:
  // A null value unsets the variable while an empty one sets it to empty.
  // qEnvironmentVariableIsSet also records a set-but-empty previous value, so the destructor can
  // tell it apart from an unset one.
  ScopedVariable(const char* name, const QString& value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) previous_ = qgetenv(name);
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, QFile::encodeName(value));
  }
  // Puts back exactly what the constructor found: the saved bytes, or no variable at all.
  ~ScopedVariable() {
    if (previous_)
      qputenv(name_, *previous_);
    else
      qunsetenv(name_);
  }
  // Copying is deleted so that two objects never restore the same variable, with the later one
  // undoing the earlier.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> previous_;
};

// Every test gets a fresh temporary root, XDG_CONFIG_HOME pointed at root/config, and both program
// variables unset, all put back when the fixture ends.
class ProgramFolderTest : public ::testing::Test {
 protected:
  // Makes root/relative with any missing parents and returns it with a trailing slash, the form in
  // which the folders under test are compared.
  QString Make(const QString& relative) {
    const QString path = root.path() + u'/' + relative;
    EXPECT_TRUE(QDir().mkpath(path));
    return path + u'/';
  }
  // Creates an empty file. The ASSERT only leaves Touch, so the calling test runs on and fails at
  // its next check.
  void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  // Members are built in declaration order: root must exist before config calls Make, and config
  // must exist before configVariable reads it.
  QTemporaryDir root;
  const QString config = Make(QStringLiteral("config"));
  ScopedVariable configVariable{"XDG_CONFIG_HOME", config};
  ScopedVariable homeVariable{"QRVPLAY_HOME", QString()};
  ScopedVariable programVariable{"QRVPLAY_PROGRAM_DIR", QString()};
};

// A writable folder holding qrvp152.dat is used for all three folders.
TEST_F(ProgramFolderTest, PortableCopyKeepsEverythingBesideTheProgram) {
  const QString copy = Make(QStringLiteral("copy"));
  Touch(copy + QStringLiteral("qrvp152.dat"));
  const ProgramFolders folders = ProgramFoldersOf(copy);
  EXPECT_EQ(copy, folders.program);
  EXPECT_EQ(copy, folders.library);
  EXPECT_EQ(copy, folders.settings);
  EXPECT_FALSE(QDir(config + QStringLiteral("qrvplay")).exists()) << "nothing made elsewhere";
}

TEST_F(ProgramFolderTest, ReadOnlyPortableCopyKeepsSettingsInTheConfigFolder) {
  if (qrv::test::RanUnprivileged()) return;  // as root no file mode locks anything
  const QString copy = Make(QStringLiteral("copy"));
  Touch(copy + QStringLiteral("qrvp152.dat"));
  // Dropping the owner's write bit makes the copy read-only for the query alone. Restoring it at
  // once lets QTemporaryDir delete the folder afterwards.
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
  const ProgramFolders folders = ProgramFoldersOf(copy);
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(copy, folders.program);
  EXPECT_EQ(config + QStringLiteral("qrvplay/"), folders.settings);
  EXPECT_TRUE(QDir(folders.settings).exists()) << "made on first use";
}

TEST_F(ProgramFolderTest, InstalledProgramUsesItsPrefixAndTheConfigFolder) {
  // the prefix's bin folder is writable here, as it is for root: the layout decides, not that
  const QString bin = Make(QStringLiteral("usr/bin"));
  // qrvp152.dat under usr/share/qrvplay, beside the given usr/bin, is what makes the share folder
  // the program folder.
  const QString data = Make(QStringLiteral("usr/share/qrvplay"));
  Touch(data + QStringLiteral("qrvp152.dat"));
  const ProgramFolders folders = ProgramFoldersOf(bin);
  EXPECT_EQ(data, folders.program);
  // The library folder is derived from the prefix, and it is expected even though the test never
  // makes it.
  EXPECT_EQ(root.path() + QStringLiteral("/usr/lib/qrvplay/"), folders.library);
  EXPECT_EQ(config + QStringLiteral("qrvplay/"), folders.settings);
  EXPECT_TRUE(QDir(folders.settings).exists());

  // QRVPLAY_HOME moves the settings only, and a relative one counts from the current folder
  const QString start = QDir::currentPath();
  // A relative QRVPLAY_HOME is resolved against the current folder, so the test moves there first;
  // with root as the current folder, mine becomes root/mine/.
  ASSERT_TRUE(QDir::setCurrent(root.path()));
  {
    ScopedVariable home{"QRVPLAY_HOME", QStringLiteral("mine")};
    const ProgramFolders moved = ProgramFoldersOf(bin);
    EXPECT_EQ(root.path() + QStringLiteral("/mine/"), moved.settings);
    EXPECT_EQ(data, moved.program);
  }
  // Goes back before root is deleted, so that later tests do not run in a removed folder.
  QDir::setCurrent(start);

  // QRVPLAY_PROGRAM_DIR names one folder for the program's files and libraries
  ScopedVariable program{"QRVPLAY_PROGRAM_DIR", root.path() + QStringLiteral("/elsewhere")};
  // The variable wins over the usr layout found from bin.
  const ProgramFolders relocated = ProgramFoldersOf(bin);
  EXPECT_EQ(root.path() + QStringLiteral("/elsewhere/"), relocated.program);
  EXPECT_EQ(relocated.program, relocated.library);
}

// The running program's folders end in exactly one "/", however the variable was written.
TEST_F(ProgramFolderTest, FolderVariableWithTrailingSlashesEndsInExactlyOne) {
  // The two trailing slashes must come out as one.
  ScopedVariable program{"QRVPLAY_PROGRAM_DIR", root.path() + QStringLiteral("/elsewhere//")};
  // These take no folder argument, so they reflect the variables set here.
  EXPECT_EQ(root.path() + QStringLiteral("/elsewhere/"), ProgramFolder());
  EXPECT_EQ(root.path() + QStringLiteral("/elsewhere/"), LibraryFolder());
}

TEST_F(ProgramFolderTest, UserFilesAreLookedForInTheSettingsFolderFirst) {
  const QString settings = Make(QStringLiteral("settings"));
  const QString program = Make(QStringLiteral("program"));
  ScopedVariable home{"QRVPLAY_HOME", settings};
  ScopedVariable own{"QRVPLAY_PROGRAM_DIR", program};
  Touch(settings + QStringLiteral("qrvmsg.ini"));
  Touch(program + QStringLiteral("qrvmsg.ini"));
  Make(QStringLiteral("program/skins/a"));
  Touch(program + QStringLiteral("skins/a/a.qrk"));

  // A file present in both places resolves to the settings copy.
  EXPECT_EQ(settings + QStringLiteral("qrvmsg.ini"), UserFileFind(QStringLiteral("qrvmsg.ini")));
  EXPECT_EQ(program + QStringLiteral("skins/a/a.qrk"),
            UserFileFind(QStringLiteral("skins/a/a.qrk")));
  // A name found nowhere still resolves into the program folder.
  EXPECT_EQ(program + QStringLiteral("none"), UserFileFind(QStringLiteral("none")));
  // An absolute name is returned as given.
  EXPECT_EQ(QStringLiteral("/abs/x.qrk"), UserFileFind(QStringLiteral("/abs/x.qrk")));

  Touch(settings + QStringLiteral("DERMIX"));
  // Programs follow the same order, but the fallback for an absent one is the executable's folder
  // rather than the program folder.
  EXPECT_EQ(settings + QStringLiteral("DERMIX"), UserProgramFind(QStringLiteral("DERMIX")));
  EXPECT_EQ(ExecutableFolder() + QStringLiteral("LABRIX"),
            UserProgramFind(QStringLiteral("LABRIX")));
}

}  // namespace
