// The program, library and settings folders of a portable copy or an installed program.
#include "platform/system/ProgramFolder.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/text/PathText.h"

namespace qrv::sys {
namespace {

// The data file every copy of the player ships; beside the executable it marks a portable copy.
constexpr char kMarkerFile[] = "qrvp152.dat";

QString FolderVariable(const char* name) {
  const QString folder = qEnvironmentVariable(name);
  return folder.isEmpty() ? QString() : text::WithTrailingSlash(QDir(folder).absolutePath());
}

QString Beside(const QString& executableFolder, const QString& relative) {
  return text::WithTrailingSlash(QDir::cleanPath(executableFolder + relative));
}

// True when the executable sits in an installed "bin/" whose prefix holds the program's data, and
// its own folder does not.
bool Installed(const QString& executableFolder) {
  if (QFileInfo::exists(executableFolder + QLatin1String(kMarkerFile))) return false;
  return QFileInfo::exists(Beside(executableFolder, QStringLiteral("../share/qrvplay")) +
                           QLatin1String(kMarkerFile));
}

bool Writable(const QString& folder) {
  return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

QString ConfigFolder() {
  const QString folder =
      QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/qrvplay"));
  QDir().mkpath(folder);
  return text::WithTrailingSlash(folder);
}

QString SettingsFolderOf(const QString& executableFolder, bool installed) {
  if (const QString set = FolderVariable("QRVPLAY_HOME"); !set.isEmpty()) return set;
  if (!installed && Writable(executableFolder)) return executableFolder;
  return ConfigFolder();
}

// The program and library folders; the settings folder is left empty.
ProgramFolders OwnFolders(const QString& exe) {
  if (const QString set = FolderVariable("QRVPLAY_PROGRAM_DIR"); !set.isEmpty())
    return {set, set, QString()};
  if (Installed(exe))
    return {Beside(exe, QStringLiteral("../share/qrvplay")),
            Beside(exe, QStringLiteral("../lib/qrvplay")), QString()};
  return {exe, exe, QString()};
}

QString FoundFirst(const QString& name, const QString& user, const QString& program) {
  if (QDir::isAbsolutePath(name)) return name;
  const QString own = user + name;
  return QFileInfo::exists(own) ? own : program + name;
}

}  // namespace

ProgramFolders ProgramFoldersOf(const QString& executableFolder) {
  const QString exe = text::WithTrailingSlash(executableFolder);
  ProgramFolders folders = OwnFolders(exe);
  folders.settings = SettingsFolderOf(exe, Installed(exe));
  return folders;
}

QString ExecutableFolder() {
  QString folder =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  if (folder.isEmpty()) folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  return text::WithTrailingSlash(folder);
}

QString ProgramFolder() { return OwnFolders(ExecutableFolder()).program; }

QString LibraryFolder() { return OwnFolders(ExecutableFolder()).library; }

QString SettingsFolder() { return ProgramFoldersOf(ExecutableFolder()).settings; }

QString UserFileFind(const QString& name) {
  return FoundFirst(name, SettingsFolder(), ProgramFolder());
}

QString UserProgramFind(const QString& name) {
  return FoundFirst(name, SettingsFolder(), ExecutableFolder());
}

}  // namespace qrv::sys
