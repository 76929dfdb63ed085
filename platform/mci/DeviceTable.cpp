// The devices open in this process, by alias.
#include "platform/mci/DeviceTable.h"

#include <QCoreApplication>

#include "platform/audio/AudioOutput.h"

namespace qrv::mci {

DeviceTable& DeviceTable::Instance() {
  static DeviceTable table;
  return table;
}

DeviceTable::DeviceTable() {
  // The audio output is made first so that it is destroyed after the table at exit: devices
  // detach from it when they close.
  audio::AudioOutput::Instance();
  // Devices with windows close while the application still runs.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this] { Reset(); });
  }
}

DeviceTable::~DeviceTable() { CloseAll(); }

DeviceTable::Entry* DeviceTable::Find(const QString& alias) {
  auto it = entries_.find(alias.toLower());
  return it == entries_.end() ? nullptr : &it->second;
}

bool DeviceTable::Add(const QString& alias, Entry entry) {
  return entries_.emplace(alias.toLower(), std::move(entry)).second;
}

bool DeviceTable::Remove(const QString& alias) { return entries_.erase(alias.toLower()) > 0; }

void DeviceTable::CloseAll() {
  // Taken out of the table first: a device's destructor never sees itself half-removed.
  std::map<QString, Entry> closing;
  closing.swap(entries_);
}

void DeviceTable::Reset() {
  std::lock_guard lock(mutex_);
  CloseAll();
}

}  // namespace qrv::mci
