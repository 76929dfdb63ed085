// The hand-over message: absolute file names as UTF-8, each closed by a NUL byte, and one more
// NUL byte closing the message. A name on Linux never holds a NUL, so every name passes as it is.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qrv::handover {

inline constexpr qsizetype kMessageLimit = 1 << 20;  // bytes a message may take
inline constexpr qsizetype kNameLimit = 4096;        // names a message may carry
// What the running instance answers once it has taken a message.
inline constexpr char kTakenReply[] = "ok\n";

// The message for `names`; empty names are left out.
QByteArray MessageEncode(const QStringList& names);

// Where the message at the start of `buffer` ends (one past its closing NUL), or -1 while it
// has not fully arrived.
qsizetype MessageEnd(const QByteArray& buffer);

// The names of a complete message, or nothing when it is malformed: no names, too many, a name
// that is no valid UTF-8 or not absolute, or bytes after the end.
std::optional<QStringList> MessageDecode(const QByteArray& message);

// The socket of the instance whose lock file starts with `lockStem`.
QString SocketPath(const QString& lockStem);

}  // namespace qrv::handover
