// The command-string interface to the media devices.
#include "platform/mci/Mci.h"

#include <mutex>

#include "platform/mci/CommandRunner.h"
#include "platform/mci/DeviceTable.h"
#include "platform/mci/MciParser.h"

namespace qrv::mci {
namespace {

// Copies `text` with a closing NUL into a buffer of `length` characters; false when it does not
// fit (the buffer is then left empty).
bool CopyToBuffer(const QString& text, QChar* buffer, int length) {
  // Without a buffer, only an empty text counts as fitting. The closing NUL needs a slot of its
  // own, so a length of 5 holds at most 4 characters.
  if (buffer == nullptr || length <= 0) return text.isEmpty();
  if (text.size() >= length) {
    buffer[0] = QChar(0);
    return false;
  }
  std::copy(text.cbegin(), text.cend(), buffer);
  buffer[text.size()] = QChar(0);
  return true;
}

}  // namespace

// The command is parsed before the lock is taken, so a malformed string fails without waiting. The
// lock is held through RunCommand, so only one command at a time works on the table, and the reply
// is copied out only on success.
int mciSendString(const QString& command, QString* reply) {
  if (reply != nullptr) reply->clear();
  MciCommand parsed;
  if (const int error = ParseCommand(command, &parsed)) return error;
  DeviceTable& table = DeviceTable::Instance();
  std::lock_guard lock(table.Mutex());
  QString text;
  const int result = RunCommand(table, parsed, &text);
  if (reply != nullptr && result == kOk) *reply = text;
  return result;
}

int mciSendString(const QString& command, QChar* buffer, int length) {
  // The buffer is emptied first, so a failed command leaves it empty.
  if (buffer != nullptr && length > 0) buffer[0] = QChar(0);
  QString reply;
  const int result = mciSendString(command, &reply);
  if (result != kOk || buffer == nullptr || length <= 0) return result;
  // The command has already run at this point, so kParamOverflow reports only that the reply did
  // not fit.
  return CopyToBuffer(reply, buffer, length) ? kOk : kParamOverflow;
}

void mciSetCdAudioDrive(std::function<QString()> drive) {
  DeviceTable& table = DeviceTable::Instance();
  // The table's mutex is taken so the callback is not replaced while a running command calls it.
  std::lock_guard lock(table.Mutex());
  table.SetCdAudioDrive(std::move(drive));
}

QString mciGetErrorString(int code) { return ErrorText(code); }

bool mciGetErrorString(int code, QChar* buffer, int length) {
  const QString text = ErrorText(code);
  if (buffer != nullptr && length > 0) {
    // Unlike CopyToBuffer, the text is cut to fit rather than refused: a length of 10 gets 9
    // characters and the NUL. The return value depends only on whether the code has its own text.
    const int count = std::min<int>(static_cast<int>(text.size()), length - 1);
    std::copy(text.cbegin(), text.cbegin() + count, buffer);
    buffer[count] = QChar(0);
  }
  return IsKnownError(code);
}

}  // namespace qrv::mci
