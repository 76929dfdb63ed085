// The skin layout: what the skin (or the fixed defaults) decides about the player's look.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "player/skin/BuiltInLayout.h"

namespace qrv::player {

// A rectangle of a skin key, in pixels of the picture it lies on, in the skin's value order.
struct SkinRect {
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Skin button index: the ten buttons of the main window (see ButtonIndex).
inline constexpr int kSkinButtonCount = 10;
inline constexpr int kTransportButtonCount = 8;  // indexes 0..7 carry a symbol size

// Docking rule of a docked window.
enum DockRule : std::int16_t {
  kDockAutomatic = 0,  // any value other than 1, 2, 3
  kDockBelow = 1,
  kDockAbove = 2,
  kDockOffsets = 3,
};

// Picture state of a docked window look.
enum DockPictureState : std::int16_t {
  kDockNoSkin = 0,       // no skin was read
  kDockPlainLook = 99,   // a skin without a usable picture
  kDockSkinPicture = 1,  // a ".bmp" picture that exists
};

// The look of a docked window (index 0 the play-list window, 1 the lyrics window).
struct DockLook {
  QString picturePath;            // window picture, joined to the skin folder
  std::int16_t pictureState = 0;  // DockPictureState
  SkinRect textArea;              // text area inside the window's picture
  std::int32_t textColor = 0;     // first colour (COLORREF)
  std::int32_t secondColor = 0;   // second colour (COLORREF)
  std::int32_t displayStyle = 0;  // display style of the window's text
  std::int32_t fontSize = 0;      // points; 9 when the skin gives 0
  std::int16_t dockRule = 0;      // DockRule; other values mean automatic
  std::int32_t offsetTop = 0;     // pixels from the main window's top (rule 3, or automatic)
  std::int32_t offsetLeft = 0;    // pixels from the main window's left
};
inline constexpr int kDockPlayList = 0;
inline constexpr int kDockLyrics = 1;

// Zero at start; start-up's fixed defaults and the skin reader fill it; the skin reader is its
// only writer after start-up. Colours are COLORREF values.
struct SkinLayout {
  std::int32_t skinMode = 0;  // 0 built-in look, 2 skin file

  // Buttons by skin button index 0..7: the rectangle the control takes and the size of the
  // symbol drawn into it (the step and skip keys cross them, see the skin reader).
  std::array<SkinRect, kTransportButtonCount> buttonRects{};
  std::array<std::int16_t, kTransportButtonCount> symbolSizes{};
  SkinRect exitRect;    // "ExitButton": the close button
  SkinRect resizeRect;  // "ReSizeButton": the minimise button

  // Panel boxes.
  SkinRect titleRect;            // "JyouhouPnl": p2
  SkinRect seekRect;             // "SeekLabel": Pic (its height is not used)
  SkinRect timeRect;             // "TimeLabel": Ptime
  SkinRect trackCountRect;       // "ATrackLabel": PTRC2
  SkinRect trackNumberRect;      // "TrackLabel": PTRC1
  SkinRect frameRateRect;        // "SelectLabel": Pselect
  SkinRect totalTimeRect;        // "ASelectLabel": PAllselect
  std::int32_t analyzerTop = 0;  // "SpectramLabel": PM
  std::int32_t analyzerLeft = 0;

  std::int16_t seekMarkStyle = 0;  // 0 small marks, other values lines

  // Font sizes in points ("LabelFontSize1", "LabelFontSize2"); 0 leaves the fonts as they are.
  std::int32_t fontSizeTime = 0;
  std::int32_t fontSizeTrackNumber = 0;
  std::int32_t fontSizeTrackCount = 0;
  std::int32_t fontSizeFrameRate = 0;
  std::int32_t fontSizeTotalTime = 0;
  std::int32_t fontSizeTitle = 0;

  std::int32_t seekMarkAColor = 0;     // seek-bar A point
  std::int32_t seekMarkBColor = 0;     // seek-bar B point
  std::int32_t statusGlyphColor = 0;   // status glyph `jyou`
  std::int32_t seekPositionColor = 0;  // seek-bar position mark and played part
  std::int32_t menuCaptionColor = 0;   // caption `fiLE` of the menu button
  std::int32_t seekBaseLineColor = 0;  // base line of the seek bar `Pic`

  std::int32_t paintedButtons = 0;    // 1: the player paints the buttons
  std::int32_t symbolColor = 0;       // colour of the painted symbols
  std::int32_t buttonEffect = 0;      // drawing style 30..37, or 50 for picture buttons
  std::int32_t skinAnalyzerKind = 0;  // "Spectram"
  std::int16_t statusBlinkOff = 0;    // "Code" "PlayMode": non-zero, the glyph does not blink

  // Picture files of the buttons by skin button index ("CBT"), used as written.
  std::array<QString, kSkinButtonCount> userButtonIn;   // normal look
  std::array<QString, kSkinButtonCount> userButtonOut;  // while the pointer is over it

  std::array<DockLook, 2> dockLooks;  // kDockPlayList, kDockLyrics
};

}  // namespace qrv::player
