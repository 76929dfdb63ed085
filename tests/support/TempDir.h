// A temporary program folder for a test: the settings folder (QRVPLAY_HOME) and the folder of
// the program's own files and libraries (QRVPLAY_PROGRAM_DIR) for its lifetime. Gives back the
// variables and the current folder it found (start-up makes the settings folder current).
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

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
  static constexpr const char* kVariables[] = {"QRVPLAY_HOME", "QRVPLAY_PROGRAM_DIR"};

  QTemporaryDir dir_;
  std::optional<QByteArray> previous_[2];  // the variables as found; empty when unset
  QString previousFolder_;
};

}  // namespace qrv::test
