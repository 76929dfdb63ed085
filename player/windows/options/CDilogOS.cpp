// Colour and font dialogs over Qt, file dialogs over the player's dialog service.
#include "player/windows/options/CDilogOS.h"

#include <QColorDialog>
#include <QFontDialog>

#include "platform/forms/ColorRef.h"

namespace qrv::player {
namespace {

// Keeps only the text before the first NUL character, and returns text without one whole; for
// example "Arial\0x" gives "Arial".
QString NulCut(const QString& text) { return text.section(QChar(u'\0'), 0, 0); }

// Every custom colour slot is reset to white before each dialog, so custom colours set in an
// earlier call are not kept. A cancelled dialog returns an invalid colour, which becomes an empty
// result.
std::optional<QColor> QtColorAsk(QWidget* owner, const QColor& initial) {
  for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::white);
  const QColor chosen = QColorDialog::getColor(initial, owner);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

std::optional<QFont> QtFontAsk(QWidget* owner, const QFont& initial) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, owner);
  if (!ok) return std::nullopt;
  return chosen;
}

}  // namespace

// An empty function object falls back to the Qt dialog, so a caller may replace only one of the
// two asks.
CDilogOS::CDilogOS(FileDialogService& files, ColorAsk colorAsk, FontAsk fontAsk)
    : files_(files),
      colorAsk_(colorAsk ? std::move(colorAsk) : ColorAsk(QtColorAsk)),
      fontAsk_(fontAsk ? std::move(fontAsk) : FontAsk(QtFontAsk)) {}

// On cancel, lastColor_ stays as it was; only an accepted colour becomes the next starting colour.
std::int32_t CDilogOS::ColorPick(QWidget* owner) {
  const std::optional<QColor> chosen = colorAsk_(owner, lastColor_);
  if (!chosen) return -1;
  lastColor_ = *chosen;
  return forms::ToColorRef(chosen->rgb());
}

QString CDilogOS::FontPick(QWidget* owner, QString& name, bool& bold) {
  // Copying lastFont_ carries the last size and styles over; only the family is replaced, and only
  // when `name` is non-empty.
  QFont initial = lastFont_;
  if (!name.isEmpty()) initial.setFamily(name);
  const std::optional<QFont> chosen = fontAsk_(owner, initial);
  if (!chosen) return name;
  name = NulCut(chosen->family());
  // Any weight at QFont::Bold or heavier counts as bold, so a semibold choice leaves `bold` false.
  bold = chosen->weight() >= QFont::Bold;
  lastFont_ = *chosen;
  return name;
}

QString CDilogOS::FilePick(bool save, QWidget* owner, const QList<FileFilter>& filters,
                           const QString& folder) {
  FileDialogRequest request;
  request.save = save;
  request.filters = filters;
  request.folder = folder;
  request.owner = owner;
  // Both open and save pass through here; the service's answer is cut at a NUL like the font name.
  return NulCut(files_.Show(request));
}

QString CDilogOS::FileOpenPick(QWidget* owner, const QList<FileFilter>& filters,
                               const QString& folder) {
  return FilePick(false, owner, filters, folder);
}

QString CDilogOS::FileSavePick(QWidget* owner, const QList<FileFilter>& filters,
                               const QString& folder) {
  return FilePick(true, owner, filters, folder);
}

}  // namespace qrv::player
