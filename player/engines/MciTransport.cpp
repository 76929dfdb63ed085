// Command strings sent to the media devices of platform/mci through its buffer interface.
#include "player/engines/MciTransport.h"

#include <vector>

#include "platform/mci/Mci.h"
#include "platform/text/NulTrim.h"

namespace qrv::player {
namespace {

// A buffer of `length` characters filled by `fill`, cut at its first NUL.
template <typename Fill>
QString BufferText(int length, Fill fill) {
  std::vector<QChar> buffer(static_cast<size_t>(length) + 1, QChar(u'\0'));
  fill(buffer.data(), length);
  return text::NulTrim(QString(buffer.data(), length));
}

}  // namespace

int PlatformMci::Send(const QString& command, QString* reply, int replyLength) {
  if (reply == nullptr || replyLength <= 0) {
    if (reply != nullptr) reply->clear();
    return mci::mciSendString(command, nullptr, 0);
  }
  int result = 0;
  *reply = BufferText(replyLength, [&](QChar* buffer, int length) {
    result = mci::mciSendString(command, buffer, length);
  });
  return result;
}

QString PlatformMci::ErrorText(int code, int length) {
  if (length <= 0) return {};
  return BufferText(length,
                    [&](QChar* buffer, int size) { mci::mciGetErrorString(code, buffer, size); });
}

}  // namespace qrv::player
