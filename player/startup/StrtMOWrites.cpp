// Settings the player writes at once, one key or one section, outside the full save.
#include <QString>

#include "platform/profile/QRVINIREJ.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

const QString kVga = QStringLiteral("VGA");

}  // namespace

void StrtMO::SkinFileChoose(const QString& file) {
  profile::IniWrite(QStringLiteral("QRVMAIN"), QStringLiteral("CGxx"), QStringLiteral("1"));
  profile::IniWrite(QStringLiteral("Skin"), QStringLiteral("File"), file);
  // a later save of every setting keeps the choice
  flags[flag::CGxx] = 1;
  kept.skinFile = file;
  record.skinFile = file;
}

void StrtMO::AnalyzerKindWrite(std::int16_t kind) {
  record.analyzerKind = kind;
  profile::IniWrite(QStringLiteral("QRVMAIN"), QStringLiteral("SPECTRAM"), QString::number(kind));
}

void StrtMO::WindowPlaceWrite(int screenWidth, const QPoint& topLeft) {
  profile::IniWrite(kVga, QStringLiteral("VGA"), QString::number(screenWidth));
  profile::IniWrite(kVga, QStringLiteral("Left"), QString::number(topLeft.x()));
  profile::IniWrite(kVga, QStringLiteral("Top"), QString::number(topLeft.y()));
}

std::optional<QPoint> StrtMO::WindowPlaceRead(int screenWidth) {
  if (profile::IniIntRead(kVga, QStringLiteral("VGA"), 0) != screenWidth) return std::nullopt;
  return QPoint(profile::IniIntRead(kVga, QStringLiteral("Left"), 0),
                profile::IniIntRead(kVga, QStringLiteral("Top"), 0));
}

}  // namespace qrv::player
