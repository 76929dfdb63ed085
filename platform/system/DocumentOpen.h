// Opening a document (the manual) with the desktop's opener, with word back when nothing opens it.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace qrv::sys {

// Opens `path` with the desktop's opener (xdg-open), without waiting for it. `failed` runs later
// on this thread when the opener is not installed, cannot start, or ends at once reporting that
// nothing could show the file (no browser): the caller then tells the user. A running opener
// belongs to `owner`.
void DocumentOpen(const QString& path, QObject& owner, std::function<void()> failed);

}  // namespace qrv::sys
