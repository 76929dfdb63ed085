// The common dialogs of the options window and the open paths: colour, font, open and save,
// with the colour and font the user chose last remembered for the next call.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "player/control/FileDialogs.h"

class QWidget;

namespace qrv::player {

class CDilogOS {
 public:
  // Asks for a colour starting at the given one; empty when cancelled.
  using ColorAsk = std::function<std::optional<QColor>(QWidget* owner, const QColor& initial)>;
  // Asks for a font starting at the given one; empty when cancelled.
  using FontAsk = std::function<std::optional<QFont>(QWidget* owner, const QFont& initial)>;

  // The Qt colour and font dialogs by default; tests hand their own answers.
  explicit CDilogOS(FileDialogService& files, ColorAsk colorAsk = {}, FontAsk fontAsk = {});

  // The chosen colour (COLORREF layout), or -1 when cancelled. Starts at the last pick
  // (black at first); the 16 custom colours are white.
  std::int32_t ColorPick(QWidget* owner);

  // The chosen font name (cut at its first NUL), or `name` unchanged when cancelled. Starts at
  // `name` with the last size, bold, italic, underline and strike-out; on OK the name, bold
  // (weight 700 or more) and size are remembered and `bold` is set.
  QString FontPick(QWidget* owner, QString& name, bool& bold);

  // The chosen path (cut at its first NUL), or empty when cancelled; the first filter selected.
  QString FileOpenPick(QWidget* owner, const QList<FileFilter>& filters, const QString& folder);
  QString FileSavePick(QWidget* owner, const QList<FileFilter>& filters, const QString& folder);

 private:
  QString FilePick(bool save, QWidget* owner, const QList<FileFilter>& filters,
                   const QString& folder);

  FileDialogService& files_;
  ColorAsk colorAsk_;
  FontAsk fontAsk_;
  QColor lastColor_{Qt::black};
  QFont lastFont_;  // size, bold, italic, underline and strike-out of the last OK
};

}  // namespace qrv::player
