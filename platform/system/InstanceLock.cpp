// Single-instance lock over QLockFile.
#include "platform/system/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace qrv::sys {
namespace {

// A folder of this user that nobody else may enter.
bool PrivateFolder(const QString& folder) {
  struct stat status {};
  return !folder.isEmpty() && ::stat(QFile::encodeName(folder).constData(), &status) == 0 &&
         S_ISDIR(status.st_mode) && status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

}  // namespace

QString RuntimeFolder() {
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (PrivateFolder(folder)) return folder;
  const QString location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (PrivateFolder(location)) return location;
  // Qt keeps a folder it could not make: one of this user's own in the temp folder instead
  const QString own = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(::getuid());
  ::mkdir(QFile::encodeName(own).constData(), 0700);
  return own;
}

InstanceLock::InstanceLock(const QString& program, const QString& programFolder) {
  const QByteArray hash =
      QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  stem_ = RuntimeFolder() + u'/' + program + u'-' + QString::fromLatin1(hash);
  path_ = stem_ + QStringLiteral(".lock");
}

bool InstanceLock::TryLock() {
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<QLockFile>(path_);
  lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale, never its age
  return lock_->tryLock(0);
}

}  // namespace qrv::sys
