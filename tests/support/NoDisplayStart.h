// Starts a staged program as from a text console, with no display named.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qrv::test {

struct ProgramEnd {
  bool finished = false;  // it ended by itself, without a signal, within ten seconds
  int exitCode = -1;
  QByteArray standardError;
};

inline ProgramEnd StartWithoutDisplay(const QString& program, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  ProgramEnd end;
  end.finished = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit;
  if (process.state() != QProcess::NotRunning) process.kill();
  process.waitForFinished();
  end.exitCode = process.exitCode();
  end.standardError = process.readAllStandardError();
  return end;
}

}  // namespace qrv::test
