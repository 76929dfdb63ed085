// Text drawing, file-name cutting and list titles.
#include "player/display/STRVIEW.h"

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/text/NulTrim.h"
#include "platform/text/PathText.h"
#include "player/mediainfo/MP3ID.h"
#include "player/mediainfo/TrackTags.h"
#include "player/playlist/MediaKind.h"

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

namespace {

// A media file's own title: a MIDI file's track name, else its tags; none for other names.
QString OwnTitle(const QString& name) {
  if (text::EndsWithNoCase(name, u"mid")) {
    MP3ID::MidiInfo info;
    MP3ID::MidiRead(name, info);
    return text::NulTrim(info.title);
  }
  const playlist::Ending* ending = playlist::EndingOf(name);
  if (!ending || ending->kind == playlist::EndingKind::ListFile) return {};
  return MP3ID::TrackTitle(name);
}

}  // namespace

QString TitleGet(const QString& name, const QString& listed) {
  if (const QString title = OwnTitle(name); !title.isEmpty()) return title;
  return listed.isEmpty() ? name : listed;
}

}  // namespace qrv::STRVIEW
