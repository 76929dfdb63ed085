// Settings the player writes at once, one key or one section, outside the full save.
#include <QString>

#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

const QString kVga = QStringLiteral("VGA");
const QString kMain = QStringLiteral("QRVMAIN");
const QString kOpen = QStringLiteral("Open");

void MainWrite(const char* key, std::int32_t value) {
  profile::IniWrite(kMain, QString::fromLatin1(key), QString::number(value));
}

// Keys that belong together, written in one replace of the file: a stop part way leaves all of
// them or none. Nothing is written when one of them is refused.
void EntriesWrite(const QList<SettingsEntry>& entries) {
  const QString path = profile::SettingsFilePath();
  profile::IniDocument doc = profile::IniDocument::Load(path);
  for (const SettingsEntry& e : entries)
    if (!doc.SetValue(e.section, e.key, e.value)) return;
  doc.Save(path);
}

}  // namespace

void StrtMO::SkinFileChoose(const QString& file) {
  EntriesWrite({{kMain, QStringLiteral("CGxx"), QStringLiteral("1")},
                {QStringLiteral("Skin"), QStringLiteral("File"), file}});
  // a later save of every setting keeps the choice
  flags[flag::CGxx] = 1;
  kept.skinFile = file;
  record.skinFile = file;
}

void StrtMO::AnalyzerKindWrite(std::int16_t kind) {
  record.analyzerKind = kind;
  MainWrite("SPECTRAM", kind);
}

void StrtMO::DoubleSpeedSeekToggle() {
  FlagToggle(flag::MP3x1);
  MainWrite("MPSEEK", record.doubleSpeedSeek);
}

void StrtMO::TopMostSet(std::int16_t on) {
  record.topMost = on;
  flags[flag::CGTEMAE] = on;
  MainWrite("CGTEMAE", flags[flag::CGTEMAE]);
}

void StrtMO::BottomMostSet(std::int16_t on) {
  record.bottomMost = on;
  MainWrite("CGLAST", record.bottomMost);
}

void StrtMO::Mp3RateWrite(std::int32_t rate) {
  record.mp3Rate = rate;
  MainWrite("MP3x3", rate);
}

void StrtMO::Mp3ChannelWrite(std::int32_t channel) {
  record.mp3Channel = channel;
  MainWrite("MP3x4", channel);
}

void StrtMO::NotMciToggle() {
  record.notMci = !record.notMci;
  profile::IniWrite(kMain, QStringLiteral("NOTMCI"),
                    record.notMci ? QStringLiteral("True") : QStringLiteral("False"));
}

void StrtMO::VolumeWrite(int percent) {
  record.volume = VolumeLimit(percent);
  MainWrite("VOLUME", record.volume);
}

QString StrtMO::OpenFolderRead() {
  return profile::IniTextRead(kOpen, QStringLiteral("Folder"), QString());
}

void StrtMO::OpenFolderWrite(const QString& folder) {
  profile::IniWrite(kOpen, QStringLiteral("Folder"), folder);
}

QString StrtMO::ListFolderRead() {
  return profile::IniTextRead(kOpen, QStringLiteral("ListFolder"), QString());
}

void StrtMO::ListFolderWrite(const QString& folder) {
  profile::IniWrite(kOpen, QStringLiteral("ListFolder"), folder);
}

void StrtMO::WindowPlaceWrite(int screenWidth, const QPoint& topLeft) {
  EntriesWrite({{kVga, QStringLiteral("VGA"), QString::number(screenWidth)},
                {kVga, QStringLiteral("Left"), QString::number(topLeft.x())},
                {kVga, QStringLiteral("Top"), QString::number(topLeft.y())}});
}

std::optional<QPoint> StrtMO::WindowPlaceRead(int screenWidth) {
  if (profile::IniIntRead(kVga, QStringLiteral("VGA"), 0) != screenWidth) return std::nullopt;
  return QPoint(profile::IniIntRead(kVga, QStringLiteral("Left"), 0),
                profile::IniIntRead(kVga, QStringLiteral("Top"), 0));
}

}  // namespace qrv::player
