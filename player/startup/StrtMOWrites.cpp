// Settings the player reads or writes at once, one key or a few that belong together, outside
// the load and the full save.
#include <QString>
#include <QStringList>

#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "player/startup/SettingsTable.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

QString SectionOf(ini::Key key) { return QString::fromUtf16(table::Row(key).section); }

// The spelling the key is written with.
QString NameOf(ini::Key key) {
  const table::Key& row = table::Row(key);
  // Prefers savedKey the same way SettingsSave does, so an immediate write and a full save touch
  // the same line.
  return QString::fromUtf16(row.savedKey != nullptr ? row.savedKey : row.key);
}

void NumberWrite(ini::Key key, std::int32_t value) {
  StrtMO::KeyWrite(key, QString::number(value));
}

// Keys that belong together, written in one replace of the file: a stop part way leaves all of
// them or none. Nothing is written when one of them is refused.
void EntriesWrite(const QList<SettingsEntry>& entries) {
  const QString path = profile::SettingsFilePath();
  // The file is read fresh for each group, so keys written since start-up are kept.
  profile::IniDocument doc = profile::IniDocument::Load(path);
  for (const SettingsEntry& e : entries)
    if (!doc.SetValue(e.section, e.key, e.value)) return;
  doc.Save(path);
}

}  // namespace

int StrtMO::KeyIntRead(ini::Key key) {
  // Each call reads the file itself rather than the loaded record, so it sees writes made since
  // start-up.
  return profile::IniIntRead(SectionOf(key), NameOf(key), table::Row(key).intDefault);
}

QString StrtMO::KeyTextRead(ini::Key key) {
  const table::Key& row = table::Row(key);
  // An integer key with intDefault 5 and no text default reads "5" when the file lacks it.
  const QString byDefault = row.textDefault != nullptr ? QString::fromUtf16(row.textDefault)
                                                       : QString::number(row.intDefault);
  return profile::IniTextRead(SectionOf(key), NameOf(key), byDefault);
}

void StrtMO::KeyWrite(ini::Key key, const QString& value) {
  profile::IniWrite(SectionOf(key), NameOf(key), value);
}

SettingsEntry StrtMO::KeyEntry(ini::Key key, const QString& value) {
  return {SectionOf(key), NameOf(key), value};
}

void StrtMO::SkinFileChoose(const QString& file) {
  // The file is written first, then memory is changed. Setting the CGxx flag to 1 and
  // kept.skinFile stops a later SettingsSave or FlagsApply from undoing the choice.
  EntriesWrite({KeyEntry(ini::CGxx, QStringLiteral("1")), KeyEntry(ini::Skin_File, file)});
  // a later save of every setting keeps the choice
  flags[flag::CGxx] = 1;
  kept.skinFile = file;
  record.skinFile = file;
}

void StrtMO::AnalyzerKindWrite(std::int16_t kind) {
  record.analyzerKind = kind;
  NumberWrite(ini::SPECTRAM, kind);
}

void StrtMO::DoubleSpeedSeekToggle() {
  FlagToggle(flag::MP3x1);
  // This runs after FlagToggle, so MPSEEK gets record.doubleSpeedSeek as the toggle left it.
  NumberWrite(ini::MPSEEK, record.doubleSpeedSeek);
}

void StrtMO::TopMostSet(std::int16_t on) {
  record.topMost = on;
  // The flag slot is set as well as the record, so a later FlagsApply or full save keeps the
  // choice.
  flags[flag::CGTEMAE] = on;
  NumberWrite(ini::CGTEMAE, flags[flag::CGTEMAE]);
}

void StrtMO::BottomMostSet(std::int16_t on) {
  record.bottomMost = on;
  NumberWrite(ini::CGLAST, record.bottomMost);
}

void StrtMO::Mp3RateWrite(std::int32_t rate) {
  record.mp3Rate = rate;
  NumberWrite(ini::MP3x3, rate);
}

void StrtMO::Mp3ChannelWrite(std::int32_t channel) {
  record.mp3Channel = channel;
  NumberWrite(ini::MP3x4, channel);
}

void StrtMO::NotMciToggle() {
  record.notMci = !record.notMci;
  KeyWrite(ini::NOTMCI, record.notMci ? QStringLiteral("True") : QStringLiteral("False"));
}

void StrtMO::VolumeWrite(int percent) {
  // The value is clamped before it is stored, so the record and the file hold the same value.
  record.volume = VolumeLimit(percent);
  NumberWrite(ini::VOLUME, record.volume);
}

QString StrtMO::OpenFolderRead() { return KeyTextRead(ini::Open_Folder); }

void StrtMO::OpenFolderWrite(const QString& folder) { KeyWrite(ini::Open_Folder, folder); }

QString StrtMO::ListFolderRead() { return KeyTextRead(ini::Open_ListFolder); }

void StrtMO::ListFolderWrite(const QString& folder) { KeyWrite(ini::Open_ListFolder, folder); }

void StrtMO::WindowPlaceWrite(const QString& layout, int screenWidth, const QPoint& topLeft) {
  QList<SettingsEntry> entries{KeyEntry(ini::VGA_VGA, QString::number(screenWidth)),
                               KeyEntry(ini::VGA_Left, QString::number(topLeft.x())),
                               KeyEntry(ini::VGA_Top, QString::number(topLeft.y()))};
  // The three "VGA" keys are always written. The per-arrangement entry is added only for a named
  // layout, as "x,y", so (-1200, 40) is written as "-1200,40".
  if (!layout.isEmpty()) {
    entries << SettingsEntry{QString::fromLatin1(kScreensSection), layout,
                             QStringLiteral("%1,%2").arg(topLeft.x()).arg(topLeft.y())};
  }
  EntriesWrite(entries);
}

std::optional<QPoint> StrtMO::WindowPlaceRead(const QString& layout, int screenWidth) {
  if (!layout.isEmpty()) {
    const QStringList xy =
        profile::IniTextRead(QString::fromLatin1(kScreensSection), layout, {}).split(u',');
    bool xOk = false;
    bool yOk = false;
    const QPoint place(xy.value(0).trimmed().toInt(&xOk), xy.value(1).trimmed().toInt(&yOk));
    // "-1200,40" gives a place. "12", "1,2,3" or "a,4" fall through.
    if (xy.size() == 2 && xOk && yOk) return place;
  }
  // A corner taken on a 1920-pixel screen is not used on a 1280-pixel one: the result is nothing.
  if (KeyIntRead(ini::VGA_VGA) != screenWidth) return std::nullopt;
  return QPoint(KeyIntRead(ini::VGA_Left), KeyIntRead(ini::VGA_Top));
}

}  // namespace qrv::player
