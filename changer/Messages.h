// Every text the converter shows.
#pragma once

#include <QString>

namespace qrv::changer::Messages {

// The label's text is the count placed between a fixed prefix and suffix, so a count of 3 gives
// the prefix, "3", then the suffix.
inline QString Waiting(qint32 count) {
  return QStringLiteral("処理待ちファイル数：") + QString::number(count) + QStringLiteral("個");
}
inline QString Mp3Err() { return QStringLiteral("MP3Err"); }
inline QString EncoderMissing() {
  return QStringLiteral("WMA変換ライブラリを読み込めませんでした。");
}
inline QString NotConverted(const QString& file) {
  return QStringLiteral("「%1」を変換できませんでした。").arg(file);
}
// The file name fills %1. A CRLF separates the two sentences of the question.
inline QString Overwrite(const QString& file) {
  return QStringLiteral("「%1」は既にあります。\r\n上書きしますか？").arg(file);
}
inline QString NotWritten(const QString& file) {
  return QStringLiteral("「%1」を書き込めませんでした。").arg(file);
}

}  // namespace qrv::changer::Messages
