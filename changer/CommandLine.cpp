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
  if (text::IsToolLine(commandLine)) {
    const QString mode = text::ArgValue(commandLine, QStringLiteral("MODE"));
    if (mode == u"A" || mode == u"B") {
      const text::ArgText value = text::ArgRead(commandLine, QStringLiteral("FILENAME"));
      if (!value.quoted) return {mode, SplitPaths(QString(value.text).remove(u'"'))};
      return {mode, value.text.isEmpty() ? QStringList() : QStringList{value.text}};
    }
  }
  // file names, one to an argument: a name the shell gave as one argument is never taken apart
  StartLine line{QStringLiteral("A"), {}};
  for (const QString& argument : arguments) {
    const QString file = text::ArgumentName(argument);
    if (!file.isEmpty()) line.files << file;
  }
  return line;
}

}  // namespace qrv::changer
