// The build installed once with `cmake --install` into a temporary DESTDIR under the prefix /usr,
// shared by the tests of one binary, and helpers to look at the installed files.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include "support/TestPaths.h"

namespace qrv::test {

inline const QString kBuildDir = QStringLiteral(QRV_BUILD_DIR);
inline const QString kSourceDir = QStringLiteral(QRV_SOURCE_DIR);
inline const QString kStageDir = QStringLiteral(QRV_STAGE_DIR);

class InstalledTree {
 public:
  // Installs on first use; `ok()` tells whether it worked, `log()` what the installer said.
  static const InstalledTree& Get() {
    static const InstalledTree tree;
    return tree;
  }
  bool ok() const { return ok_; }
  const QString& log() const { return log_; }
  QString root() const { return dir_.path(); }
  // A path under the installed prefix, e.g. usr("bin/qrvplay").
  QString usr(const QString& relative = {}) const { return dir_.path() + "/usr/" + relative; }

 private:
  InstalledTree() {
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), dir_.path());
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QRV_CMAKE_COMMAND),
                  {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"),
                   QStringLiteral("/usr")});
    ok_ = dir_.isValid() && install.waitForFinished(120000) &&
          install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    log_ = QString::fromLocal8Bit(install.readAll());
  }

  QTemporaryDir dir_;
  bool ok_ = false;
  QString log_;
};

// True when the file starts with the ELF magic.
inline bool IsElf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray(
                                                               "\x7f"
                                                               "ELF",
                                                               4);
}

// The names of the files directly in `folder`, sorted.
inline QStringList FileNames(const QString& folder) {
  return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Every file below `folder`, as paths relative to it, sorted.
inline QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

// Every entry below `folder` with its size and modification time, for a before/after comparison.
inline QStringList Listing(const QString& folder) {
  QStringList lines;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    lines << QStringLiteral("%1 %2 %3")
                 .arg(QDir(folder).relativeFilePath(info.filePath()))
                 .arg(info.size())
                 .arg(info.lastModified().toMSecsSinceEpoch());
  }
  lines.sort();
  return lines;
}

// Takes every write permission from a tree for its lifetime and gives them back afterwards.
class ReadOnlyTree {
 public:
  explicit ReadOnlyTree(const QString& folder) {
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    saved_.insert(folder, QFile::permissions(folder));
    while (entries.hasNext()) {
      const QString path = entries.next();
      if (!QFileInfo(path).isSymLink()) saved_.insert(path, QFile::permissions(path));
    }
    constexpr auto kWrite = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                            QFileDevice::WriteGroup | QFileDevice::WriteOther;
    for (auto it = saved_.constKeyValueBegin(); it != saved_.constKeyValueEnd(); ++it)
      QFile::setPermissions(it->first, it->second & ~kWrite);
  }
  ~ReadOnlyTree() {
    for (auto it = saved_.constKeyValueBegin(); it != saved_.constKeyValueEnd(); ++it)
      QFile::setPermissions(it->first, it->second);
  }
  ReadOnlyTree(const ReadOnlyTree&) = delete;
  ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

 private:
  QMap<QString, QFileDevice::Permissions> saved_;
};

}  // namespace qrv::test
