// Profile accessors: each call reads or rewrites the whole file, so edits between calls are seen.
#include "platform/profile/QRVINIREJ.h"

#include "platform/profile/IniDocument.h"
#include "platform/system/ProgramFolder.h"
#include "platform/text/NulTrim.h"

namespace qrv::profile {
namespace {

constexpr qsizetype kTextLimit = 127;

QString Resolve(const QString& file) { return file.isEmpty() ? SettingsFilePath() : file; }

}  // namespace

QString SettingsFilePath() { return sys::SettingsFolder() + QStringLiteral("QRVPlay.ini"); }

int IniIntRead(const QString& section, const QString& key, int def, const QString& file) {
  const auto value = IniDocument::Load(Resolve(file)).Value(section, key);
  if (!value || value->isEmpty()) return def;
  return ProfileInt(*value);
}

QString IniTextRead(const QString& section, const QString& key, const QString& def,
                    const QString& file) {
  const auto value = IniDocument::Load(Resolve(file)).Value(section, key);
  return text::NulTrim(value.value_or(def)).left(kTextLimit);
}

bool IniWrite(const QString& section, const QString& key, const QString& value,
              const QString& file) {
  const QString path = Resolve(file);
  IniDocument doc = IniDocument::Load(path);
  return doc.SetValue(section, key, value) && doc.Save(path);
}

}  // namespace qrv::profile
