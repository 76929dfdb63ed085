// Single-instance lock over QLockFile.
#include "platform/system/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace qrv::sys {

QString RuntimeFolder() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QDir(folder).exists())
    folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder;
}

InstanceLock::InstanceLock(const QString& program, const QString& programFolder) {
  const QByteArray hash =
      QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  path_ =
      RuntimeFolder() + u'/' + program + u'-' + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

bool InstanceLock::TryLock() {
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<QLockFile>(path_);
  lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale, never its age
  return lock_->tryLock(0);
}

}  // namespace qrv::sys
