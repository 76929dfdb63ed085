// The panel look: colour tables from the colour settings, the panel font with the skin's sizes,
// and fitting the panel's boxes to their texts.
#pragma once

#include <QString>
#include <cstdint>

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

// The font every panel text starts with before the skin's sizes (points).
inline constexpr int kPanelFontPoints = 9;

// Builds both colour tables from the colour settings: rainbow or two-colour gradient.
void ColorTablesInit(const SettingsRecord& record, display::ANIMESYON& panel);

// Gives the panel's text boxes and buffers the panel font (with the skin's font sizes when it
// has them), then fits them.
void FontApply(const SettingsRecord& record, const SkinLayout& skin, display::ANIMESYON& panel);

// Sizes the text buffers to sample texts in their fonts, the time and counter boxes to their
// buffers, and resets the panel.
void PanelFit(display::ANIMESYON& panel);

// Takes colours and font from the options window into the record, rebuilds the tables and
// applies the font. Nothing is written to the settings file.
void OptionLookTake(const OptionLook& look, SettingsRecord& record, const SkinLayout& skin,
                    display::ANIMESYON& panel);

}  // namespace qrv::player
