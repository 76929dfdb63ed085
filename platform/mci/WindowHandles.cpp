// Window handles for command strings: registered widgets and the numbers that stand for them.
#include "platform/mci/WindowHandles.h"

namespace qrv::mci {

WindowHandles& WindowHandles::Instance() {
  static WindowHandles instance;
  return instance;
}

qint64 WindowHandles::Register(QWidget* widget) {
  if (widget == nullptr) return 0;
  std::lock_guard lock(mutex_);
  for (auto it = widgets_.begin(); it != widgets_.end();) {
    if (it.value().isNull()) {
      it = widgets_.erase(it);  // forget destroyed widgets
    } else if (it.value() == widget) {
      return it.key();
    } else {
      ++it;
    }
  }
  const qint64 handle = next_++;
  widgets_.insert(handle, widget);
  return handle;
}

void WindowHandles::Unregister(qint64 handle) {
  std::lock_guard lock(mutex_);
  widgets_.remove(handle);
}

QWidget* WindowHandles::Find(qint64 handle) const {
  std::lock_guard lock(mutex_);
  return widgets_.value(handle).data();
}

}  // namespace qrv::mci
