// An INI file held in memory: profile-style lookups and edits, written back safely.
#pragma once

#include <QString>
#include <optional>

#include "platform/profile/IniLines.h"

namespace qrv::profile {

// Rules: section and key names match ignoring case and surrounding blanks; the first
// occurrence wins; values are trimmed and one pair of matching surrounding quotes is removed.
// An edit changes only the line of its key: every other line is written back byte for byte,
// in the file's own encoding and with its own line end. Files are read as CP932, UTF-8 or
// UTF-8 with BOM and keep that encoding; a new file is CP932 with CR LF. A CP932 file becomes
// UTF-8 with BOM when a new text has no CP932 form. Only CR LF and LF end a line.
class IniDocument {
 public:
  IniDocument() = default;

  // Reads the file; a missing file gives an empty document, and so does a file that exists
  // but cannot be read, which is then marked unreadable.
  static IniDocument Load(const QString& path);
  static IniDocument FromText(const QString& text);

  // True when the file existed but could not be read: such a document is never saved.
  bool Unreadable() const { return !readError_.isEmpty(); }
  // The system's reason why the file could not be read; empty when it could.
  const QString& ReadError() const { return readError_; }

  // The value of the key, or nullopt when the section or key is missing.
  std::optional<QString> Value(QStringView section, QStringView key) const;

  // Sets the value, creating the section and the key when needed. A section, key or value with a
  // line feed would become lines of their own (another key, another section), so it is refused:
  // false, and the document is left as it was.
  bool SetValue(const QString& section, const QString& key, const QString& value);

  // Removes the key when present.
  void RemoveKey(QStringView section, QStringView key);

  QString Text() const;

  // Writes the document to the file (see ReplaceWholeFile); false on failure, after telling
  // the user once per run which file could not be saved and why.
  bool Save(const QString& path) const;

 private:
  // Index of the section header line, or -1.
  qsizetype FindSection(QStringView section) const;
  // Index of the key line inside the section starting at header line `sectionLine`, or -1.
  qsizetype FindKey(qsizetype sectionLine, QStringView key) const;
  // Index one past the last non-blank line of the section.
  qsizetype SectionEnd(qsizetype sectionLine) const;
  qsizetype LineCount() const;
  const QString& Line(qsizetype index) const;  // decoded text of the line
  void InsertLine(qsizetype index, const QString& text);

  IniLines file_;      // the lines with their bytes as read and the file's encoding
  QString readError_;  // why an existing file could not be read; empty when it was
};

// Integer reading as profile functions do it: optional sign, leading decimal digits (or "0x"
// hex), anything else stops the number; no digits gives 0; wraps around in 32 bits.
int ProfileInt(QStringView text);

}  // namespace qrv::profile
