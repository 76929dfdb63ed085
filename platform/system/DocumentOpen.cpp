// The desktop opener run with QProcess (never through a shell), its ending judged.
#include "platform/system/DocumentOpen.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <utility>

namespace qrv::sys {
namespace {

// An opener that found nothing to show the file ends at once with an error code. Without a
// desktop environment it runs the viewer in the foreground and ends with the viewer, whose own
// exit code after a while of reading says nothing about the opening.
constexpr qint64 kQuickEndMs = 10000;

}  // namespace

void DocumentOpen(const QString& path, QObject& owner, std::function<void()> failed) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    QTimer::singleShot(0, &owner, std::move(failed));
    return;
  }
  auto* process = new QProcess(&owner);  // deleted once it has ended
  process->setProgram(opener);
  process->setArguments({path});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(process, &QProcess::finished, process,
                   [process, started, failed](int code, QProcess::ExitStatus status) {
                     const bool quick = started->elapsed() < kQuickEndMs;
                     if (quick && (status != QProcess::NormalExit || code != 0)) failed();
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     failed();
                     process->deleteLater();
                   });
  process->start();
}

}  // namespace qrv::sys
