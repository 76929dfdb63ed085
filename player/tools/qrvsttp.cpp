// SSTP message expansion and the call into the SSTP library, loaded by name when present.
#include "player/tools/qrvsttp.h"

#include <QDir>
#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "platform/loader/LibraryFiles.h"
#include "platform/loader/NamedLibrary.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/system/ProgramFolder.h"
#include "platform/text/CodePage.h"
#include "player/Messages.h"
#include "player/startup/StrtMO.h"

namespace qrv::tools {
namespace {

const QString kMessageFile = QStringLiteral("qrvmsg.ini");
constexpr char kSender[] = "RUREzavazLiteVer1.64SSTP";
constexpr qsizetype kTemplateLimit = 127;  // characters of a template that are used

using MainSstp = int (*)(const char*, const char*, int);
using MstVer = int (*)();

// Binds the entry `name` of the library in the library folder; null when it cannot.
template <typename Fn>
Fn Entry(const char* name) {
  Fn entry = nullptr;
  loader::NamedLibrary library(loader::kSstpLibraryFile);
  library.Load(sys::LibraryFolder(), entry,
               [name](loader::RoutineBinder& bind, Fn& found) { bind(name, found); });
  return entry;
}

void NotSupported() { forms::MsgBox(player::Messages::SstpNotSupported()); }

// A name or title as plain text of the script: a backslash would start a script tag and a
// percent sign a variable, so each gets a backslash in front. The yen sign becomes the same
// byte as the backslash in the code page the script is sent in, so it is escaped too.
QString ScriptText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\\' || c == u'%' || c == QChar(0x00A5)) out += u'\\';
    out += c;
  }
  return out;
}

}  // namespace

qrvsttp::qrvsttp()
    : libraryPresent_(
          QFileInfo(sys::LibraryFolder() + QLatin1String(loader::kSstpLibraryFile)).isFile()) {}

QString qrvsttp::Ver() const {
  const auto version = Entry<MstVer>("MST_VER");
  if (!version) {
    NotSupported();
    return QStringLiteral("0");
  }
  return QString::number(version());
}

void qrvsttp::send(const QString& id) const {
  if (!libraryPresent_) return;
  QDir::setCurrent(sys::SettingsFolder());
  if (player::StrtMO::KeyIntRead(player::ini::SSTP_SET) != 1) return;
  const QString message = profile::IniTextRead(QStringLiteral("QRVMSG"), QStringLiteral("ID") + id,
                                               QString(), sys::UserFileFind(kMessageFile))
                              .left(kTemplateLimit);
  if (message.isEmpty()) return;
  const QByteArray script = text::ToCp932Lossy(MsgExpand(message));
  const int port = player::StrtMO::KeyIntRead(player::ini::SSTP_PORT);
  const auto mainsstp = Entry<MainSstp>("mainsstp");
  if (!mainsstp) {
    NotSupported();
    return;
  }
  mainsstp(kSender, script.constData(), port);
}

QString qrvsttp::MsgExpand(const QString& message) const {
  QString out;
  out.reserve(message.size());
  qsizetype i = 0;
  while (i < message.size()) {
    const QStringView rest = QStringView(message).sliced(i);
    if (rest.startsWith(u"%MF")) {
      out += ScriptText(fiLE);
      i += 3;
    } else if (rest.startsWith(u"%MT")) {
      out += ScriptText(Tag);
      i += 3;
    } else {
      out += message[i++];
    }
  }
  return out;
}

}  // namespace qrv::tools
