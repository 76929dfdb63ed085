// Settings store: the load and the save of "QRVPlay.ini" along its key table.
#include "player/startup/StrtMO.h"

#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <limits>
#include <variant>

#include "platform/forms/MessageBox.h"
#include "platform/id3/Id3TextRule.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/profile/SettingsNotice.h"
#include "platform/system/CdDrive.h"
#include "player/Messages.h"
#include "player/startup/SettingsTable.h"

namespace qrv::player {
namespace {

using profile::IniIntValue;
using profile::IniTextValue;
using table::Field;
using table::Flag;
using table::Key;
using table::kKeys;
using table::kNotSaved;

// Counts the keys whose saveAt is a place rather than kNotSaved; the count sizes kSaveOrder at
// compile time.
constexpr std::size_t SavedCount() {
  std::size_t n = 0;
  for (const Key& k : kKeys) n += k.saveAt != kNotSaved ? 1 : 0;
  return n;
}

// The table's keys in save order; the build fails unless every saved key has its own place.
constexpr auto kSaveOrder = [] {
  // Slots start as nullptr, so a second key claiming a filled place is caught. Because the array
  // has exactly as many slots as there are saved keys, filling each slot once means every slot
  // ends up filled.
  std::array<const Key*, SavedCount()> order{};
  for (const Key& k : kKeys) {
    if (k.saveAt == kNotSaved) continue;
    // A throw reached during constant evaluation stops the build. With three saved keys, places 0,
    // 1 and 2 pass, a place of 3 fails the range test, and a second key at place 1 fails the
    // nullptr test.
    if (k.saveAt < 0 || static_cast<std::size_t>(k.saveAt) >= order.size() ||
        order[static_cast<std::size_t>(k.saveAt)] != nullptr)
      throw "save places must be 0..n-1, each once";
    // Points into kKeys itself, so SettingsSave walks the table rows in save order without copying
    // them.
    order[static_cast<std::size_t>(k.saveAt)] = &k;
  }
  return order;
}();

// Each slot of the stored flag array is loaded by exactly one key.
static_assert([] {
  // A slot that no key loads stays at 0 and fails the check, just as a slot loaded by two keys
  // does.
  std::array<int, flag::kCount> seen{};
  for (const Key& k : kKeys)
    if (const Flag* f = std::get_if<Flag>(&k.field)) ++seen[f->slot];
  for (int n : seen)
    if (n != 1) return false;
  return true;
}());

QString Str(const char16_t* s) { return QString::fromUtf16(s); }

// Boolean text as the settings file holds it: "True"/"False" in any case, or a number
// (non-zero is true). Anything else reads as false.
bool TextToBool(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const double number = t.toDouble(&ok);
  return ok && number != 0.0;
}

// The int16_t range is -32768..32767. IniIntValue returns an int, so a stored value can lie
// outside it.
bool Fits16(int value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

// Writes the words that TextToBool reads back, so a bool field survives a save and a later load
// unchanged.
QString BoolText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

// Reads one key of the table into its place in `store`. A value that does not fit a 16-bit
// target gives the key's default instead: false then, true otherwise. A value that fits is kept
// within the key's range.
bool KeyLoad(const profile::IniDocument& doc, const Key& k, StrtMO& store) {
  const QString section = Str(k.section);
  const QString key = Str(k.key);
  // With range 0..100 and default 50, a stored 150 fits 16 bits and is clamped to 100. A stored
  // 70000 does not fit, so the field gets 50 and false is returned, which puts the key in the
  // caller's list. The default itself is not clamped.
  const auto read16 = [&](std::int16_t& target) {
    const int value = IniIntValue(doc, section, key, k.intDefault);
    const bool fits = Fits16(value);
    target = static_cast<std::int16_t>(fits ? std::clamp(value, k.range.low, k.range.high)
                                            : k.intDefault);
    return fits;
  };
  const auto text = [&] { return IniTextValue(doc, section, key, Str(k.textDefault)); };
  // std::visit picks the branch for the field's kind. Zero, AsLoaded, Stamp and OnItsOwn have
  // nowhere to load into, so nothing is read and the key counts as loaded.
  return std::visit(
      [&](auto&& f) -> bool {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, Flag>) {
          return read16(store.flags[f.slot]);
        } else if constexpr (std::is_same_v<F, table::Zero> || std::is_same_v<F, table::AsLoaded> ||
                             std::is_same_v<F, table::Stamp> ||
                             std::is_same_v<F, table::OnItsOwn>) {
          return true;
        } else if constexpr (std::is_same_v<F, std::int16_t SettingsRecord::*>) {
          return read16(store.record.*f);
        } else if constexpr (std::is_same_v<F, std::int16_t KeptSettings::*>) {
          return read16(store.kept.*f);
        } else if constexpr (std::is_same_v<F, std::int32_t SettingsRecord::*>) {
          // 32-bit fields take the integer as read, with no fit check and no clamp to the key's
          // range.
          store.record.*f = IniIntValue(doc, section, key, k.intDefault);
          return true;
        } else if constexpr (std::is_same_v<F, bool SettingsRecord::*>) {
          store.record.*f = TextToBool(text());
          return true;
        } else if constexpr (std::is_same_v<F, QString SettingsRecord::*>) {
          store.record.*f = text();
          return true;
        } else {
          // This is the alternative left over, a text field of the kept values.
          store.kept.*f = text();
          return true;
        }
      },
      k.field);
}

}  // namespace

void StrtMO::SettingsLoad() {
  const QString path = profile::SettingsFilePath();
  const auto doc = profile::IniDocument::Load(path);
  // Loading continues with the unreadable document, so each key takes its default.
  if (doc.Unreadable())
    profile::NoticeUnreadable(path, doc.ReadError());  // every key reads its default
  QStringList setBack;  // "[section] key" of each value that did not fit
  for (const Key& k : kKeys)
    if (!KeyLoad(doc, k, *this))
      setBack << QStringLiteral("[%1] %2").arg(Str(k.section), Str(k.key));
  // One message lists every key that was set back, one per line.
  if (!setBack.isEmpty())
    forms::MsgBox(Messages::SettingsOverflow(path, setBack.join(QStringLiteral("\r\n"))));
  // A stored drive that is not a CD-ROM drive is forgotten. An empty value skips the check.
  if (!record.cdDrive.isEmpty() && CdDriveCheck(record.cdDrive) == 0) record.cdDrive.clear();
  if (record.isNT) record.notMci = true;
  // This runs after every key is loaded, so each flag with a live field overwrites whatever that
  // record field received during loading.
  FlagsApply();
  // This reads the file again through KeyIntRead, not through the document loaded above.
  Id3TextRuleApply(KeyIntRead(ini::ID3_CP932) == 1);
}

void StrtMO::Id3TextRuleApply(bool cp932) {
  id3::SetId3TextRule(cp932 ? id3::Id3TextRule::Cp932 : id3::Id3TextRule::Detect);
}

void StrtMO::SettingsSave(const QList<SettingsEntry>& alsoWrite) {
  const QString path = profile::SettingsFilePath();
  // The file is loaded afresh, so lines for keys not in the table, and keys written since
  // start-up, are carried into the save.
  profile::IniDocument doc = profile::IniDocument::Load(path);
  for (const Key* k : kSaveOrder) {
    // AsLoaded means the value is saved from the field it was loaded into. Any other savedFrom
    // names a different source for the value written.
    const Field& from =
        std::holds_alternative<table::AsLoaded>(k->savedFrom) ? k->field : k->savedFrom;
    const QString value = std::visit(
        [&](auto&& f) -> QString {
          using F = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<F, Flag>) {
            return QString::number(flags[f.slot]);
          } else if constexpr (std::is_same_v<F, table::Stamp>) {
            // The stamp is the key's text default with its whitespace collapsed, not anything read
            // from the file.
            return Str(k->textDefault).simplified();
          } else if constexpr (std::is_same_v<F, table::Zero> ||
                               std::is_same_v<F, table::AsLoaded> ||
                               std::is_same_v<F, table::OnItsOwn>) {
            // Keys with no field of their own are written as "0".
            return QStringLiteral("0");
          } else if constexpr (std::is_same_v<F, bool SettingsRecord::*>) {
            return BoolText(record.*f);
          } else if constexpr (std::is_same_v<F, QString SettingsRecord::*>) {
            return record.*f;
          } else if constexpr (std::is_same_v<F, QString KeptSettings::*>) {
            return kept.*f;
          } else if constexpr (std::is_same_v<F, std::int16_t KeptSettings::*>) {
            return QString::number(kept.*f);
          } else {
            // This branch covers the remaining 16- and 32-bit fields of the record.
            return QString::number(record.*f);
          }
        },
        from);
    // savedKey, when set, is the spelling written, so a key can be read under one name and saved
    // under another.
    doc.SetValue(Str(k->section), Str(k->savedKey != nullptr ? k->savedKey : k->key), value);
  }
  // These are set after the table's keys, so an entry naming one of those keys wins.
  for (const SettingsEntry& e : alsoWrite) doc.SetValue(e.section, e.key, e.value);
  doc.Save(path);  // a failed write leaves the old file whole and is told once per run
  // This must come before FlagsApply. FlagsApply copies kept.skinFile into the record, so without
  // this line a skin changed in the record would be reverted.
  kept.skinFile = record.skinFile;
  FlagsApply();
}

void StrtMO::FlagsApply() {
  for (const Key& k : kKeys)
    if (const Flag* f = std::get_if<Flag>(&k.field); f != nullptr && f->live != nullptr)
      record.*(f->live) = flags[f->slot];
  record.skinFile = kept.skinFile;
}

void StrtMO::FlagToggle(flag::Slot slot) {
  for (const Key& k : kKeys) {
    const Flag* f = std::get_if<Flag>(&k.field);
    // The first matching key with a live field is used. If no key matches, nothing changes and
    // nothing is written.
    if (f == nullptr || f->slot != slot || f->live == nullptr) continue;
    std::int16_t& live = record.*(f->live);
    // A live value of 1 becomes 0 and 0 becomes 1. A value such as 2 is kept, yet still stored in
    // the slot and written.
    if (live == 0 || live == 1) live = static_cast<std::int16_t>(1 - live);
    flags[slot] = live;
    KeyWrite(k.name, QString::number(flags[slot]));
    return;
  }
}

std::int16_t StrtMO::VolumeLimit(int percent) {
  const table::Range& range = table::Row(ini::VOLUME).range;
  // The bounds come from the VOLUME row of the key table, so with 0..100 a value of 130 gives 100
  // and -5 gives 0.
  return static_cast<std::int16_t>(std::clamp(percent, range.low, range.high));
}

std::int16_t StrtMO::CdDriveCheck(const QString& drive) { return sys::IsCdDrive(drive) ? 4 : 0; }

}  // namespace qrv::player
