// The settings store: loads and saves "QRVPlay.ini" and keeps the settings record in step.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "player/startup/SettingsKeys.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::player {

// A key of the settings file written together with the saved keys.
struct SettingsEntry {
  QString section;
  QString key;
  QString value;
};

// Owner of the settings record and the stored flag array for the whole run.
class StrtMO {
 public:
  SettingsRecord record;
  StoredFlags flags{};
  KeptSettings kept;

  // Reads every key of the settings file, from one reading of it, into the flags, the record
  // and the kept values, then applies the flags. Each key is taken on its own: a value that
  // does not fit its 16-bit field gives that key its default, every other key is read as
  // stored, and one message names the keys that were set back. A file that exists but cannot
  // be read is told first (it keeps every setting at its default and is never written during
  // the run).
  void SettingsLoad();
  // Reads ID3 texts of this process as code page 932 always (true) or by what they look like.
  static void Id3TextRuleApply(bool cp932);

  // Writes the version stamp, every saved key and the entries of `alsoWrite` in one replace of
  // the file, so the file on disk holds either all of them or its old content; then applies
  // the flags. Keys it does not write keep their lines byte for byte.
  void SettingsSave(const QList<SettingsEntry>& alsoWrite = {});

  // Copies the stored flags into the record.
  void FlagsApply();

  // ---- Single keys read or written at once (StrtMOWrites.cpp) ----

  // The key's value as the file holds it now, else the key table's default (an integer key's
  // default as text, for the text read).
  static int KeyIntRead(ini::Key key);
  static QString KeyTextRead(ini::Key key);
  // Writes the key at once, keeping every other line of the file.
  static void KeyWrite(ini::Key key, const QString& value);
  // The key with `value`, for keys written together with others.
  static SettingsEntry KeyEntry(ini::Key key, const QString& value);

  // A skin file chosen for the next start: "CGxx" 1 and "Skin" "File" written now in one
  // replace of the file, and the flag, kept and live values changed so that a later full save
  // keeps the choice.
  void SkinFileChoose(const QString& file);
  // The analyzer style into the record and "SPECTRAM".
  void AnalyzerKindWrite(std::int16_t kind);
  // The main window's top-left corner with the screen width it was taken on ("VGA"), and the
  // same corner for the arrangement of screens named `layout` (a key of "Screens", one per
  // arrangement the window was closed on), in one replace of the file.
  static void WindowPlaceWrite(const QString& layout, int screenWidth, const QPoint& topLeft);
  // The corner stored for the arrangement `layout`; else the one of "VGA" when it was taken on a
  // screen `screenWidth` pixels wide; else nothing.
  static std::optional<QPoint> WindowPlaceRead(const QString& layout, int screenWidth);
  // The section of the places stored per arrangement of screens.
  static constexpr const char* kScreensSection = "Screens";

  // A menu toggle: flips the flag's live field between 0 and 1 (another value stays), stores it
  // in the flag slot and writes the slot's key in "QRVMAIN" at once.
  void FlagToggle(flag::Slot slot);
  // "倍速シーク": the toggle of "MP3x1", its new value also written to "MPSEEK".
  void DoubleSpeedSeekToggle();
  // "最前面表示" switched to `on` (live field and flag 16), "CGTEMAE" written from the flag.
  void TopMostSet(std::int16_t on);
  // "最背面表示" switched to `on`, "CGLAST" written.
  void BottomMostSet(std::int16_t on);
  // The MP3 rate (0 1/1, 1 1/2, 2 1/4) into "MP3x3", the channel (0 stereo, 1 mono) into "MP3x4".
  void Mp3RateWrite(std::int32_t rate);
  void Mp3ChannelWrite(std::int32_t channel);
  // `notMci` flipped and written to "NOTMCI" as "True" or "False".
  void NotMciToggle();
  // The folder of the last file chosen in the open dialog ("Open" "Folder"); empty when none.
  static QString OpenFolderRead();
  static void OpenFolderWrite(const QString& folder);
  // The folder of the last list file saved or read in the play-list editor ("Open"
  // "ListFolder"); empty when none.
  static QString ListFolderRead();
  static void ListFolderWrite(const QString& folder);

  // The output volume (percent, limited to 0..100) into the record and "VOLUME".
  void VolumeWrite(int percent);
  // `percent` limited to the volume's range 0..100.
  static std::int16_t VolumeLimit(int percent);

  // 4 when `drive` (a device path or a CUE sheet) is a CD-ROM drive, else 0.
  static std::int16_t CdDriveCheck(const QString& drive);
};

// The version stamp written to "QRVSYSTEM" "QRVVER".
inline constexpr const char16_t* kVersionStamp = u"RUREzavazLiteVer1.64";

}  // namespace qrv::player
