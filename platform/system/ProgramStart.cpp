// Program start with QProcess (never through a shell) and the mixer lookup in PATH.
#include "platform/system/ProgramStart.h"

#include <QProcess>
#include <QStandardPaths>

namespace qrv::sys {

// With standard input tied to the null device, the detached program reads end-of-file rather than
// sharing the player's input.
std::optional<QString> ProgramStart(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  // The detached start uses the program and arguments set on this object; on failure errorString
  // holds the system's reason.
  if (process.startDetached()) return std::nullopt;
  return process.errorString();
}

std::optional<Command> MixerFind() {
  const auto found = [](const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
  };
  // The list order is the preference: pavucontrol wins when both are installed.
  for (const char* name : {"pavucontrol", "pavucontrol-qt"})
    if (const QString path = found(name); !path.isEmpty()) return Command{path, {}};
  if (const QString path = found("gnome-control-center"); !path.isEmpty())
    return Command{path, {QStringLiteral("sound")}};
  const QString mixer = found("alsamixer");
  if (mixer.isEmpty()) return std::nullopt;
  // alsamixer runs in a terminal, so it is handed to the first terminal emulator found, after
  // "-e".
  for (const char* terminal : {"x-terminal-emulator", "xterm"})
    if (const QString path = found(terminal); !path.isEmpty())
      return Command{path, {QStringLiteral("-e"), mixer}};
  // alsamixer is installed but no terminal emulator is, so there is no mixer to offer.
  return std::nullopt;
}

}  // namespace qrv::sys
