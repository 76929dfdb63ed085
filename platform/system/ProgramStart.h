// Starting another program without a shell, and finding the desktop's mixer.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qrv::sys {

// Starts `program` with exactly `arguments`, detached (the player does not wait). No shell sees
// them, so an argument can only ever be that argument. The system's error text when it cannot
// start; nothing when it started.
std::optional<QString> ProgramStart(const QString& program, const QStringList& arguments);

// A program and its arguments.
struct Command {
  QString program;
  QStringList arguments;
};

// The desktop's volume mixer: the first installed of pavucontrol, pavucontrol-qt,
// gnome-control-center's sound page, and alsamixer in a terminal emulator; nothing when none is.
std::optional<Command> MixerFind();

}  // namespace qrv::sys
