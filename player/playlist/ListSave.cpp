// The list save command with its offer of ".m3u8" for names CP932 cannot hold.
#include "player/playlist/ListSave.h"

#include "platform/forms/MessageBox.h"

namespace qrv::playlist {

QString Cp932RefusalQuestion(const QString& unencodable, const QString& path) {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral("次のファイル名は.qrv/.m3u形式（Shift_JIS）では保存できません。") + crlf +
         unencodable + crlf + QStringLiteral("代わりにUTF-8の.m3u8形式で保存しますか？") + crlf +
         M3u8NameFor(path);
}

ListWriteResult ListSave(const QString& chosen, const QList<ListEntry>& entries) {
  const ListWriteResult own = ListFileWrite(chosen, entries);
  if (own.unencodable.isEmpty()) return own;
  const QString question = Cp932RefusalQuestion(own.unencodable, own.path);
  if (forms::MsgBox(question, forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes) return own;
  return ListFileWrite(M3u8NameFor(own.path), entries);
}

}  // namespace qrv::playlist
