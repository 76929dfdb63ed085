// Text drawing, file-name cutting and list titles.
#include "player/display/STRVIEW.h"

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/text/NulTrim.h"
#include "platform/text/PathText.h"
#include "player/mediainfo/MP3ID.h"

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
  if (text::EndsWithNoCase(name, u"mp3")) {
    MP3ID::Id3v1Tag tag;
    if (MP3ID::TagRead(name, tag) == 1 && tag.marker == u"TAG") return text::NulTrim(tag.title);
  } else if (text::EndsWithNoCase(name, u"mid")) {
    MP3ID::MidiInfo info;
    MP3ID::MidiRead(name, info);
    if (!info.title.isEmpty()) return text::NulTrim(info.title);
  }
  return listed.isEmpty() ? name : listed;
}

}  // namespace qrv::STRVIEW
