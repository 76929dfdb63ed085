// Temporary program folder for tests.
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qrv::test {

TempHome::TempHome()
    : previous_(qgetenv("QRVPLAY_HOME")),
      hadPrevious_(qEnvironmentVariableIsSet("QRVPLAY_HOME")),
      previousFolder_(QDir::currentPath()) {
  qputenv("QRVPLAY_HOME", dir_.path().toLocal8Bit());
}

TempHome::~TempHome() {
  QDir::setCurrent(previousFolder_);
  if (hadPrevious_)
    qputenv("QRVPLAY_HOME", previous_);
  else
    qunsetenv("QRVPLAY_HOME");
}

QString TempHome::write(const QString& name, const QByteArray& bytes) const {
  const QString p = file(name);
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
