// The ten skin buttons: face copies, drawn symbols or the skin's pictures, and the hover look.
#include "player/display/SkinButtons.h"

#include <QLabel>

#include "platform/forms/BitBlt.h"
#include "platform/forms/PictureBox.h"
#include "player/display/PanelPixels.h"
#include "player/display/TENSOU.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::display {
namespace {

using forms::PictureBox;

// The symbol of each button by skin button index.
constexpr std::array<Symbol, 10> kSymbols{
    Symbol::Play,        Symbol::Stop,     Symbol::Pause, Symbol::FastForward, Symbol::Rewind,
    Symbol::SkipForward, Symbol::SkipBack, Symbol::Menu,  Symbol::Close,       Symbol::Minimise};

// The close and minimise buttons always show an 8 x 8 piece of the face.
constexpr int kSmallButtonFace = 8;

}  // namespace

// Keeps references only, so the skin layout, the settings record and the TENSOU buffers must
// outlive it; the button boxes arrive later through BoxesSet.
SkinButtons::SkinButtons(const player::SkinLayout& skin, const player::SettingsRecord& settings,
                         const TENSOU& tensou)
    : skin_(skin), settings_(settings), tensou_(tensou) {}

// Copies the piece of the clean face image p2 that lies behind the button into its box. Buttons
// below kTransportButtonCount take their own skin rectangle at full size. Every other button takes
// an 8 x 8 piece: from the exit rectangle for Image8, from the resize rectangle otherwise.
void SkinButtons::FaceCopy(int index) {
  PictureBox* box = boxes_.Button(index);
  if (!box) return;
  const PictureBox& face = tensou_.p2;
  if (index < player::kTransportButtonCount) {
    const player::SkinRect& r = skin_.buttonRects[static_cast<std::size_t>(index)];
    forms::BitBlt(*box, 0, 0, r.width, r.height, face, r.left, r.top, forms::RasterOp::SrcCopy);
    return;
  }
  const player::SkinRect& r =
      index == player::ButtonIndex(player::Control::Image8) ? skin_.exitRect : skin_.resizeRect;
  forms::BitBlt(*box, 0, 0, kSmallButtonFace, kSmallButtonFace, face, r.left, r.top,
                forms::RasterOp::SrcCopy);
}

// Paints the symbol over whatever the box already holds, so FaceCopy must come first. Buttons at
// or past kTransportButtonCount pass size 0. Only the Fmaniu button hands over the fiLE label;
// every other passes null.
void SkinButtons::SymbolOf(int index, std::int32_t color) {
  PictureBox* box = boxes_.Button(index);
  if (!box) return;
  const std::int16_t size = index < player::kTransportButtonCount
                                ? skin_.symbolSizes[static_cast<std::size_t>(index)]
                                : std::int16_t{0};
  // kSymbols has ten entries, so index must stay within 0..9.
  SymbolPaint(kSymbols[static_cast<std::size_t>(index)],
              static_cast<std::int16_t>(skin_.buttonEffect), *box, color, size,
              index == player::ButtonIndex(player::Control::Fmaniu) ? boxes_.fiLE : nullptr);
}

// Copies the whole normal (CTB) or hover (CTBB) picture of this index at the box's own size. The
// picture stays 0 x 0 until the skin loads it.
void SkinButtons::ImageCopy(int index, bool hover) {
  PictureBox* box = boxes_.Button(index);
  if (!box) return;
  const PictureBox& picture = (hover ? tensou_.CTBB : tensou_.CTB)[static_cast<std::size_t>(index)];
  forms::BitBlt(*box, 0, 0, box->width(), box->height(), picture, 0, 0, forms::RasterOp::SrcCopy);
}

// Takes one of three paths. A skin whose face shows the buttons (paintedButtons not 1) gets the
// face behind each box. Image skins (effect 50) get their pictures. Every other skin gets the face
// piece plus a drawn symbol in symbolColor.
void SkinButtons::ButtonsPaint() {
  // With skinOn 1 the close and minimise boxes are cleared before any path repaints them.
  if (settings_.skinOn == 1) {
    for (player::Control control : {player::Control::Image8, player::Control::Image9}) {
      if (PictureBox* box = boxes_[control]) box->Cls();
    }
  }
  if (skin_.paintedButtons != 1) {
    // the face picture shows the buttons itself
    for (player::Control control : player::layout::kButtonControls) {
      PictureBox* box = boxes_[control];
      if (!box) continue;
      detail::FaceBehind(*box, tensou_.p2);
      box->Refresh();
    }
    if (boxes_.fiLE) boxes_.fiLE->hide();
    return;
  }
  if (skin_.buttonEffect == kEffectImages) {
    // Only the transport buttons are cleared, yet all ten then receive their normal picture.
    for (int index = 0; index < player::kTransportButtonCount; ++index) {
      if (PictureBox* box = boxes_.Button(index)) box->Cls();
    }
    for (int index = 0; index < player::kSkinButtonCount; ++index) {
      ImageCopy(index, false);
      if (PictureBox* box = boxes_.Button(index)) box->Refresh();
    }
    if (boxes_.fiLE) boxes_.fiLE->hide();
    return;
  }
  // drawn symbols: transport and menu buttons, then minimise, and close last
  constexpr int kMinimise = player::ButtonIndex(player::Control::Image9);
  constexpr int kClose = player::ButtonIndex(player::Control::Image8);
  // Runs buttons 0 to 7 first, then minimise, so the close button is always painted last.
  constexpr std::array<int, 10> kOrder{0, 1, 2, 3, 4, 5, 6, 7, kMinimise, kClose};
  for (int index : kOrder) {
    FaceCopy(index);
    SymbolOf(index, skin_.symbolColor);
    if (PictureBox* box = boxes_.Button(index)) box->Refresh();
  }
}

void SkinButtons::ButtonHover(std::int16_t index) {
  const std::int32_t effect = skin_.buttonEffect;
  // Face-painted skins have no hover look at all.
  if (skin_.paintedButtons != 1) return;
  // the tinting styles and the outline have no hover look
  if (effect == 30 || effect == 31 || (effect >= 34 && effect <= 37)) return;
  // Index 10 is the "leave" signal: ButtonsPaint restores all ten buttons.
  if (index == 10) {
    ButtonsPaint();
    return;
  }
  // Guards the ten-entry arrays and the box lookup against any other index.
  if (index < 0 || index >= player::kSkinButtonCount) return;
  PictureBox* box = boxes_.Button(index);
  if (!box) return;
  // Effects 32 and 33 repaint the face and the symbol in variant 5 of symbolColor. Any effect not
  // listed here (for example 38) leaves the box untouched.
  if (effect == kEffectImages) {
    box->Cls();
    ImageCopy(index, true);
    box->Refresh();
  } else if (effect == kEffectSolidDark || effect == kEffectSolidLight) {
    FaceCopy(index);
    SymbolOf(index, ColorVary(skin_.symbolColor, 5));
    box->Refresh();
  }
}

}  // namespace qrv::display
