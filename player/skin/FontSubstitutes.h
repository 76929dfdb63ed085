// Font names of the player's settings and skins mapped to the Japanese fonts installed here.
#pragma once

namespace qrv::player {

// "ＭＳ Ｐゴシック" renders with IPAPGothic and "ＭＳ ゴシック" with IPAGothic (also under
// their Latin names). Safe to call more than once.
void FontSubstitutesInstall();

}  // namespace qrv::player
