// The settings store: loads and saves "QRVPlay.ini" and keeps the settings record in step.
#pragma once

#include <QPoint>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "player/startup/SettingsRecord.h"

namespace qrv::player {

// Owner of the settings record and the stored flag array for the whole run.
class StrtMO {
 public:
  SettingsRecord record;
  StoredFlags flags{};
  KeptSettings kept;

  // Reads every key of the settings file into the flags, the record and the kept values, then
  // applies the flags. A value that does not fit its 16-bit field stops the load at that key
  // with the message "INI:" and the error's description; the flags are then not applied. A
  // file that exists but cannot be read is told first (it keeps every setting at its default
  // and is never written during the run).
  void SettingsLoad();

  // Writes the version stamp and every saved key in one replace of the file, then applies the
  // flags. Keys it does not write keep their lines byte for byte.
  void SettingsSave();

  // Copies the stored flags into the record.
  void FlagsApply();

  // ---- Single keys written at once (StrtMOWrites.cpp) ----

  // A skin file chosen for the next start: "CGxx" 1 and "Skin" "File" written now, and the
  // flag, kept and live values changed so that a later full save keeps the choice.
  void SkinFileChoose(const QString& file);
  // The analyzer style into the record and "SPECTRAM".
  void AnalyzerKindWrite(std::int16_t kind);
  // The main window's top-left corner with the screen width it was taken on ("VGA").
  static void WindowPlaceWrite(int screenWidth, const QPoint& topLeft);
  // The stored top-left corner when it was taken on a screen `screenWidth` pixels wide.
  static std::optional<QPoint> WindowPlaceRead(int screenWidth);

  // 4 when `drive` (a device path or a CUE sheet) is a CD-ROM drive, else 0.
  static std::int16_t CdDriveCheck(const QString& drive);
};

// The version stamp written to "QRVSYSTEM" "QRVVER".
inline constexpr const char16_t* kVersionStamp = u"RUREzavazLiteVer1.64";

}  // namespace qrv::player
