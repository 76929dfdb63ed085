// Text services shared by every window: drawing a string into a picture box, the file name of
// a path, and the title under which a media file is listed.
#pragma once

#include <QString>

namespace qrv::forms {
class PictureBox;
}

namespace qrv::STRVIEW {

// A rectangle in pixels of a box; right and bottom are exclusive. Left may be negative or
// beyond right (the scrolling title relies on clipping).
struct TextRect {
  qint32 left = 0;
  qint32 top = 0;
  qint32 right = 0;
  qint32 bottom = 0;
};

// Draws `text` from the rectangle's top-left corner in `color` (COLORREF), one line per line
// break, clipped, over what the box shows. A final line feed is removed from the caller's
// text first. The box's fore colour becomes `color`; the caller refreshes the box.
void StrDraw(forms::PictureBox& box, QString& text, qint32 color, const TextRect& rect);

// The text after the last "/" of the path; the whole path when it has none.
QString FileNameGet(const QString& path);

// The ID3v1 title of an ".mp3" name or the song title of a ".mid" name, cut at its first NUL;
// when the file has none (and for other names) the title its list gave it (`listed`), else the
// name itself.
QString TitleGet(const QString& name, const QString& listed = {});

}  // namespace qrv::STRVIEW
