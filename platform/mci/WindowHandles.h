// Window handles for command strings: the player registers a widget and passes the number it gets
// as "parent <handle>"; the video device looks the widget up again.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <mutex>

namespace qrv::mci {

class WindowHandles {
 public:
  static WindowHandles& Instance();

  // The handle of `widget` (the same number each time for the same widget).
  qint64 Register(QWidget* widget);
  void Unregister(qint64 handle);
  // The widget for `handle`; null when unknown or already destroyed.
  QWidget* Find(qint64 handle) const;

 private:
  WindowHandles() = default;
  mutable std::mutex mutex_;
  QHash<qint64, QPointer<QWidget>> widgets_;
  qint64 next_ = 0x10000;  // handles start above small numbers that may be typed by mistake
};

}  // namespace qrv::mci
