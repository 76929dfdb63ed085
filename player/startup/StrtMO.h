// The settings store: loads and saves "QRVPlay.ini" and keeps the settings record in step.
#pragma once

#include <QPoint>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "player/startup/SettingsRecord.h"

namespace qrv::display {
class ANIMESYON;
}

namespace qrv::player {

struct SkinLayout;

// Colours and font the options window hands over on confirm.
struct OptionLook {
  std::int32_t analyzerColorStart = 0;  // the two analyzer colour swatches
  std::int32_t analyzerColorEnd = 0;
  std::int32_t textColor = 0;  // the two information colour swatches
  std::int32_t infoColorEnd = 0;
  QString fontName;  // the font name box; empty means the default font
  bool fontBold = false;
};

// Owner of the settings record and the stored flag array for the whole run.
class StrtMO {
 public:
  SettingsRecord record;
  StoredFlags flags{};
  KeptSettings kept;

  // Reads every key of the settings file into the flags, the record and the kept values, then
  // applies the flags. A value that does not fit its 16-bit field stops the load at that key
  // with the message "INI:" and the error's description; the flags are then not applied. A
  // file that exists but cannot be read is told first (it keeps every setting at its default
  // and is never written during the run).
  void SettingsLoad();

  // Writes the version stamp and every saved key in one replace of the file, then applies the
  // flags. Keys it does not write keep their lines byte for byte.
  void SettingsSave();

  // Copies the stored flags into the record.
  void FlagsApply();

  // ---- Single keys written at once (StrtMOWrites.cpp) ----

  // A skin file chosen for the next start: "CGxx" 1 and "Skin" "File" written now, and the
  // flag, kept and live values changed so that a later full save keeps the choice.
  void SkinFileChoose(const QString& file);
  // The analyzer style into the record and "SPECTRAM".
  void AnalyzerKindWrite(std::int16_t kind);
  // The main window's top-left corner with the screen width it was taken on ("VGA").
  static void WindowPlaceWrite(int screenWidth, const QPoint& topLeft);
  // The stored top-left corner when it was taken on a screen `screenWidth` pixels wide.
  static std::optional<QPoint> WindowPlaceRead(int screenWidth);

  // 4 when `drive` (a device path or a CUE sheet) is a CD-ROM drive, else 0.
  static std::int16_t CdDriveCheck(const QString& drive);

  // ---- Skin files (player/skin/SkinRead.cpp, SkinValueList.cpp) ----

  // Reads the whole skin file into the skin layout (with its docked window looks and button
  // pictures) and, from section "Code", the colours of the record. Returns the face picture
  // path. Never fails: a key that cannot be read or converted is skipped.
  QString SkinRead(const QString& skinFile, SkinLayout& skin);

  // Fills up to `count` (2..5) targets in order from a value list such as "10/20/30/40"; a
  // field that is not a number, and a missing one, leaves its target unchanged. Null targets
  // are skipped.
  static void ValueListParse(QStringView value, int count, std::int32_t* first,
                             std::int32_t* second, std::int32_t* third = nullptr,
                             std::int32_t* fourth = nullptr, std::int16_t* fifth = nullptr);

  // Loads the skin's face picture into the main window's face picture box and places every
  // control from the skin layout (the panel's boxes); the analyzer kind of the record is
  // replaced by the skin's for the run. A missing face picture shows
  // "ファイルが見つかりません。"; a picture that cannot be loaded, a rectangle a control cannot
  // take or a button picture that cannot be loaded shows "Skin情報が間違っています。". Either
  // stops it there; false then. (player/skin/SkinApply.cpp)
  bool SkinApply(const SkinLayout& skin, display::ANIMESYON& panel);

  // ---- The panel look (player/skin/PanelLook.cpp) ----

  // Builds both colour tables from the colour settings: rainbow or two-colour gradient.
  void ColorTablesInit(display::ANIMESYON& panel);
  // Gives the panel's text boxes and buffers the panel font (with the skin's font sizes when
  // it has them), then fits them.
  void FontApply(const SkinLayout& skin, display::ANIMESYON& panel);
  // Sizes the text buffers to sample texts in their fonts, the time and counter boxes to their
  // buffers, and resets the panel.
  void PanelFit(display::ANIMESYON& panel);
  // Takes colours and font from the options window, rebuilds the tables and applies the font.
  // Nothing is written to the settings file.
  void OptionLookTake(const OptionLook& look, const SkinLayout& skin, display::ANIMESYON& panel);

  // The font every panel text starts with before the skin's sizes (points).
  static constexpr int kPanelFontPoints = 9;
};

// The version stamp written to "QRVSYSTEM" "QRVVER".
inline constexpr const char16_t* kVersionStamp = u"RUREzavazLiteVer1.64";

}  // namespace qrv::player
