// A one-line label that never widens its window: a text longer than the room it is given is
// shown shortened with "…", while text() keeps the whole of it.
#pragma once

#include <QLabel>

namespace qrv::player {

class ElidedLabel final : public QLabel {
  Q_OBJECT

 public:
  ElidedLabel(Qt::TextElideMode mode, QWidget* parent);

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::TextElideMode mode_;
};

}  // namespace qrv::player
