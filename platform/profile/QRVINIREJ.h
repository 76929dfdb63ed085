// Profile accessors on INI files: the settings file by default, or any file of INI syntax.
#pragma once

#include <QString>

namespace qrv::profile {

class IniDocument;

// The settings file "QRVPlay.ini" in the program folder.
QString SettingsFilePath();

// Integer value of the key as profile functions read it; `def` when the key is missing or empty.
int IniIntRead(const QString& section, const QString& key, int def, const QString& file = {});

// Text value of the key, whole however long, cut at its first NUL; `def` when missing.
QString IniTextRead(const QString& section, const QString& key, const QString& def,
                    const QString& file = {});

// The same two reads from a document already loaded, for a reader that takes many keys of one
// file at once and must see them all as the file held them at one moment.
int IniIntValue(const IniDocument& doc, const QString& section, const QString& key, int def);
QString IniTextValue(const IniDocument& doc, const QString& section, const QString& key,
                     const QString& def);

// Writes the value, creating file, section and key as needed; true on success. A section, key
// or value holding a line feed is refused (false) and the file is left as it was.
bool IniWrite(const QString& section, const QString& key, const QString& value,
              const QString& file = {});

}  // namespace qrv::profile
