// Command-line table of the player.
#include "player/startup/CommandLine.h"

namespace qrv::player {

CommandLine CommandLineRead(const QStringList& args) {
  CommandLine line;
  // The switches must be the whole line. {"NoSkin"} sets noSkin, but {"noskin", "a.mp3"} becomes
  // two files.
  const QString whole = args.join(u' ');
  if (whole.isEmpty()) return line;
  if (whole.compare(QStringLiteral("noskin"), Qt::CaseInsensitive) == 0) {
    line.noSkin = true;
  } else if (whole.compare(QStringLiteral("/cd"), Qt::CaseInsensitive) == 0) {
    line.target.cdDa = true;
  } else {
    // The original list is kept, not the joined text.
    line.target.files = args;
  }
  return line;
}

}  // namespace qrv::player
