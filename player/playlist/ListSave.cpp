// The list save command with its offer of ".m3u8" for names CP932 cannot hold.
#include "player/playlist/ListSave.h"

#include "platform/forms/MessageBox.h"
#include "player/Messages.h"

namespace qrv::playlist {

QString Cp932RefusalQuestion(const QString& unencodable, const QString& path) {
  return player::Messages::NotCp932Question(unencodable, M3u8NameFor(path));
}

ListWriteResult ListSave(const QString& chosen, const QList<ListEntry>& entries) {
  const ListWriteResult own = ListFileWrite(chosen, entries);
  if (own.unencodable.isEmpty()) return own;
  const QString question = Cp932RefusalQuestion(own.unencodable, own.path);
  if (forms::MsgBox(question, forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes) return own;
  return ListFileWrite(M3u8NameFor(own.path), entries);
}

}  // namespace qrv::playlist
