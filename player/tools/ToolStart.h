// Starting a tool from the tools menu: the program with one argument, never through a shell.
#pragma once

#include <QString>

namespace qrv::tools {

// The one argument a tool gets: "MODE=" mode ";FILENAME=" file ";", the file quoted when its
// name would not read back as it is (text::ArgQuote). The companion programs read their arguments
// joined by one blank, so they see the command line of a tool list.
QString ToolArgument(const QString& mode, const QString& file);

// Starts `program` (a path with a "/", so no search path is consulted) detached with `argument`
// as its only argument; nothing re-reads the argument, so any file name stays that argument.
// Returns an empty text when the program started, otherwise the system's reason.
QString ToolStart(const QString& program, const QString& argument);

}  // namespace qrv::tools
