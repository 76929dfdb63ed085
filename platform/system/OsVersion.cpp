// Running system's version from uname(2) and /etc/os-release.
#include "platform/system/OsVersion.h"

#include <sys/utsname.h>

#include <QFile>
#include <QRegularExpression>

namespace qrv::sys {
namespace {

// Value of KEY=value in an os-release text, without its quotes; empty when missing.
QString OsReleaseValue(const QString& osRelease, QStringView key) {
  for (const QString& raw : osRelease.split(u'\n')) {
    const QString line = raw.trimmed();
    // Only the exact key followed by "=" matches: looking up NAME skips "NAME_X=..." because the
    // next character is "_"; the first matching line wins.
    if (!line.startsWith(key) || line.mid(key.size(), 1) != QStringLiteral("=")) continue;
    QString value = line.mid(key.size() + 1).trimmed();
    // One pair of matching quotes is stripped, so "\"Foo 1\"" gives Foo 1; a lone or mismatched
    // quote stays in the value.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
      value = value.mid(1, value.size() - 2);
    return value;
  }
  return {};
}

QString ReadOsRelease() {
  // The first file that opens is used even when empty; when neither opens, the text is empty and
  // the description is the kernel part alone.
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    QFile f(QString::fromLatin1(path));
    if (f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
  }
  return {};
}

}  // namespace

QString OsDescriptionCompose(const QString& osRelease, const QString& sysname,
                             const QString& release, const QString& machine) {
  // PRETTY_NAME first, else NAME and VERSION joined and trimmed, so a missing half leaves no stray
  // blank.
  QString name = OsReleaseValue(osRelease, u"PRETTY_NAME");
  if (name.isEmpty())
    name = (OsReleaseValue(osRelease, u"NAME") + u' ' + OsReleaseValue(osRelease, u"VERSION"))
               .trimmed();
  // simplified drops the blanks that empty parts leave: with only "Linux" given this is "Linux",
  // not "Linux" with two trailing blanks.
  const QString kernel = QStringList{sysname, release, machine}.join(u' ').simplified();
  if (name.isEmpty()) return kernel;
  // For example "Foo 1 [Linux 6.1.0-18-amd64 x86_64]".
  return name + QStringLiteral(" [") + kernel + u']';
}

OsVersionRecord OsVersionQuery() {
  OsVersionRecord record;
  record.platform = OsPlatform::Linux;
  utsname u{};
  if (uname(&u) != 0) {
    // Without uname only the system name is known; major, minor and build are not set here.
    record.description = OsDescriptionCompose(ReadOsRelease(), QStringLiteral("Linux"), {}, {});
    return record;
  }
  const QString release = QString::fromLocal8Bit(u.release);
  // "6.1.0-18-amd64": major, minor and the patch level as the build number
  const auto m =
      QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?")).match(release);
  // A group that did not match captures empty, which toInt turns into 0: "6.1.0-18-amd64" gives 6,
  // 1, 0, "6.8" gives build 0, and a release not starting with a digit gives 0, 0, 0.
  record.major = m.captured(1).toInt();
  record.minor = m.captured(2).toInt();
  record.build = m.captured(3).toInt();
  record.description = OsDescriptionCompose(ReadOsRelease(), QString::fromLocal8Bit(u.sysname),
                                            release, QString::fromLocal8Bit(u.machine));
  return record;
}

}  // namespace qrv::sys
