// An INI file held in memory: profile-style lookups and edits, written back atomically.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qrv::profile {

// Rules: section and key names match ignoring case and surrounding blanks; the first
// occurrence wins; values are trimmed and one pair of matching surrounding quotes is removed.
// Edits keep every other line as it was. Files are read as CP932 or UTF-8 and written per
// the code-page rule (CP932, or UTF-8 with BOM when needed) with CR LF line ends.
class IniDocument {
 public:
  IniDocument() = default;

  // Reads the file; a missing or unreadable file gives an empty document.
  static IniDocument Load(const QString& path);
  static IniDocument FromText(const QString& text);

  // The value of the key, or nullopt when the section or key is missing.
  std::optional<QString> Value(QStringView section, QStringView key) const;

  // Sets the value, creating the section and the key when needed.
  void SetValue(const QString& section, const QString& key, const QString& value);

  // Removes the key when present.
  void RemoveKey(QStringView section, QStringView key);

  QString Text() const;

  // Writes the document to the file through a temporary file and a rename; false on failure.
  bool Save(const QString& path) const;

 private:
  // Index of the section header line, or -1.
  qsizetype FindSection(QStringView section) const;
  // Index of the key line inside the section starting at header line `sectionLine`, or -1.
  qsizetype FindKey(qsizetype sectionLine, QStringView key) const;
  // Index one past the last non-blank line of the section.
  qsizetype SectionEnd(qsizetype sectionLine) const;

  QStringList lines_;  // the file's lines without their line ends
};

// Integer reading as profile functions do it: optional sign, leading decimal digits (or "0x"
// hex), anything else stops the number; no digits gives 0; wraps around in 32 bits.
int ProfileInt(QStringView text);

}  // namespace qrv::profile
