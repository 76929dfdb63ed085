// Temporary program and settings folder for tests.
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iterator>

namespace qrv::test {

// Both variables name the one temporary folder; earlier values are kept only when set, so
// restoring can tell unset from empty.
TempHome::TempHome() : previousFolder_(QDir::currentPath()) {
  for (std::size_t i = 0; i < std::size(kVariables); ++i) {
    if (qEnvironmentVariableIsSet(kVariables[i])) previous_[i] = qgetenv(kVariables[i]);
    qputenv(kVariables[i], QFile::encodeName(dir_.path()));
  }
}

TempHome::~TempHome() {
  // Restores the current folder, which start-up may have moved into the temporary folder.
  QDir::setCurrent(previousFolder_);
  for (std::size_t i = 0; i < std::size(kVariables); ++i) {
    if (previous_[i])
      qputenv(kVariables[i], *previous_[i]);
    else
      qunsetenv(kVariables[i]);
  }
}

QString TempHome::write(const QString& name, const QByteArray& bytes) const {
  const QString p = file(name);
  // Makes the parent folders a nested name needs; a failed open writes nothing yet still returns
  // the path.
  QDir().mkpath(QFileInfo(p).path());
  QFile f(p);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return p;
}

QByteArray TempHome::read(const QString& name) const {
  QFile f(file(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace qrv::test
