// Settings store: the key table of "QRVPlay.ini" in its load and save orders.
#include "player/startup/StrtMO.h"

#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <limits>
#include <variant>

#include "platform/forms/MessageBox.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/profile/SettingsNotice.h"
#include "platform/system/CdDrive.h"

namespace qrv::player {
namespace {

using profile::IniIntValue;
using profile::IniTextValue;

// A slot of the stored flag array and the record field it is applied to (none for the slots
// that are only kept).
struct Flag {
  flag::Slot slot;
  std::int16_t SettingsRecord::*live = nullptr;
};
struct Zero {};      // written as "0" whatever is stored
struct AsLoaded {};  // the save takes the value from where the load put it

// Where a key's value goes on load, or comes from on save.
using Field =
    std::variant<AsLoaded, Flag, Zero, std::int16_t SettingsRecord::*,
                 std::int32_t SettingsRecord::*, QString SettingsRecord::*, bool SettingsRecord::*,
                 std::int16_t KeptSettings::*, QString KeptSettings::*>;

constexpr const char16_t* kMain = u"QRVMAIN";
constexpr const char16_t* kFont = u"Font";
constexpr const char16_t* kColor = u"Color";
constexpr int kNotSaved = -1;

struct Key {
  const char16_t* section;
  const char16_t* key;
  Field field;                            // where the load puts the value
  int intDefault = 0;                     // integer keys
  const char16_t* textDefault = nullptr;  // text and boolean keys
  int saveAt = kNotSaved;                 // place in the save order
  const char16_t* savedKey = nullptr;     // spelling the save writes, when it differs
  Field savedFrom = AsLoaded{};           // where the save takes the value, when it differs
};

using R = SettingsRecord;
using K = KeptSettings;

// Every key of the settings file, in the order the load reads them; `saveAt` gives the order
// the save writes them in (after the version stamps).
constexpr Key kKeys[] = {
    {kMain, u"MIDIRUP", Flag{flag::MIDIRUP, &R::repeatOn}, 0, nullptr, 0},
    {kMain, u"MIDISKIP", Flag{flag::MIDISKIP, &R::seekStep5}, 0, nullptr, 1},
    {kMain, u"MIDIPRO", &R::midiTempoOn, 0, nullptr, 2},
    {kMain, u"MP3LIMIT", Flag{flag::MP3LIMIT, &R::highSpeedMode}, 1, nullptr, 3},
    {kMain, u"MIDIxx", Flag{flag::MIDIxx, &R::autoPlay}, 0, nullptr, 4},
    {kMain, u"MP3RUP", Flag{flag::MP3RUP, &R::aviFullScreen}, 0, nullptr, 5},
    {kMain, u"MP3x1", Flag{flag::MP3x1, &R::doubleSpeedSeek}, 0, nullptr, 6},
    {kMain, u"MP3x2", Flag{flag::MP3x2, &R::frameRateShow}, 0, nullptr, 7},
    {kMain, u"MP3x3", &R::mp3Rate, 0, nullptr, 8},
    {kMain, u"MP3x4", &R::mp3Channel, 0, nullptr, 9},
    {kMain, u"WAVERUP", Flag{flag::WAVERUP}, 0, nullptr, 10},
    {kMain, u"PRORUP", Flag{flag::PRORUP}, 0, nullptr, 11},
    {kMain, u"PRORUN", Flag{flag::PRORUN}, 0, nullptr, 12},
    {kMain, u"PROINT", Flag{flag::PROINT, &R::introMode}, 0, nullptr, 13},
    {kMain, u"CGSEEK", Flag{flag::CGSEEK, &R::seekClickOn}, 1, nullptr, 14},
    {kMain, u"CGBITBLT", Flag{flag::CGBITBLT, &R::analyzerOff}, 0, nullptr, 15},
    {kMain, u"CGSKRL", Flag{flag::CGSKRL}, 0, nullptr, 16, nullptr, Zero{}},
    {kMain, u"CGGAMEN", Flag{flag::CGGAMEN}, 0, nullptr, 17},
    {kMain, u"CGKOTEI", Flag{flag::CGKOTEI, &R::formFixed}, 0, nullptr, 18},
    {kMain, u"CGTEMAE", Flag{flag::CGTEMAE, &R::topMost}, 0, nullptr, 19},
    {kMain, u"CGLAST", &R::bottomMost},
    {kMain, u"CGxx", Flag{flag::CGxx, &R::skinOn}, 0, nullptr, 20},
    {kMain, u"SP_SPEC", &R::analyzerPeriod, 32, nullptr, 21},
    {kMain, u"CD-ROM", &R::cdDrive, 0, u"", 22},
    {kMain, u"PROBAC", Flag{flag::PROBAC}, 0, nullptr, 23},
    {kMain, u"MP3KASI", Flag{flag::MP3KASI, &R::lyricsAuto}, 0, nullptr, 24},
    {kMain, u"ALLWMA", Flag{flag::ALLWMA}, 0, nullptr, 25, nullptr, Zero{}},
    {kMain, u"SPDLOW", Flag{flag::SPDLOW}, 0, nullptr, 26},
    {kMain, u"WAVEWMA", Flag{flag::WAVEWMA, &R::waveAsMp3}, 0, nullptr, 27},
    {kMain, u"LISTKASI", Flag{flag::LISTKASI, &R::dockFollow}, 0, nullptr, 28},
    {kMain, u"MOJIGR", &R::gradientText, 0, nullptr, 31},
    {kFont, u"Name", &R::fontName, 0, u"ＭＳ Ｐゴシック", 32, u"NAME"},
    {kFont, u"Bool", &R::fontBold, 0, u"False", 33},
    {kColor, u"HAL1", &R::rainbowAnalyzer, 0, nullptr, 34},
    {kColor, u"HAL2", &R::rainbowInfo, 0, nullptr, 35},
    {u"MCODE", u"RET", &K::mcodeRet},
    {u"MCODE", u"TCH", &K::mcodeTch},
    {kMain, u"SPECTRAM", &R::analyzerKind, 30},
    {kColor, u"LCOLOR", &R::textColor, 16757940, nullptr, 36},
    {kColor, u"RCOLOR", &R::infoColorEnd, 16757940, nullptr, 37},
    {kColor, u"JCOLOR", &R::analyzerColorStart, 16711680, nullptr, 38, u"JColor"},
    {kColor, u"KCOLOR", &R::analyzerColorEnd, 16777215, nullptr, 39, u"KColor"},
    {u"Dir", u"Drive", &K::dirDrive, 0, u"", 40},
    {u"Dir", u"Dir", &K::dirDir, 0, u"", 41},
    {kMain, u"JMODE", &R::titleMode, 1, nullptr, 29},
    {kMain, u"JSPD", &R::titleInterval, 300, nullptr, 30},
    {u"Skin", u"File", &K::skinFile, 0, u"", 46, nullptr, &R::skinFile},
    {u"KeyCode", u"KST", &K::keyKst, 0, nullptr, 42},
    {u"KeyCode", u"OPEN", &K::keyOpen, 0, nullptr, 43},
    {kMain, u"AVIANARAI", &R::aviFullScreen, 0, nullptr, 44},
    {kMain, u"MPSEEK", &R::doubleSpeedSeek, 0, nullptr, 45},
    {kMain, u"NOTMCI", &R::notMci, 0, u"0"},
    {kMain, u"VOLUME", &R::volume, 100},  // written on its own when it changes
    {kMain, u"NOTIFY", &R::trackNotice, 0, nullptr, 47},
};

constexpr std::size_t SavedCount() {
  std::size_t n = 0;
  for (const Key& k : kKeys) n += k.saveAt != kNotSaved ? 1 : 0;
  return n;
}

// The table's keys in save order; the build fails unless every saved key has its own place.
constexpr auto kSaveOrder = [] {
  std::array<const Key*, SavedCount()> order{};
  for (const Key& k : kKeys) {
    if (k.saveAt == kNotSaved) continue;
    if (k.saveAt < 0 || static_cast<std::size_t>(k.saveAt) >= order.size() ||
        order[static_cast<std::size_t>(k.saveAt)] != nullptr)
      throw "save places must be 0..n-1, each once";
    order[static_cast<std::size_t>(k.saveAt)] = &k;
  }
  return order;
}();

// Each slot of the stored flag array is loaded by exactly one key.
static_assert([] {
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

bool Fits16(int value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

QString BoolText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

// Reads one key of the table into its place in `store`. A value that does not fit a 16-bit
// target gives the key's default instead: false then, true otherwise.
bool KeyLoad(const profile::IniDocument& doc, const Key& k, StrtMO& store) {
  const QString section = Str(k.section);
  const QString key = Str(k.key);
  const auto read16 = [&](std::int16_t& target) {
    const int value = IniIntValue(doc, section, key, k.intDefault);
    const bool fits = Fits16(value);
    target = static_cast<std::int16_t>(fits ? value : k.intDefault);
    return fits;
  };
  const auto text = [&] { return IniTextValue(doc, section, key, Str(k.textDefault)); };
  return std::visit(
      [&](auto&& f) -> bool {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, Flag>) {
          return read16(store.flags[f.slot]);
        } else if constexpr (std::is_same_v<F, Zero> || std::is_same_v<F, AsLoaded>) {
          return true;
        } else if constexpr (std::is_same_v<F, std::int16_t SettingsRecord::*>) {
          return read16(store.record.*f);
        } else if constexpr (std::is_same_v<F, std::int16_t KeptSettings::*>) {
          return read16(store.kept.*f);
        } else if constexpr (std::is_same_v<F, std::int32_t SettingsRecord::*>) {
          store.record.*f = IniIntValue(doc, section, key, k.intDefault);
          return true;
        } else if constexpr (std::is_same_v<F, bool SettingsRecord::*>) {
          store.record.*f = TextToBool(text());
          return true;
        } else if constexpr (std::is_same_v<F, QString SettingsRecord::*>) {
          store.record.*f = text();
          return true;
        } else {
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
  if (doc.Unreadable())
    profile::NoticeUnreadable(path, doc.ReadError());  // every key reads its default
  QStringList setBack;  // "[section] key" of each value that did not fit
  for (const Key& k : kKeys)
    if (!KeyLoad(doc, k, *this))
      setBack << QStringLiteral("[%1] %2").arg(Str(k.section), Str(k.key));
  if (!setBack.isEmpty())
    forms::MsgBox(QStringLiteral("INI:オーバーフローしました。次の設定は標準の値を使います。\r\n") +
                  path + QStringLiteral("\r\n") + setBack.join(QStringLiteral("\r\n")));
  if (!record.cdDrive.isEmpty() && CdDriveCheck(record.cdDrive) == 0) record.cdDrive.clear();
  if (record.isNT) record.notMci = true;
  record.volume = VolumeLimit(record.volume);
  FlagsApply();
}

void StrtMO::SettingsSave(const QList<SettingsEntry>& alsoWrite) {
  const QString path = profile::SettingsFilePath();
  profile::IniDocument doc = profile::IniDocument::Load(path);
  const QString system = QStringLiteral("QRVSYSTEM");
  doc.SetValue(system, QStringLiteral("QRVVER"), Str(kVersionStamp));
  // the two build stamps: the toolkit and the compiler the player was built with
  doc.SetValue(system, QStringLiteral("QRVBUILD"), QStringLiteral("Qt " QT_VERSION_STR));
  doc.SetValue(system, QStringLiteral("QRVBUILDSP"), QStringLiteral(__VERSION__).simplified());
  for (const Key* k : kSaveOrder) {
    const Field& from = std::holds_alternative<AsLoaded>(k->savedFrom) ? k->field : k->savedFrom;
    const QString value = std::visit(
        [&](auto&& f) -> QString {
          using F = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<F, Flag>) {
            return QString::number(flags[f.slot]);
          } else if constexpr (std::is_same_v<F, Zero> || std::is_same_v<F, AsLoaded>) {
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
            return QString::number(record.*f);
          }
        },
        from);
    doc.SetValue(Str(k->section), Str(k->savedKey != nullptr ? k->savedKey : k->key), value);
  }
  for (const SettingsEntry& e : alsoWrite) doc.SetValue(e.section, e.key, e.value);
  doc.Save(path);  // a failed write leaves the old file whole and is told once per run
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
    if (f == nullptr || f->slot != slot || f->live == nullptr) continue;
    std::int16_t& live = record.*(f->live);
    if (live == 0 || live == 1) live = static_cast<std::int16_t>(1 - live);
    flags[slot] = live;
    profile::IniWrite(QString::fromUtf16(k.section), QString::fromUtf16(k.key),
                      QString::number(flags[slot]));
    return;
  }
}

std::int16_t StrtMO::VolumeLimit(int percent) {
  return static_cast<std::int16_t>(std::clamp(percent, 0, 100));
}

std::int16_t StrtMO::CdDriveCheck(const QString& drive) { return sys::IsCdDrive(drive) ? 4 : 0; }

}  // namespace qrv::player
