// Picks an item of the pop-up menu a call opens, with the keyboard.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

namespace qrv::test {

// Runs `show` and, when it opens a pop-up menu, picks item `item` (from 0; -1 closes the menu)
// with the keyboard. The texts of the menu shown, or nullopt when no menu was shown.
inline std::optional<QStringList> PickDuring(int item, const std::function<void()>& show) {
  std::optional<QStringList> texts;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    timer.stop();
    texts.emplace();
    for (const QAction* action : menu->actions()) texts->append(action->text());
    if (item >= 0) menu->setActiveAction(menu->actions().at(item));
    QKeyEvent key(QEvent::KeyPress, item >= 0 ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &key);
  });
  timer.start();
  show();
  return texts;
}

}  // namespace qrv::test
