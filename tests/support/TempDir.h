// A temporary program folder for a test: sets QRVPLAY_HOME for its lifetime and gives back the
// current folder it found (start-up makes the program folder the current folder).
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qrv::test {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  QString path() const { return dir_.path() + QLatin1Char('/'); }
  QString file(const QString& name) const { return path() + name; }
  // Writes raw bytes to a file in the folder and returns its path.
  QString write(const QString& name, const QByteArray& bytes) const;
  QByteArray read(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  bool hadPrevious_;
  QString previousFolder_;
};

}  // namespace qrv::test
