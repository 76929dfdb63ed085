// The single-instance rule: one lock file per program folder in the user's runtime folder.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace qrv::sys {

// Held for the life of the object once TryLock() succeeded. The lock file lives in the
// user's runtime folder (RuntimeFolder()); its name is made of `program` and a hash of the
// program folder, so copies of the program in other folders (with their own settings) do not
// block each other. A lock left by a crashed process is taken over.
class InstanceLock {
 public:
  InstanceLock(const QString& program, const QString& programFolder);
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when there is no private runtime folder to keep the lock in; the program then runs
  // without the one-instance rule and without hand-over.
  bool Placed() const { return !stem_.isEmpty(); }
  // True when this object holds the lock now (also when it held it before); false when another
  // process holds it or the lock has no place.
  bool TryLock();
  QString FilePath() const { return path_; }
  // The lock file's path without its ending: the instance's other runtime files (its hand-over
  // socket) are named by it, so they are keyed exactly as the lock is.
  QString Stem() const { return stem_; }

 private:
  QString stem_;
  QString path_;
  std::unique_ptr<QLockFile> lock_;
};

// The user's runtime folder: $XDG_RUNTIME_DIR when it is a folder (not a link) owned by this
// user with no access for anyone else (mode 0700; made so when missing), else the first of
// "runtime-<uid>", "runtime-<uid>-1" ... "runtime-<uid>-9" in the temp folder that is such a
// folder or can be made one. Empty when none is: another user holds every name.
QString RuntimeFolder();

}  // namespace qrv::sys
