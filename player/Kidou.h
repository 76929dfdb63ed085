// The player's entry routine: the start-up sequence from the single-instance rule to placement.
#pragma once

#include <QStringList>

namespace qrv::player {

class PlayerContext;

namespace Kidou {

// Runs the start-up sequence with the process arguments (without the program name). True
// when the main window is up and the event loop should run; false when the program ends
// (second instance, or an error that was shown).
bool Main(PlayerContext& context, const QStringList& args);

// The skin version text a skin file must carry in "SKN" "VER".
inline constexpr const char16_t* kSkinVersion = u"RURezavaz[SkinFileVer2.0]";

}  // namespace Kidou
}  // namespace qrv::player
