// Mode and queue from the tool command line or from bare file names.
#include "changer/CommandLine.h"

#include "platform/text/ToolArgs.h"

namespace qrv::changer {

QStringList SplitPaths(const QString& text) {
  QStringList paths;
  QString rest = text;
  while (!rest.trimmed().isEmpty()) {
    qsizetype cut = -1;
    for (qsizetype i = 1; i + 1 < rest.size() && cut < 0; ++i)
      if (rest[i] == u' ' && rest[i + 1] == u'/' && !rest.left(i).trimmed().isEmpty()) cut = i;
    if (cut < 0) {
      paths << rest.trimmed();
      break;
    }
    paths << rest.left(cut).trimmed();
    rest = rest.mid(cut + 1);
  }
  return paths;
}

StartLine ReadCommandLine(const QStringList& arguments) {
  // the command line is the arguments joined by one blank, as the tools menu wrote it
  const QString commandLine = arguments.join(u' ');
  StartLine line{text::ArgValue(commandLine, QStringLiteral("MODE")), {}};
  if (line.mode == u"A" || line.mode == u"B") {
    line.files = SplitPaths(text::ArgValue(commandLine, QStringLiteral("FILENAME")).remove(u'"'));
    return line;
  }
  line.mode = QStringLiteral("A");
  for (const QString& argument : arguments)
    line.files << SplitPaths(QString(argument).remove(u'"'));
  return line;
}

}  // namespace qrv::changer
