// The main window's keys and what each one does.
#pragma once

#include <Qt>
#include <optional>

namespace qrv::player {

enum class KeyCommand {
  PlayPause,    // Space: pause or go on, or play when stopped
  SeekBack,     // Left: 5 seconds back
  SeekForward,  // Right: 5 seconds forward
  VolumeUp,     // Up
  VolumeDown,   // Down
  Previous,     // Z
  Play,         // X: play, or go on when paused
  Pause,        // C: pause or go on
  Stop,         // V
  Next,         // B
  Open,         // Ctrl+O: the menu's "開く"
  PlayList,     // Ctrl+L: the menu's "再生リスト"
  Manual,       // F1: the menu's "マニュアル"
};

// Seconds a Left or Right key moves.
inline constexpr int kKeySeekSeconds = 5;

// The command of `key` pressed with `held` (the keypad state does not count); nothing for a key
// of no command or with other modifiers held.
std::optional<KeyCommand> KeyCommandOf(int key, Qt::KeyboardModifiers held);

}  // namespace qrv::player
