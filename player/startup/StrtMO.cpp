// Settings store: the key table of "QRVPlay.ini" in its load and save orders.
#include "player/startup/StrtMO.h"

#include <QtGlobal>
#include <limits>
#include <variant>

#include "platform/forms/MessageBox.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/profile/SettingsNotice.h"
#include "platform/system/CdDrive.h"

namespace qrv::player {
namespace {

using profile::IniIntRead;
using profile::IniTextRead;

struct Flag {
  int index;  // slot of the stored flag array
};
struct Zero {};  // written as "0" whatever is stored

// Where a key's value goes on load, or comes from on save.
using Field =
    std::variant<Flag, Zero, std::int16_t SettingsRecord::*, std::int32_t SettingsRecord::*,
                 QString SettingsRecord::*, bool SettingsRecord::*, std::int16_t KeptSettings::*,
                 QString KeptSettings::*>;

constexpr const char16_t* kMain = u"QRVMAIN";
constexpr const char16_t* kFont = u"Font";
constexpr const char16_t* kColor = u"Color";

struct LoadKey {
  const char16_t* section;
  const char16_t* key;
  int intDefault;               // integer keys
  const char16_t* textDefault;  // text and boolean keys
  Field field;
};

// The keys in the order the load reads them.
const LoadKey kLoadKeys[] = {
    {kMain, u"MIDIRUP", 0, nullptr, Flag{0}},
    {kMain, u"MIDISKIP", 0, nullptr, Flag{1}},
    {kMain, u"MIDIPRO", 0, nullptr, &SettingsRecord::midiTempoOn},
    {kMain, u"MP3LIMIT", 1, nullptr, Flag{2}},
    {kMain, u"MIDIxx", 0, nullptr, Flag{3}},
    {kMain, u"MP3RUP", 0, nullptr, Flag{4}},
    {kMain, u"MP3x1", 0, nullptr, Flag{5}},
    {kMain, u"MP3x2", 0, nullptr, Flag{6}},
    {kMain, u"MP3x3", 0, nullptr, &SettingsRecord::mp3Rate},
    {kMain, u"MP3x4", 0, nullptr, &SettingsRecord::mp3Channel},
    {kMain, u"WAVERUP", 0, nullptr, Flag{7}},
    {kMain, u"PRORUP", 0, nullptr, Flag{8}},
    {kMain, u"PRORUN", 0, nullptr, Flag{9}},
    {kMain, u"PROINT", 0, nullptr, Flag{10}},
    {kMain, u"CGSEEK", 1, nullptr, Flag{11}},
    {kMain, u"CGBITBLT", 0, nullptr, Flag{12}},
    {kMain, u"CGSKRL", 0, nullptr, Flag{13}},
    {kMain, u"CGGAMEN", 0, nullptr, Flag{14}},
    {kMain, u"CGKOTEI", 0, nullptr, Flag{15}},
    {kMain, u"CGTEMAE", 0, nullptr, Flag{16}},
    {kMain, u"CGLAST", 0, nullptr, &SettingsRecord::bottomMost},
    {kMain, u"CGxx", 0, nullptr, Flag{17}},
    {kMain, u"SP_SPEC", 32, nullptr, &SettingsRecord::analyzerPeriod},
    {kMain, u"CD-ROM", 0, u"", &SettingsRecord::cdDrive},
    {kMain, u"PROBAC", 0, nullptr, Flag{19}},
    {kMain, u"MP3KASI", 0, nullptr, Flag{18}},
    {kMain, u"ALLWMA", 0, nullptr, Flag{21}},
    {kMain, u"SPDLOW", 0, nullptr, Flag{22}},
    {kMain, u"WAVEWMA", 0, nullptr, Flag{23}},
    {kMain, u"LISTKASI", 0, nullptr, Flag{20}},
    {kMain, u"MOJIGR", 0, nullptr, &SettingsRecord::gradientText},
    {kFont, u"Name", 0, u"ＭＳ Ｐゴシック", &SettingsRecord::fontName},
    {kFont, u"Bool", 0, u"False", &SettingsRecord::fontBold},
    {kColor, u"HAL1", 0, nullptr, &SettingsRecord::rainbowAnalyzer},
    {kColor, u"HAL2", 0, nullptr, &SettingsRecord::rainbowInfo},
    {u"MCODE", u"RET", 0, nullptr, &KeptSettings::mcodeRet},
    {u"MCODE", u"TCH", 0, nullptr, &KeptSettings::mcodeTch},
    {kMain, u"SPECTRAM", 30, nullptr, &SettingsRecord::analyzerKind},
    {kColor, u"LCOLOR", 16757940, nullptr, &SettingsRecord::textColor},
    {kColor, u"RCOLOR", 16757940, nullptr, &SettingsRecord::infoColorEnd},
    {kColor, u"JCOLOR", 16711680, nullptr, &SettingsRecord::analyzerColorStart},
    {kColor, u"KCOLOR", 16777215, nullptr, &SettingsRecord::analyzerColorEnd},
    {u"Dir", u"Drive", 0, u"", &KeptSettings::dirDrive},
    {u"Dir", u"Dir", 0, u"", &KeptSettings::dirDir},
    {kMain, u"JMODE", 1, nullptr, &SettingsRecord::titleMode},
    {kMain, u"JSPD", 300, nullptr, &SettingsRecord::titleInterval},
    {u"Skin", u"File", 0, u"", &KeptSettings::skinFile},
    {u"KeyCode", u"KST", 0, nullptr, &KeptSettings::keyKst},
    {u"KeyCode", u"OPEN", 0, nullptr, &KeptSettings::keyOpen},
    {kMain, u"AVIANARAI", 0, nullptr, &SettingsRecord::aviFullScreen},
    {kMain, u"MPSEEK", 0, nullptr, &SettingsRecord::doubleSpeedSeek},
    {kMain, u"NOTMCI", 0, u"0", &SettingsRecord::notMci},
};

struct SaveKey {
  const char16_t* section;
  const char16_t* key;  // as written into a new line
  Field field;
};

// The keys in the order the save writes them (after the version stamps).
const SaveKey kSaveKeys[] = {
    {kMain, u"MIDIRUP", Flag{0}},
    {kMain, u"MIDISKIP", Flag{1}},
    {kMain, u"MIDIPRO", &SettingsRecord::midiTempoOn},
    {kMain, u"MP3LIMIT", Flag{2}},
    {kMain, u"MIDIxx", Flag{3}},
    {kMain, u"MP3RUP", Flag{4}},
    {kMain, u"MP3x1", Flag{5}},
    {kMain, u"MP3x2", Flag{6}},
    {kMain, u"MP3x3", &SettingsRecord::mp3Rate},
    {kMain, u"MP3x4", &SettingsRecord::mp3Channel},
    {kMain, u"WAVERUP", Flag{7}},
    {kMain, u"PRORUP", Flag{8}},
    {kMain, u"PRORUN", Flag{9}},
    {kMain, u"PROINT", Flag{10}},
    {kMain, u"CGSEEK", Flag{11}},
    {kMain, u"CGBITBLT", Flag{12}},
    {kMain, u"CGSKRL", Zero{}},
    {kMain, u"CGGAMEN", Flag{14}},
    {kMain, u"CGKOTEI", Flag{15}},
    {kMain, u"CGTEMAE", Flag{16}},
    {kMain, u"CGxx", Flag{17}},
    {kMain, u"SP_SPEC", &SettingsRecord::analyzerPeriod},
    {kMain, u"CD-ROM", &SettingsRecord::cdDrive},
    {kMain, u"PROBAC", Flag{19}},
    {kMain, u"MP3KASI", Flag{18}},
    {kMain, u"ALLWMA", Zero{}},
    {kMain, u"SPDLOW", Flag{22}},
    {kMain, u"WAVEWMA", Flag{23}},
    {kMain, u"LISTKASI", Flag{20}},
    {kMain, u"JMODE", &SettingsRecord::titleMode},
    {kMain, u"JSPD", &SettingsRecord::titleInterval},
    {kMain, u"MOJIGR", &SettingsRecord::gradientText},
    {kFont, u"NAME", &SettingsRecord::fontName},
    {kFont, u"Bool", &SettingsRecord::fontBold},
    {kColor, u"HAL1", &SettingsRecord::rainbowAnalyzer},
    {kColor, u"HAL2", &SettingsRecord::rainbowInfo},
    {kColor, u"LCOLOR", &SettingsRecord::textColor},
    {kColor, u"RCOLOR", &SettingsRecord::infoColorEnd},
    {kColor, u"JColor", &SettingsRecord::analyzerColorStart},
    {kColor, u"KColor", &SettingsRecord::analyzerColorEnd},
    {u"Dir", u"Drive", &KeptSettings::dirDrive},
    {u"Dir", u"Dir", &KeptSettings::dirDir},
    {u"KeyCode", u"KST", &KeptSettings::keyKst},
    {u"KeyCode", u"OPEN", &KeptSettings::keyOpen},
    {kMain, u"AVIANARAI", &SettingsRecord::aviFullScreen},
    {kMain, u"MPSEEK", &SettingsRecord::doubleSpeedSeek},
    {u"Skin", u"File", &SettingsRecord::skinFile},
};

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

}  // namespace

void StrtMO::SettingsLoad() {
  const QString path = profile::SettingsFilePath();
  if (const auto doc = profile::IniDocument::Load(path); doc.Unreadable())
    profile::NoticeUnreadable(path, doc.ReadError());  // every key reads its default
  for (const LoadKey& k : kLoadKeys) {
    const QString section = Str(k.section);
    const QString key = Str(k.key);
    // integer targets of 16 bits must hold the value; anything else stops the load here
    const auto read16 = [&](std::int16_t& target) {
      const int value = IniIntRead(section, key, k.intDefault);
      if (!Fits16(value)) return false;
      target = static_cast<std::int16_t>(value);
      return true;
    };
    const bool ok = std::visit(
        [&](auto&& f) -> bool {
          using F = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<F, Flag>) {
            return read16(flags[static_cast<std::size_t>(f.index)]);
          } else if constexpr (std::is_same_v<F, Zero>) {
            return true;
          } else if constexpr (std::is_same_v<F, std::int16_t SettingsRecord::*>) {
            return read16(record.*f);
          } else if constexpr (std::is_same_v<F, std::int16_t KeptSettings::*>) {
            return read16(kept.*f);
          } else if constexpr (std::is_same_v<F, std::int32_t SettingsRecord::*>) {
            record.*f = IniIntRead(section, key, k.intDefault);
            return true;
          } else if constexpr (std::is_same_v<F, bool SettingsRecord::*>) {
            record.*f = TextToBool(IniTextRead(section, key, Str(k.textDefault)));
            return true;
          } else if constexpr (std::is_same_v<F, QString SettingsRecord::*>) {
            record.*f = IniTextRead(section, key, Str(k.textDefault));
            return true;
          } else {
            kept.*f = IniTextRead(section, key, Str(k.textDefault));
            return true;
          }
        },
        k.field);
    if (!ok) {
      forms::MsgBox(QStringLiteral("INI:オーバーフローしました。"));
      return;
    }
  }
  if (!record.cdDrive.isEmpty() && CdDriveCheck(record.cdDrive) == 0) record.cdDrive.clear();
  if (record.isNT) record.notMci = true;
  FlagsApply();
}

void StrtMO::SettingsSave() {
  const QString path = profile::SettingsFilePath();
  profile::IniDocument doc = profile::IniDocument::Load(path);
  const QString system = QStringLiteral("QRVSYSTEM");
  doc.SetValue(system, QStringLiteral("QRVVER"), Str(kVersionStamp));
  // the two build stamps: the toolkit and the compiler the player was built with
  doc.SetValue(system, QStringLiteral("QRVBUILD"), QStringLiteral("Qt " QT_VERSION_STR));
  doc.SetValue(system, QStringLiteral("QRVBUILDSP"), QStringLiteral(__VERSION__).simplified());
  for (const SaveKey& k : kSaveKeys) {
    const QString value = std::visit(
        [&](auto&& f) -> QString {
          using F = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<F, Flag>) {
            return QString::number(flags[static_cast<std::size_t>(f.index)]);
          } else if constexpr (std::is_same_v<F, Zero>) {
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
        k.field);
    doc.SetValue(Str(k.section), Str(k.key), value);
  }
  doc.Save(path);  // a failed write leaves the old file whole and is told once per run
  kept.skinFile = record.skinFile;
  FlagsApply();
}

void StrtMO::FlagsApply() {
  record.repeatOn = flags[0];
  record.seekStep5 = flags[1];
  record.highSpeedMode = flags[2];
  record.autoPlay = flags[3];
  record.aviFullScreen = flags[4];
  record.doubleSpeedSeek = flags[5];
  record.frameRateShow = flags[6];
  record.introMode = flags[10];
  record.seekClickOn = flags[11];
  record.analyzerOff = flags[12];
  record.formFixed = flags[15];
  record.topMost = flags[16];
  record.skinOn = flags[17];
  record.skinFile = kept.skinFile;
  record.lyricsAuto = flags[18];
  record.dockFollow = flags[20];
  record.waveAsMp3 = flags[23];
}

std::int16_t StrtMO::CdDriveCheck(const QString& drive) { return sys::IsCdDrive(drive) ? 4 : 0; }

}  // namespace qrv::player
