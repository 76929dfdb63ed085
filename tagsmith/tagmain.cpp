// Reads the tool command line and saves the tag the user edited.
#include "tagsmith/tagmain.h"

#include "platform/forms/MessageBox.h"
#include "platform/text/ToolArgs.h"
#include "tagsmith/Messages.h"

namespace qrv::tagsmith::tagmain {

QString ArgValue(const QString& commandLine, const QString& key) {
  return text::ArgValue(commandLine, key);
}

namespace {

// The file the arguments name, and whether it is exact or still holds legacy double quotes.
struct NamedFile {
  QString file;
  bool exact;
};

NamedFile NamedFileOf(const QStringList& arguments) {
  // the command line is the arguments joined by one blank, as the tools menu wrote it
  const QString commandLine = arguments.join(u' ');
  const bool toolLine = text::IsToolLine(commandLine);
  if (toolLine && ArgValue(commandLine, QStringLiteral("MODE")) == u"A") {
    const text::ArgText value = text::ArgRead(commandLine, QStringLiteral("FILENAME"));
    return {value.text, value.quoted};
  }
  // a name the shell gave as one argument is never taken apart
  if (!toolLine && arguments.size() == 1) return {text::ArgumentName(arguments.front()), true};
  return {commandLine.trimmed(), false};
}

}  // namespace

StartFile StartFileOf(const QStringList& arguments) {
  auto [file, exact] = NamedFileOf(arguments);
  if (file.isEmpty()) return {{}, Messages::NoFile()};
  if (!exact) file.remove(u'"');
  if (!file.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive))
    return {file, Messages::NotMp3()};
  return {file, {}};
}

SaveOutcome TagSave(const QString& file, const MP3ID::TagTexts& texts, qint32 genre,
                    QByteArrayView base, const FileStamp& readStamp) {
  const MP3ID::TagRecord record = MP3ID::TagBuild(texts, static_cast<quint8>(genre & 0xFF), base);
  if (record.unmappable) {
    forms::MsgBox(Messages::Unmappable(MP3ID::FieldLabel(*record.unmappable)));
    return SaveOutcome::Dropped;
  }
  if (FileStamp::Of(file) != readStamp &&
      forms::MsgBox(Messages::ChangedSinceRead(), forms::MsgButtons::YesNo) !=
          forms::MsgAnswer::Yes)
    return SaveOutcome::Dropped;

  const MP3ID::WriteOutcome written = MP3ID::TagWrite(file, record.bytes);
  using State = MP3ID::WriteOutcome::State;
  if (written.state == State::Written) return SaveOutcome::Written;
  if (written.state == State::Failed) forms::MsgBox(written.reason);
  return SaveOutcome::Failed;
}

}  // namespace qrv::tagsmith::tagmain
