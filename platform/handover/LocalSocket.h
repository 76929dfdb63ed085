// Unix stream sockets for the hand-over, over plain POSIX calls: every descriptor is
// non-blocking and closed on exec, and writes never raise SIGPIPE.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace qrv::handover {

// A listening socket at `path`, replacing a socket or a symbolic link (and only those) left
// there, open to this user only; -1 when it cannot be made. The caller holds the instance lock
// in its private runtime folder, so whatever of those kinds is there is a leftover.
int ListenAt(const QString& path);

// The outcome of connecting to a listening instance.
struct Reached {
  int fd = -1;           // the connected socket, owned by the caller; -1 when not connected
  bool refused = false;  // what is there is not this user's: trying again changes nothing
};

// Connects to `path` only when it is a socket itself (no link to one) owned by this user and
// its listener runs as this user; not connected, and not refused, while nobody listens there.
Reached ConnectTo(const QString& path);

// True when the peer of the connected socket runs as this user.
bool PeerIsThisUser(int fd);

// Writes all of `bytes`; false when the peer went or `idleMs` passed without any progress, so
// a long message takes what time it needs while a stuck peer is left in time.
bool WriteAll(int fd, QByteArrayView bytes, int idleMs);

}  // namespace qrv::handover
