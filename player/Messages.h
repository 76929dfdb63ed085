// Every text the player shows in a message box, a notice or a status line, the default panel
// font and the name of the badge data file.
#pragma once

#include <QString>

namespace qrv::player::Messages {

// The font of the panel texts when none is chosen.
inline constexpr const char16_t* kDefaultFontName = u"ＭＳ Ｐゴシック";
// The badge pictures, in the program folder.
inline constexpr const char* kBadgeFile = "qrvp152.dat";

// ---- Start-up and settings ----

inline QString AlreadyRunning() { return QStringLiteral("既に起動されています"); }
inline QString LibraryNotLoaded() { return QStringLiteral("DLLの読み込みに失敗しました。"); }
// The heading line, then `path`, then `keys`, with each part on its own CRLF-separated line. The
// heading says these settings fall back to their default values.
inline QString SettingsOverflow(const QString& path, const QString& keys) {
  return QStringLiteral("INI:オーバーフローしました。次の設定は標準の値を使います。\r\n") + path +
         QStringLiteral("\r\n") + keys;
}
// Shown when a picture could not be read.
inline QString FaceNotLoaded() { return QStringLiteral("画像を読み込めませんでした。"); }

// ---- The menu's commands ----

inline QString MixerMissing() {
  // Names the packages that provide a volume mixer. It also says the player's volume changes with
  // the mouse wheel over the window or the up and down keys.
  return QStringLiteral(
      "音量ミキサーが見つかりませんでした。\r\n"
      "次のいずれかのパッケージを入れると、ここから開けるようになります。\r\n"
      "pavucontrol、pavucontrol-qt、gnome-control-center、alsa-utils と xterm\r\n"
      "このプレーヤーの音量は、ウインドウの上でマウスホイールを回すか、↑↓キーで変えられます。");
}
// The manual's path goes on the line under the heading.
inline QString ManualMissing(const QString& manual) {
  return QStringLiteral("マニュアルが見つかりませんでした。") + QStringLiteral("\r\n") + manual;
}
// No browser was found. The last line gives the manual's path for the user to open by hand.
inline QString NoBrowser(const QString& manual) {
  return QStringLiteral("マニュアルを表示できるブラウザが見つかりませんでした。") +
         QStringLiteral("\r\n") + QStringLiteral("次のファイルをブラウザで開いてください。") +
         QStringLiteral("\r\n") + manual;
}
// Three CRLF-separated lines: the helper library's version, the MP3 library's version and an
// author line.
inline QString VersionText(const QString& helperVersion, const QString& mp3Version) {
  return QStringLiteral("ZAVIVUVer : ") + helperVersion + QStringLiteral("\r\n") +
         QStringLiteral("VBMP3DLLVer : ") + mp3Version + QStringLiteral("\r\n") +
         QStringLiteral("作者 : qrvplay 開発チーム");
}
// A fixed program label followed by the word for "information".
inline QString VersionTitle() {
  return QStringLiteral("RUREzavazLiteVer1.64") + QStringLiteral("情報");
}
// VolumeNotice(75) gives "音量 75%". The trailing % is not a placeholder, so arg leaves it as it is.
inline QString VolumeNotice(int percent) { return QStringLiteral("音量 %1%").arg(percent); }

// ---- Opening and playing ----

inline QString NotPlayableHeading() {
  return QStringLiteral("次のファイルは再生できない種類のため、開けませんでした。");
}
// MoreFiles(3) gives "ほか 3 個のファイル", meaning "3 more files".
inline QString MoreFiles(qsizetype count) {
  return QStringLiteral("ほか %1 個のファイル").arg(count);
}
// The skin file's path goes on the line under the question.
inline QString SkinUseQuestion(const QString& skin) {
  return QStringLiteral("このSkinファイルを使用しますか？") + QStringLiteral("\r\n") + skin;
}
inline QString SkinChosen() {
  return QStringLiteral("Skinファイルを次回起動時に使用できるように設定しました。");
}
// A two-line question: a play list is already set, so may the new files be added to it?
inline QString ListAddQuestion() {
  return QStringLiteral("すでに再生リストがセットされています") + QStringLiteral("\r\n") +
         QStringLiteral("再生リストに追加してもかまいませんか？");
}
inline QString NoDriveChosen() { return QStringLiteral("使用するドライブが選択されていません。"); }
// Covers both an empty drive and a CD held by another application.
inline QString NoCd() {
  return QStringLiteral("CDがセットされていない又は他のアプリケーションがCDを使用しています。");
}
inline QString TrayOpens() { return QStringLiteral("OKボタンを押すとＣＤトレイが開きます。"); }
// Asks for a music CD; OK closes the tray.
inline QString TrayCloses() {
  return QStringLiteral("音楽CDをセットしてください。") + QStringLiteral("\r\n") +
         QStringLiteral("OKボタンを押すとＣＤトレイが閉じます。");
}
inline QString NotPlayableHere() { return QStringLiteral("この環境では再生できません。"); }
// In brackets, as a placeholder label rather than a sentence.
inline QString NoFileChosen() { return QStringLiteral("[ファイルが選択されていません]"); }
inline QString LyricsQuestion() {
  return QStringLiteral("再生ファイルと同じテキストファイルがあります。") + QStringLiteral("\r\n") +
         QStringLiteral("歌詞ファイルとして読み込みますか？");
}

// ---- Engines ----

inline QString Mp3Err() { return QStringLiteral("MP3Err"); }
// Only the bare word "error".
inline QString DecodeOptionRefused() { return QStringLiteral("error"); }
inline QString FileDamaged() { return QStringLiteral("ファイルに異常があります。"); }
inline QString CdError() { return QStringLiteral("エラーが発生しました。"); }
inline QString CdLengthUnreadable() {
  return QStringLiteral("トラックの長さを読み取れませんでした。");
}
inline QString UnexpectedError() { return QStringLiteral("予期せぬエラーが発生しました。"); }

// ---- Media information ----

inline QString NotMidi() { return QStringLiteral("Midiファイルではありません。"); }
inline QString BadTrack() { return QStringLiteral("トラック情報が不正です。"); }

// ---- Skin and badges ----

inline QString SkinWrong() { return QStringLiteral("Skin情報が間違っています。"); }
inline QString FileMissing() { return QStringLiteral("ファイルが見つかりません。"); }
// The overload adds the path on a second line under the same text as FileMissing().
inline QString FileMissing(const QString& path) {
  return FileMissing() + QStringLiteral("\r\n") + path;
}
inline QString FileUnreadable(const QString& path) {
  return QStringLiteral("ファイルにアクセスできません。\r\n") + path;
}

// ---- Options window ----

inline QString NotACdImage() { return QStringLiteral("CDイメージとして開けませんでした。"); }

// ---- Tools and SSTP ----

inline QString SstpNotSupported() { return QStringLiteral("DLLが対応していません。"); }
inline QString ToolMissing() { return QStringLiteral("実行ファイルが見つかりません。"); }
inline QString NotForTool() { return QStringLiteral("対応ファイルではありません。"); }
inline QString ToolNotStarted() { return QStringLiteral("ツールを起動できませんでした。"); }

// ---- Play lists and the file search ----

inline QString ManyFilesQuestion() {
  return QStringLiteral(
             "該当するファイル数が非常に多いため検索結果ファイルを作成するには時間がかかります") +
         QStringLiteral("\r\n") + QStringLiteral("再生リストファイルを作成しますか。");
}
// The names that cannot be encoded, then the .m3u8 path, each after a CRLF. The question offers
// UTF-8 .m3u8 because Shift_JIS cannot hold those names.
inline QString NotCp932Question(const QString& unencodable, const QString& m3u8) {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral("次のファイル名は.qrv/.m3u形式（Shift_JIS）では保存できません。") + crlf +
         unencodable + crlf + QStringLiteral("代わりにUTF-8の.m3u8形式で保存しますか？") + crlf +
         m3u8;
}
// It has no placeholder and begins with a counter word, so a count must be put in front of it.
inline QString KindCount() { return QStringLiteral("個のファイルがあります。"); }
// The chained arg calls fill %1 and then %2: SearchProgress(12, 340) gives "12 個のフォルダ、340 個のファイル".
inline QString SearchProgress(int folders, int files) {
  return QStringLiteral("%1 個のフォルダ、%2 個のファイル").arg(folders).arg(files);
}
inline QString SearchCancelled() { return QStringLiteral("検索を中止しました。"); }
inline QString SearchFound(qsizetype count) {
  return QStringLiteral("%1 個のファイルが見つかりました。").arg(count);
}
inline QString SearchNotKept() {
  return QStringLiteral("検索結果ファイルを作成できませんでした。");
}

// ---- Desktop ----

inline QString NotAFileAddress() {
  // Shown for a dropped address whose scheme is not file:.
  return QStringLiteral("file: のアドレスでないため、開けませんでした。");
}

// ---- Sound formats played by the media player control ----

inline QString NotDecodable(const QString& path) {
  // The message says the format is unsupported or the file is damaged; the path follows on its own
  // line.
  return QStringLiteral(
             "次のファイルを再生できませんでした。対応していない形式か、ファイルが壊れています。") +
         QStringLiteral("\r\n") + path;
}

}  // namespace qrv::player::Messages
