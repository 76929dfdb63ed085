// Unix stream sockets for the hand-over, over plain POSIX calls: every descriptor is
// non-blocking and closed on exec, and writes never raise SIGPIPE.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace qrv::handover {

// A listening socket at `path`, replacing a socket (and only a socket) left there, open to this
// user only; -1 when it cannot be made.
int ListenAt(const QString& path);

// A socket connected to `path`; -1 when nobody listens there (yet).
int ConnectTo(const QString& path);

// True when the peer of the connected socket runs as this user.
bool PeerIsThisUser(int fd);

// Writes all of `bytes` before the deadline; false when the peer went or time ran out.
bool WriteAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline);

}  // namespace qrv::handover
