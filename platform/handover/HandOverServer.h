// The running instance's side of the hand-over: a local socket that only the same user may
// reach, taking one message per connection.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "platform/system/FileDescriptor.h"

class QSocketNotifier;

namespace qrv::handover {

class HandOverServer final : public QObject {
 public:
  using Receiver = std::function<void(const QStringList& names)>;

  // Listens at `socketPath`, replacing a socket a crashed instance left there or a link; only
  // the holder of the instance lock may do so. `receiver` gets all the names of each
  // well-formed message at once (any number of them), from the event loop, after the sender has
  // been answered.
  HandOverServer(const QString& socketPath, Receiver receiver);
  ~HandOverServer() override;
  HandOverServer(const HandOverServer&) = delete;
  HandOverServer& operator=(const HandOverServer&) = delete;

  bool Listening() const { return listener_.valid(); }

 private:
  void Accept();

  QString path_;
  sys::FileDescriptor listener_;
  Receiver receiver_;
  QSocketNotifier* incoming_ = nullptr;  // child; null when not listening
};

}  // namespace qrv::handover
