// The options window's frame for the desktop session: the native Wayland client, how a
// fractional screen scale is rounded for the skinned faces, and the doubled face. The choices
// take effect at the next start, since the window system and the scale are fixed once the
// windows exist.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "player/startup/StrtMO.h"
#include "player/windows/options/option13.h"

namespace qrv::player {
namespace {

QString OneOrZero(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

QGroupBox* option13::BuildDesktop() {
  auto* frame = new QGroupBox(QStringLiteral("画面（次回起動から有効）"), this);
  frame->setObjectName(QStringLiteral("DesktopFrame"));
  auto* box = new QVBoxLayout(frame);
  chkWayland_ = new QCheckBox(QStringLiteral("Waylandで直接表示する"), frame);
  chkWayland_->setObjectName(QStringLiteral("chkWayland"));
  chkWayland_->setToolTip(QStringLiteral(
      "Waylandのデスクトップでは通常XWayland経由で表示します。直接表示すると、ウィンドウの形と"
      "位置はデスクトップが決め、プレイリストと歌詞のウィンドウは起動時に一度だけ並べます。"));
  auto* scaleRow = new QHBoxLayout;
  cbScale_ = new QComboBox(frame);
  cbScale_->setObjectName(QStringLiteral("cbScale"));
  // in the order of the rounding's stored values
  cbScale_->addItems({QStringLiteral("近い整数倍"), QStringLiteral("小さい整数倍"),
                      QStringLiteral("大きい整数倍")});
  cbScale_->setToolTip(
      QStringLiteral("画面の拡大率が1.5倍などのとき、スキンの絵を何倍で表示するかを選びます。"));
  scaleRow->addWidget(new QLabel(QStringLiteral("スキンの拡大"), frame));
  scaleRow->addWidget(cbScale_, 1);
  chkDouble_ = new QCheckBox(QStringLiteral("2倍表示"), frame);
  chkDouble_->setObjectName(QStringLiteral("chkDouble"));
  chkDouble_->setToolTip(QStringLiteral("拡大率1倍の画面でもスキンを2倍の大きさで表示します。"));
  box->addWidget(chkWayland_);
  box->addLayout(scaleRow);
  box->addWidget(chkDouble_);
  return frame;
}

void option13::DesktopFill() {
  chkWayland_->setChecked(StrtMO::KeyIntRead(ini::Desktop_Wayland) == 1);
  const int rounding = StrtMO::KeyIntRead(ini::Desktop_Scale);
  cbScale_->setCurrentIndex(rounding >= 0 && rounding < cbScale_->count() ? rounding : 0);
  chkDouble_->setChecked(StrtMO::KeyIntRead(ini::Desktop_Double) == 1);
}

QList<SettingsEntry> option13::DesktopEntries() const {
  return {StrtMO::KeyEntry(ini::Desktop_Wayland, OneOrZero(chkWayland_->isChecked())),
          StrtMO::KeyEntry(ini::Desktop_Scale, QString::number(cbScale_->currentIndex())),
          StrtMO::KeyEntry(ini::Desktop_Double, OneOrZero(chkDouble_->isChecked()))};
}

}  // namespace qrv::player
