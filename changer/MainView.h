// The converter's small borderless window: the files, a progress bar, the waiting count and
// "Cancel"; its 50 ms timer polls the running conversion.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "changer/Conversion.h"

namespace qrv::changer {

// What the window shows for one file.
struct ViewFile {
  QString current;
  QString output;
  qint32 waiting = 0;
  qint32 total = 0;
};

class MainView final : public QWidget {
  Q_OBJECT

 public:
  MainView(Conversion& conversion, const ViewFile& file, QWidget* parent = nullptr);

  const QLabel& CountLabel() const { return lblCount_; }
  QPushButton& CancelButton() { return cmdCancel_; }

 signals:
  // The conversion ended, or the user cancelled it; the window closes.
  void Ended(Conversion::Outcome outcome);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SECTime_Timer();
  void cmdCancel_Click();
  void Unload(Conversion::Outcome outcome);

  Conversion& conversion_;
  qint32 total_;
  int shSetWidth_ = 0;
  QLabel lblFileName_;
  QLabel lblOutFile_;
  QPushButton cmdCancel_;
  QLabel lblCount_;
  QTimer SECTime_;
};

}  // namespace qrv::changer
