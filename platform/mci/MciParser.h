// Reads a command string into an MciCommand. Keywords and device names match case-insensitively.
//
// Grammar (blanks, tabs and line ends separate words):
//   open <element> [type <device type>] [alias <name>] [parent <n>] [style <n>] [wait]
//        [shareable]
//     <element> is a file name (between double quotes when it holds blanks), a device type, or
//     "cdaudio!<drive>" where the drive may be quoted too: cdaudio!"/path/disc.cue".
//   close <name>|all       stop <name>       pause <name>       resume <name>
//   play <name> [from <position>] [to <position>]
//   seek <name> to <position>|start|end
//   step <name> [by <n>] [reverse]
//   set <name> time format ms|milliseconds|tmsf  |  set <name> door open|closed
//   status <name> mode|length [track <n>]|position [track <n>]|number of tracks|media present|
//                 current track|type track <n>
//   Every command except play and resume may end in "wait" (all commands complete at once).
//
// Quoting rule (what keeps a file name from adding words to a command): a double-quoted part
// runs to the first double quote that is not doubled; inside it, two double quotes stand for one
// double quote character. A closing quote must be followed by a blank or the end of the command.
// Only the element of "open" may be quoted; a quote anywhere else, a quote inside a bare word and
// an unclosed quote make the command fail, and so does a keyword given twice. Command builders
// write a name with QuoteName() (MciQuote.h), which doubles every quote inside it, so any name
// reads back unchanged. A name inserted without doubling cannot add words either: its stray
// quote always leaves a quote outside the element, and the command is refused.
#pragma once

#include <QString>

#include "platform/mci/MciCommand.h"

namespace qrv::mci {

// Parses `text` (cut at its first NUL character). Returns 0 and fills `command`, or an Error code.
int ParseCommand(const QString& text, MciCommand* command);

}  // namespace qrv::mci
