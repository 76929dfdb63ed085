// Reading a skin file (".qrk") into the skin layout, the docked window looks and the record.
#include "player/skin/SkinRead.h"

#include <QFileInfo>
#include <limits>

#include "platform/profile/QRVINIREJ.h"
#include "platform/text/PathText.h"
#include "player/skin/SkinLayout.h"
#include "player/skin/SkinNumber.h"

namespace qrv::player {
namespace {

using profile::IniIntRead;
using profile::IniTextRead;

// Every read of the skin reader goes to the skin file itself.
class SkinKeys {
 public:
  explicit SkinKeys(const QString& file) : file_(file) {}

  QString Text(const QString& section, const QString& key, const QString& def = {}) const {
    return IniTextRead(section, key, def, file_);
  }
  int Int(const QString& section, const QString& key, int def) const {
    return IniIntRead(section, key, def, file_);
  }
  // An integer key into a 16-bit entry; a value that does not fit is skipped.
  void Int16(const QString& section, const QString& key, int def, std::int16_t& target) const {
    const int value = Int(section, key, def);
    if (value >= std::numeric_limits<std::int16_t>::min() &&
        value <= std::numeric_limits<std::int16_t>::max())
      target = static_cast<std::int16_t>(value);
  }
  // A T/L/W/H list (with the symbol size S when `symbol` is given) into a rectangle.
  void Rect(const QString& section, const QString& key, SkinRect& r,
            std::int16_t* symbol = nullptr) const {
    ValueListParse(Text(section, key), symbol ? 5 : 4, &r.top, &r.left, &r.width, &r.height,
                   symbol);
  }
  void Rect(const QString& key, SkinRect& r, std::int16_t* symbol = nullptr) const {
    Rect(QStringLiteral("SKN"), key, r, symbol);
  }

 private:
  const QString& file_;
};

// Step 2: the button keys; the step and skip keys give their rectangle to one button and
// their symbol size to its partner.
void ButtonsRead(const SkinKeys& keys, SkinLayout& s) {
  struct ButtonKey {
    const char* key;
    int rectIndex;
    int symbolIndex;
  };
  static constexpr ButtonKey kKeys[] = {
      {"PlayButton", ButtonIndex(Control::playb), ButtonIndex(Control::playb)},
      {"StopButton", ButtonIndex(Control::stopb), ButtonIndex(Control::stopb)},
      {"PuseButton", ButtonIndex(Control::puse), ButtonIndex(Control::puse)},
      {"FFButton", ButtonIndex(Control::rrb), ButtonIndex(Control::ffb)},
      {"RRButton", ButtonIndex(Control::ffb), ButtonIndex(Control::rrb)},
      {"SkipFButton", ButtonIndex(Control::skipr), ButtonIndex(Control::skipf)},
      {"SkipRButton", ButtonIndex(Control::skipf), ButtonIndex(Control::skipr)},
      {"MenuButton", ButtonIndex(Control::Fmaniu), ButtonIndex(Control::Fmaniu)},
  };
  for (const ButtonKey& k : kKeys) {
    keys.Rect(k.key, s.buttonRects[static_cast<std::size_t>(k.rectIndex)],
              &s.symbolSizes[static_cast<std::size_t>(k.symbolIndex)]);
  }
}

// Steps 3 to 6: the other boxes, fonts, colours, button style and analyzer kind.
void FaceKeysRead(const SkinKeys& keys, SkinLayout& s) {
  keys.Rect("ExitButton", s.exitRect);
  keys.Rect("ReSizeButton", s.resizeRect);
  keys.Rect("JyouhouPnl", s.titleRect);
  keys.Rect("SeekLabel", s.seekRect);
  keys.Rect("TimeLabel", s.timeRect);
  keys.Rect("ATrackLabel", s.trackCountRect);
  keys.Rect("TrackLabel", s.trackNumberRect);
  keys.Rect("SelectLabel", s.frameRateRect);
  keys.Rect("ASelectLabel", s.totalTimeRect);
  ValueListParse(keys.Text("SKN", "SpectramLabel"), 2, &s.analyzerTop, &s.analyzerLeft);
  keys.Int16("SKN", "SeeKMode", 0, s.seekMarkStyle);

  std::int32_t ignored = 0;
  ValueListParse(keys.Text("SKN", "LabelFontSize1"), 4, &s.fontSizeTime, &s.fontSizeTrackNumber,
                 &s.fontSizeTrackCount, &s.fontSizeFrameRate);
  ValueListParse(keys.Text("SKN", "LabelFontSize2"), 3, &s.fontSizeTotalTime, &ignored,
                 &s.fontSizeTitle);
  ValueListParse(keys.Text("SKN", "LabelColor1"), 4, &s.seekMarkAColor, &s.seekMarkBColor,
                 &s.statusGlyphColor, &s.seekPositionColor);
  ValueListParse(keys.Text("SKN", "LabelColor2"), 4, &s.menuCaptionColor, &ignored, &ignored,
                 &s.seekBaseLineColor);
  ValueListParse(keys.Text("SKN", "StdButton"), 4, &s.paintedButtons, &s.symbolColor,
                 &s.buttonEffect, &ignored);
  s.buttonEffect += 30;
  if (const auto kind = SkinNumber32(keys.Text("SKN", "Spectram"))) s.skinAnalyzerKind = *kind;
}

// Step 7: the status blink switch and, when "LCOLOR" is present and not -1, the colour group.
void CodeRead(const SkinKeys& keys, SkinLayout& s, SettingsRecord& record) {
  if (const auto mode = SkinNumber16(keys.Text("Code", "PlayMode"))) s.statusBlinkOff = *mode;
  if (keys.Int("Code", "LCOLOR", -1) == -1) return;
  keys.Int16("Code", "HAL0", 0, record.rainbowAnalyzer);
  keys.Int16("Code", "HAL1", 0, record.rainbowInfo);
  record.textColor = keys.Int("Code", "LCOLOR", 0);
  record.infoColorEnd = keys.Int("Code", "RCOLOR", 0);
  record.analyzerColorStart = keys.Int("Code", "JCOLOR", 0);
  record.analyzerColorEnd = keys.Int("Code", "KCOLOR", 0);
}

// Steps 8 and 9: one docked window look from its keys in section "PLN".
struct DockKeys {
  const char* area;
  const char* colours;
  const char* image;
  const char* rule;
  const char* offsetTop;
  const char* offsetLeft;
};

void DockLookRead(const SkinKeys& keys, const DockKeys& k, const QString& folder, DockLook& d) {
  keys.Rect(QStringLiteral("PLN"), k.area, d.textArea);
  // the section is "PLN" for every key of a docked window
  const auto pln = [&](const char* key, const QString& def = {}) {
    return keys.Text("PLN", key, def);
  };
  ValueListParse(pln(k.colours), 4, &d.textColor, &d.secondColor, &d.displayStyle, &d.fontSize);
  if (d.fontSize == 0) d.fontSize = 9;
  if (const auto rule = SkinNumber16(pln(k.rule, QStringLiteral("0")))) d.dockRule = *rule;
  d.offsetTop = keys.Int("PLN", k.offsetTop, 0);
  d.offsetLeft = keys.Int("PLN", k.offsetLeft, 0);
  d.pictureState = kDockPlainLook;
  d.picturePath = folder + pln(k.image);
  if (QFileInfo(d.picturePath).isFile() && text::EndsWithNoCase(d.picturePath, u"bmp"))
    d.pictureState = kDockSkinPicture;
}

}  // namespace

QString SkinRead(const QString& skinFile, SkinLayout& skin, SettingsRecord& record) {
  const SkinKeys keys(skinFile);
  const QString folder = text::FolderOf(skinFile);
  const QString facePicture = folder + keys.Text("SKN", "ImageFile");
  ButtonsRead(keys, skin);
  FaceKeysRead(keys, skin);
  CodeRead(keys, skin, record);
  DockLookRead(
      keys,
      {"PlayList1", "PlayList2", "PlayListImage", "PlayListIti", "ListPointTop", "ListPointLeft"},
      folder, skin.dockLooks[kDockPlayList]);
  DockLookRead(keys, {"Kasi1", "Kasi2", "KasiImage", "KasiIti", "KashiPointTop", "KashiPointLeft"},
               folder, skin.dockLooks[kDockLyrics]);
  for (int n = 0; n < kSkinButtonCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    skin.userButtonIn[i] = keys.Text("CBT", QStringLiteral("UserButtonIn%1").arg(n));
    skin.userButtonOut[i] = keys.Text("CBT", QStringLiteral("UserButtonOut%1").arg(n));
  }
  return facePicture;
}

}  // namespace qrv::player
