// Profile accessors: each call reads or rewrites the whole file, so edits between calls are seen.
#include "platform/profile/QRVINIREJ.h"

#include "platform/profile/IniDocument.h"
#include "platform/system/ProgramFolder.h"
#include "platform/text/NulTrim.h"

namespace qrv::profile {
namespace {

// An empty file name selects the settings file.
QString Resolve(const QString& file) { return file.isEmpty() ? SettingsFilePath() : file; }

}  // namespace

QString SettingsFilePath() { return sys::SettingsFolder() + QStringLiteral("QRVPlay.ini"); }

int IniIntValue(const IniDocument& doc, const QString& section, const QString& key, int def) {
  const auto value = doc.Value(section, key);
  // A key present but empty ("key=") gives `def`, while a non-numeric value such as "abc" gives 0.
  if (!value || value->isEmpty()) return def;
  return ProfileInt(*value);
}

QString IniTextValue(const IniDocument& doc, const QString& section, const QString& key,
                     const QString& def) {
  // `def` passes through NulTrim as well, so a default holding a NUL is cut too.
  return text::NulTrim(doc.Value(section, key).value_or(def));
}

int IniIntRead(const QString& section, const QString& key, int def, const QString& file) {
  return IniIntValue(IniDocument::Load(Resolve(file)), section, key, def);
}

QString IniTextRead(const QString& section, const QString& key, const QString& def,
                    const QString& file) {
  return IniTextValue(IniDocument::Load(Resolve(file)), section, key, def);
}

bool IniWrite(const QString& section, const QString& key, const QString& value,
              const QString& file) {
  const QString path = Resolve(file);
  IniDocument doc = IniDocument::Load(path);
  // The file is loaded fresh on each write, so changes made by others between calls are kept. A
  // refused SetValue skips Save, leaving the file untouched; an unreadable file makes Save refuse
  // and tell the user.
  return doc.SetValue(section, key, value) && doc.Save(path);
}

}  // namespace qrv::profile
