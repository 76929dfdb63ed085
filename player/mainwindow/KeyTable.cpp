// The main window's key table.
#include "player/mainwindow/KeyTable.h"

namespace qrv::player {
namespace {

// One key with the exact set of modifiers that must be held for its command.
struct KeyRow {
  int key;
  Qt::KeyboardModifiers held;
  KeyCommand command;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Rows are searched in order and the first match wins. A key is listed once per set of modifiers.
const KeyRow kKeys[] = {
    {Qt::Key_Space, kNone, KeyCommand::PlayPause},
    {Qt::Key_Left, kNone, KeyCommand::SeekBack},
    {Qt::Key_Right, kNone, KeyCommand::SeekForward},
    {Qt::Key_Up, kNone, KeyCommand::VolumeUp},
    {Qt::Key_Down, kNone, KeyCommand::VolumeDown},
    {Qt::Key_Z, kNone, KeyCommand::Previous},
    {Qt::Key_X, kNone, KeyCommand::Play},
    {Qt::Key_C, kNone, KeyCommand::Pause},
    {Qt::Key_V, kNone, KeyCommand::Stop},
    {Qt::Key_B, kNone, KeyCommand::Next},
    {Qt::Key_O, Qt::ControlModifier, KeyCommand::Open},
    {Qt::Key_L, Qt::ControlModifier, KeyCommand::PlayList},
    {Qt::Key_F1, kNone, KeyCommand::Manual},
};

}  // namespace

std::optional<KeyCommand> KeyCommandOf(int key, Qt::KeyboardModifiers held) {
  // The keypad flag is dropped, so keypad keys match their main-keyboard rows. Every other
  // modifier must match exactly, so Shift+Space gives no command.
  held &= ~Qt::KeypadModifier;
  for (const KeyRow& row : kKeys)
    if (row.key == key && row.held == held) return row.command;
  return std::nullopt;
}

}  // namespace qrv::player
