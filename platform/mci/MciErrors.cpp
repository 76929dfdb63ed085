// Result codes of the command-string device layer and their Japanese texts.
#include "platform/mci/MciErrors.h"

#include <array>
#include <utility>

namespace qrv::mci {
namespace {

// Each code is paired with its text as UTF-8 bytes, which ErrorText decodes with QString::fromUtf8
// when it looks the code up.
struct ErrorEntry {
  int code;
  const char* text;  // UTF-8
};

// FindText scans this table in order and returns the first entry whose code matches. kOk has an
// entry here, so IsKnownError(kOk) is true and a successful result has its own text. A code that
// is not in the table has no text of its own and falls through to the general text in ErrorText.
constexpr std::array kErrorTexts = {
    ErrorEntry{kOk, "指定されたコマンドは正常に実行されました。"},
    ErrorEntry{kInvalidDeviceId, "デバイスの指定が正しくありません。"},
    ErrorEntry{kUnrecognizedKeyword, "コマンドに認識できないキーワードがあります。"},
    ErrorEntry{kUnrecognizedCommand, "認識できないコマンドです。"},
    ErrorEntry{kHardware, "デバイスでハードウェアのエラーが発生しました。"},
    ErrorEntry{kInvalidDeviceName, "指定されたデバイスは開かれていないか、認識できません。"},
    ErrorEntry{kOutOfMemory, "メモリが不足しているため、コマンドを実行できません。"},
    ErrorEntry{kDeviceOpen, "このデバイスはすでに開かれています。"},
    ErrorEntry{kCannotLoadDriver, "デバイスを使用する準備ができませんでした。"},
    ErrorEntry{kMissingCommandString, "コマンドが指定されていません。"},
    ErrorEntry{kParamOverflow, "応答の文字列が受け取り用の領域に収まりません。"},
    ErrorEntry{kMissingStringArgument, "コマンドに必要な文字列の値が指定されていません。"},
    ErrorEntry{kBadInteger, "数値の指定が正しくありません。"},
    ErrorEntry{kMissingParameter, "コマンドに必要なパラメータが指定されていません。"},
    ErrorEntry{kUnsupportedFunction, "このデバイスはこのコマンドに対応していません。"},
    ErrorEntry{kFileNotFound, "指定されたファイルが見つかりません。"},
    ErrorEntry{kDeviceNotReady, "デバイスの準備ができていません。"},
    ErrorEntry{kInternal, "内部エラーが発生しました。"},
    ErrorEntry{kExtensionNotFound, "ファイルの拡張子から使用するデバイスを決められません。"},
    ErrorEntry{kOutOfRange, "指定された値が範囲外です。"},
    ErrorEntry{kFlagsNotCompatible, "同時に指定できないパラメータが指定されています。"},
    ErrorEntry{kDuplicateAlias, "この別名はすでに使用されています。"},
    ErrorEntry{kBadConstant, "パラメータの値が正しくありません。"},
    ErrorEntry{kMissingDeviceName, "デバイス名が指定されていません。"},
    ErrorEntry{kBadTimeFormat, "このデバイスでは使用できない時間の形式です。"},
    ErrorEntry{kNoClosingQuote, "二重引用符が閉じられていないか、使い方が正しくありません。"},
    ErrorEntry{kDuplicateFlags, "同じパラメータが二度指定されています。"},
    ErrorEntry{kInvalidFile,
               "ファイルを再生できません。ファイルが壊れているか、対応していない形式です。"},
    ErrorEntry{kFilenameRequired, "ファイル名を指定してください。"},
    ErrorEntry{kExtraCharacters, "コマンドの後に余分な文字があります。"},
    ErrorEntry{kDeviceNotInstalled, "指定された種類のデバイスはありません。"},
    ErrorEntry{kNoWindow, "映像を表示するウィンドウがありません。"},
    ErrorEntry{kCreateWindow, "映像を表示するウィンドウを作成できませんでした。"},
    ErrorEntry{kFileRead, "ファイルを読み込めませんでした。"},
    ErrorEntry{kNoSoundFont, "MIDIの音色ファイル（サウンドフォント）が見つかりません。"},
    ErrorEntry{kDataTrack, "データトラックは再生できません。"},
    ErrorEntry{kWrongThread, "このコマンドは画面を扱うスレッドからしか実行できません。"},
};

// This is a linear scan that returns nullptr for any code not in the table. ErrorText and
// IsKnownError both use it, so the code that picks a text and the code that reports whether a code
// is known always agree on which codes are known.
const char* FindText(int code) {
  for (const ErrorEntry& entry : kErrorTexts)
    if (entry.code == code) return entry.text;
  return nullptr;
}

}  // namespace

// An unknown code gets the general text instead of an empty string, so a caller always has
// something to show. The buffer form of mciGetErrorString writes this same text when it returns
// false.
QString ErrorText(int code) {
  const char* text = FindText(code);
  return QString::fromUtf8(text != nullptr ? text : "原因不明のエラーが発生しました。");
}

// True exactly when kErrorTexts holds an entry for `code`.
bool IsKnownError(int code) { return FindText(code) != nullptr; }

}  // namespace qrv::mci
