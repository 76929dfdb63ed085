// Default message-box service over QMessageBox, replaceable for tests.
#include "platform/forms/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <atomic>
#include <cstdio>

namespace qrv::forms {
namespace {

class DialogService final : public MessageService {
 public:
  MsgAnswer Show(const Message& m) override {
    // Only YesNo asks a question; any other value gets a single OK button.
    const bool yesNo = m.buttons == MsgButtons::YesNo;
    QString text = m.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without a QApplication there are no widgets, so the text is printed instead and a question
    // is answered No, so that nothing is agreed to unseen.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
      // no widgets available (a command-line use): print the text instead
      std::fprintf(stderr, "%s\n", qPrintable(text));
      return yesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    // Modal until closed; the result of exec matters only for Yes/No.
    QMessageBox box(QMessageBox::NoIcon,
                    m.title.isEmpty() ? QCoreApplication::applicationName() : m.title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    const int r = box.exec();
    if (!yesNo) return MsgAnswer::Ok;
    return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
};

DialogService& DefaultService() {
  // Made on first use and kept until the process ends.
  static DialogService service;
  return service;
}

// Read and written atomically; the service it points to is not owned by this code.
std::atomic<MessageService*> g_service{nullptr};

}  // namespace

void SetMessageService(MessageService* service) { g_service.store(service); }

MsgAnswer MsgBox(const QString& text, MsgButtons buttons, const QString& title) {
  MessageService* s = g_service.load();
  return (s ? *s : DefaultService()).Show(Message{text, buttons, title});
}

}  // namespace qrv::forms
