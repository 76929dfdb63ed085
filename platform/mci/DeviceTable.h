// The devices open in this process, by alias (names match case-insensitively). One table per
// process owns every device; closing an alias destroys its device.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/mci/MciCommand.h"
#include "platform/mci/MciDevice.h"

namespace qrv::mci {

class DeviceTable {
 public:
  struct Entry {
    std::unique_ptr<MciDevice> device;
    TimeFormat timeFormat = TimeFormat::Milliseconds;
  };

  static DeviceTable& Instance();

  // Held by the command layer while one command runs.
  std::mutex& Mutex() { return mutex_; }

  Entry* Find(const QString& alias);
  bool Add(const QString& alias, Entry entry);  // false when the alias is taken
  bool Remove(const QString& alias);            // false when it is not open
  // Closes every device; the caller holds Mutex().
  void CloseAll();
  // Closes every device, taking the mutex itself (exit, tests that start from a clean table).
  void Reset();
  int Count() const { return static_cast<int>(entries_.size()); }

  // The drive a CD device opens when none is named (mciSetCdAudioDrive); the caller holds
  // Mutex(). Empty: the system's default drive.
  void SetCdAudioDrive(std::function<QString()> drive) { cdAudioDrive_ = std::move(drive); }
  QString CdAudioDrive() const { return cdAudioDrive_ ? cdAudioDrive_() : QString(); }

  DeviceTable(const DeviceTable&) = delete;
  DeviceTable& operator=(const DeviceTable&) = delete;

 private:
  DeviceTable();
  ~DeviceTable();

  std::mutex mutex_;
  std::map<QString, Entry> entries_;       // key: alias in lower case
  std::function<QString()> cdAudioDrive_;  // asked when a CD device opens without a drive
};

}  // namespace qrv::mci
