// Every text the tag editor shows in a message box.
#pragma once

#include <QString>

namespace qrv::tagsmith::Messages {

// StartFileOf returns this as the refusal when the arguments name an empty file; main shows it and
// ends with exit code 1.
inline QString NoFile() { return QStringLiteral("ファイルを選択しながら起動してください。"); }
// Refusal for a named file whose name does not end in ".mp3", compared in any case.
inline QString NotMp3() { return QStringLiteral("MP3ファイル以外は対応していません。"); }
inline QString Written() { return QStringLiteral("書き換えました。"); }
inline QString WriteFailed() {
  return QStringLiteral(
      "書き込み失敗に失敗しました\r\n"
      "ファイルがロックされているかファイルの属性が[読取専用]になっていないか確認してください。");
}
// `field` replaces %1; TagSave passes FieldLabel of the first field CP932 cannot encode.
inline QString Unmappable(const QString& field) {
  return QStringLiteral(
             "「%1」にタグに書き込めない文字が含まれています。\r\n"
             "その文字を別の文字に直してから、もう一度書き込んでください。")
      .arg(field);
}
// TagSave asks this with Yes and No buttons when the file's stamp differs from the one taken at
// read; only Yes goes on to write.
inline QString ChangedSinceRead() {
  return QStringLiteral(
      "このファイルは読み込んだ後に他のプログラムで変更されています。\r\n"
      "このまま書き込みますか？");
}

}  // namespace qrv::tagsmith::Messages
