// Single-instance lock over QLockFile, kept in a runtime folder that only this user can reach.
#include "platform/system/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qrv::sys {
namespace {

// Numbered folder names tried in the temp folder after the plain one, so a name another user
// took in advance only moves this user on to the next.
constexpr int kFallbackNames = 10;

// A folder itself (no link to one) of this user with mode 0700: this user may use it, nobody
// else may enter it.
bool PrivateFolder(const QString& folder) {
  struct stat status {};
  return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
         S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
}

// `folder`, made with mode 0700 when nothing is there yet; false when what is there is not a
// private folder of this user's own. mkdir never follows a link, and what it finds is checked
// after the attempt, so nobody can slip anything in between.
bool PrivateFolderTake(const QString& folder) {
  if (folder.isEmpty()) return false;
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) == 0) {
    ::chmod(path.constData(), 0700);  // whatever the umask took away; only its owner can swap it
  } else if (errno != EEXIST) {
    return false;
  }
  return PrivateFolder(folder);
}

}  // namespace

QString RuntimeFolder() {
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (PrivateFolderTake(folder)) return folder;
  // every start of this user walks the same names in the same order, so a second start finds
  // the folder of the first
  const QString own = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(::geteuid());
  for (int n = 0; n < kFallbackNames; ++n) {
    const QString name = n == 0 ? own : own + u'-' + QString::number(n);
    if (PrivateFolderTake(name)) return name;
  }
  return {};
}

InstanceLock::InstanceLock(const QString& program, const QString& programFolder) {
  const QString folder = RuntimeFolder();
  if (folder.isEmpty()) return;
  const QByteArray hash =
      QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  stem_ = folder + u'/' + program + u'-' + QString::fromLatin1(hash);
  path_ = stem_ + QStringLiteral(".lock");
}

bool InstanceLock::TryLock() {
  if (!Placed()) return false;
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<QLockFile>(path_);
  lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale, never its age
  return lock_->tryLock(0);
}

}  // namespace qrv::sys
