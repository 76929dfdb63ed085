// The hand-over message: absolute file names as UTF-8, each closed by a NUL byte, and one more
// NUL byte closing the message. A name on Linux never holds a NUL, so every name passes as it is.
// A message may carry any number of names; it is read as a stream, name by name, so only the
// name in hand is ever kept as bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace qrv::handover {

// Bytes one name may take: far more than a command-line argument (128 KiB) made absolute.
inline constexpr qsizetype kNameSizeLimit = 1 << 20;
// What the running instance answers once it has taken a message.
inline constexpr char kTakenReply[] = "ok\n";

// The message for `names`; empty names are left out.
QByteArray MessageEncode(const QStringList& names);

// Reads one message from the bytes of a stream as they come.
class MessageReader {
 public:
  enum class State {
    Reading,    // more bytes are needed
    Complete,   // the closing NUL has arrived: Names() holds the message
    Malformed,  // no names, a name that is no valid UTF-8, not absolute or too long, or bytes
                // after the end; nothing more is taken
  };

  // Takes the next bytes of the stream and gives the state after them.
  State Take(QByteArrayView bytes);
  State Current() const { return state_; }
  // The names read so far, in the order sent.
  const QStringList& Names() const { return names_; }

 private:
  State NameEnd();

  QByteArray partial_;  // the bytes of a name whose closing NUL has not arrived yet
  QStringList names_;
  State state_ = State::Reading;
};

// The names of a complete message, or nothing when it is malformed or not complete.
std::optional<QStringList> MessageDecode(QByteArrayView message);

// The socket of the instance whose lock file starts with `lockStem`.
QString SocketPath(const QString& lockStem);

}  // namespace qrv::handover
