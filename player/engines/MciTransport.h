// The way command strings reach the media devices: platform/mci by default, a recording double
// in tests.
#pragma once

#include <QString>

namespace qrv::player {

class MciTransport {
 public:
  virtual ~MciTransport() = default;
  // Sends `command`. With `reply` given, the device's answer is written to a buffer of
  // `replyLength` characters (its closing NUL included) and handed back cut at its first NUL;
  // an answer that does not fit, and a failing command, leave it empty. Returns the result code
  // (0 for success).
  virtual int Send(const QString& command, QString* reply, int replyLength) = 0;
  // The text of a result code, cut to `length` characters.
  virtual QString ErrorText(int code, int length) = 0;
};

// The device layer of platform/mci.
class PlatformMci final : public MciTransport {
 public:
  int Send(const QString& command, QString* reply, int replyLength) override;
  QString ErrorText(int code, int length) override;
};

}  // namespace qrv::player
