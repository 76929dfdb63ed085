// Text drawing, file-name cutting and list titles.
#include "player/display/STRVIEW.h"

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/text/NulTrim.h"
#include "platform/text/PathText.h"
#include "player/mediainfo/MP3ID.h"
#include "player/mediainfo/TrackTags.h"

namespace qrv::STRVIEW {

void StrDraw(forms::PictureBox& box, QString& text, qint32 color, const TextRect& rect) {
  const QRgb rgb = forms::FromColorRef(color);
  box.ForeColorSet(rgb);
  if (text.endsWith(u'\n')) text.chop(1);
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;  // nothing is visible
  box.TextDraw(text, QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
               rgb);
}

QString FileNameGet(const QString& path) { return text::PathSplit(path).fileName; }

QString TitleGet(const QString& name, const QString& listed) {
  if (text::EndsWithNoCase(name, u"mid")) {
    MP3ID::MidiInfo info;
    MP3ID::MidiRead(name, info);
    if (!info.title.isEmpty()) return text::NulTrim(info.title);
  } else if (const QString title = MP3ID::TrackTitle(name); !title.isEmpty()) {
    return title;
  }
  return listed.isEmpty() ? name : listed;
}

}  // namespace qrv::STRVIEW
