// Encoding and strict, incremental decoding of the hand-over message.
#include "platform/handover/HandOverMessage.h"

#include <QStringDecoder>
#include <utility>

namespace qrv::handover {

QByteArray MessageEncode(const QStringList& names) {
  QByteArray message;
  for (const QString& name : names) {
    if (name.isEmpty()) continue;
    message += name.toUtf8();
    message += '\0';
  }
  message += '\0';
  return message;
}

// Consumes as many NUL-closed names as `bytes` holds and keeps any unclosed tail in partial_ for
// the next call; the loop stops at the first state other than Reading, so later calls change
// nothing.
MessageReader::State MessageReader::Take(QByteArrayView bytes) {
  while (state_ == State::Reading && !bytes.isEmpty()) {
    const qsizetype end = bytes.indexOf('\0');
    if (end < 0) {
      partial_.append(bytes);
      // With no NUL in sight the name may still grow, so the limit is checked on what is held so
      // far.
      if (partial_.size() > kNameSizeLimit) state_ = State::Malformed;
      return state_;
    }
    // Checked before appending, so a name of exactly kNameSizeLimit bytes is still accepted and
    // partial_ never grows past the limit.
    if (partial_.size() + end > kNameSizeLimit) return state_ = State::Malformed;
    partial_.append(bytes.first(end));
    bytes = bytes.sliced(end + 1);
    state_ = NameEnd();
  }
  // One message per stream: any byte after the closing NUL makes the whole message Malformed.
  if (state_ == State::Complete && !bytes.isEmpty()) state_ = State::Malformed;
  return state_;
}

// The name in hand has its NUL: an absolute name joins the names, an empty one ends them.
MessageReader::State MessageReader::NameEnd() {
  const QByteArray bytes = std::exchange(partial_, {});
  // An empty name is the closing NUL; if it comes first, as in the message "\0", there are no
  // names and the message is Malformed.
  if (bytes.isEmpty()) return names_.isEmpty() ? State::Malformed : State::Complete;
  // A stateless decoder reads each name on its own, and hasError catches bytes that are not valid
  // UTF-8.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString name = utf8(bytes);
  if (utf8.hasError() || !name.startsWith(u'/')) return State::Malformed;
  names_ << name;
  return State::Reading;
}

std::optional<QStringList> MessageDecode(QByteArrayView message) {
  MessageReader reader;
  // A message cut short leaves the reader in Reading, which also gives nullopt.
  if (reader.Take(message) != MessageReader::State::Complete) return std::nullopt;
  return reader.Names();
}

QString SocketPath(const QString& lockStem) { return lockStem + QStringLiteral(".sock"); }

}  // namespace qrv::handover
