// `QRVContorl128b`: sending and reading commands, the error message and the two helpers.
#include "player/engines/QRVContorl128b.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/forms/MessageBox.h"

namespace qrv::player {

// `platform_` is declared before `transport_`, so it already exists when the reference is bound to
// it.
QRVContorl128b::QRVContorl128b(Face& face, MciTransport* transport)
    : face_(face), transport_(transport != nullptr ? *transport : platform_) {}

int QRVContorl128b::Command(const QString& command) { return transport_.Send(command, nullptr, 0); }

// The reply is returned even when the code reports a failure; callers that care pass `result`.
QString QRVContorl128b::Query(const QString& command, int replyLength, int* result) {
  QString reply;
  const int code = transport_.Send(command, &reply, replyLength);
  if (result != nullptr) *result = code;
  return reply;
}

QString QRVContorl128b::CdQuery(const QString& command, int* result) {
  return Query(command, kCdReply, result);
}

// A code of 0 means success, so no box is shown.
void QRVContorl128b::MciErrorShow(int code) {
  if (code == 0) return;
  forms::MsgBox(transport_.ErrorText(code, 256));
}

// Example: "04:05:20" split at ":" gives three fields and returns 2. Empty parts are kept, so
// "a::b" also gives three fields.
int QRVContorl128b::ReplySplit(const QString& text, QStringList& list, const QString& separator) {
  list = text.isEmpty() ? QStringList()
                        : text.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
  return static_cast<int>(list.size()) - 1;
}

QSize QRVContorl128b::ScreenSizeGet() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, the result is a default `QSize`, which is invalid.
  return screen != nullptr ? screen->size() : QSize();
}

}  // namespace qrv::player
