// Reads the tool command line and saves the tag the user edited.
#include "tagsmith/tagmain.h"

#include "platform/forms/MessageBox.h"
#include "platform/text/ToolArgs.h"
#include "tagsmith/Messages.h"

namespace qrv::tagsmith::tagmain {

QString ArgValue(const QString& commandLine, const QString& key) {
  return text::ArgValue(commandLine, key);
}

StartFile StartFileOf(const QString& commandLine) {
  QString file = ArgValue(commandLine, QStringLiteral("MODE")) == u"A"
                     ? ArgValue(commandLine, QStringLiteral("FILENAME"))
                     : commandLine.trimmed();
  if (file.isEmpty()) return {{}, Messages::NoFile()};
  file.remove(u'"');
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
