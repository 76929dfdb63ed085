// Applying a skin to the main window's panel: its face picture, every control's place, the
// button pictures and the analyzer box.
#pragma once

#include "player/startup/SettingsRecord.h"

namespace qrv::display {
class ANIMESYON;
}

namespace qrv::player {

struct SkinLayout;

// Loads the skin's face picture into the face picture box and places every control from the
// skin layout (the panel's boxes); the record's analyzer kind is replaced by the skin's for the
// run. A missing face picture shows "ファイルが見つかりません。"; a picture that cannot be
// loaded, a rectangle a control cannot take or a button picture that cannot be loaded shows
// "Skin情報が間違っています。". Either stops it there; false then.
bool SkinApply(const SkinLayout& skin, SettingsRecord& record, display::ANIMESYON& panel);

}  // namespace qrv::player
