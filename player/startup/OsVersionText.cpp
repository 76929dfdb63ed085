// Operating-system description table over a version record.
#include "player/startup/OsVersionText.h"

#include "platform/text/NulTrim.h"

namespace qrv::player {
namespace {

// Builds below 1382 give NT 4.0 with the service pack, builds up to 1999 give "NT Technology", and
// build 2195 gives "Windows2000[2195] " followed by the service pack.
QString NtText(const sys::OsVersionRecord& v, const QString& servicePack) {
  if (v.build < 1382) return QStringLiteral("WindowsNT4.0 ") + servicePack;
  if (v.build < 2000) return QStringLiteral("NT Technology");
  return QStringLiteral("Windows2000[") + QString::number(v.build) + QStringLiteral("] ") +
         servicePack;
}

QString NineXText(const sys::OsVersionRecord& v, const QString& servicePack) {
  // Minor 10 makes "4.10", but minor 1 would make "4.1", so only the exact pair matches below.
  const QString version = QString::number(v.major) + u'.' + QString::number(v.minor);
  const int build = v.build & 0xFFFF;  // the upper 16 bits repeat major and minor
  if (version == QStringLiteral("4.10")) {
    // A service pack starting " A" or "A" gives the Second Edition.
    return servicePack.left(2).trimmed() == QStringLiteral("A")
               ? QStringLiteral("Windows98 Second Edition")
               : QStringLiteral("Windows98");
  }
  if (version == QStringLiteral("4.90")) return QStringLiteral("WindowsME Millennium Edition");
  // Other versions are told apart by build alone: 950, 1111 and 1212 exactly, anything above 1212,
  // and anything else (such as 1000) gives the generic text.
  if (build == 950) return QStringLiteral("Windows95");
  if (build == 1111) return QStringLiteral("Windows95 OSR1&OSR2");
  if (build == 1212) return QStringLiteral("Windows95 OSR2.1");
  if (build > 1212) return QStringLiteral("Windows95 OSR2.5");
  return QStringLiteral("Windows9x - Win32");
}

}  // namespace

OsText OsVersionText(const sys::OsVersionRecord& version) {
  const QString servicePack = text::NulTrim(version.servicePack);
  switch (version.platform) {
    case sys::OsPlatform::WindowsNT:
      return {NtText(version, servicePack), true};
    case sys::OsPlatform::Windows9x:
      return {NineXText(version, servicePack), false};
    case sys::OsPlatform::Linux:
      // A Linux record keeps its own description and is never counted as NT.
      break;
  }
  return {version.description, false};
}

// Runs the same table on the running system's version record.
OsText OsVersionText() { return OsVersionText(sys::OsVersionQuery()); }

}  // namespace qrv::player
