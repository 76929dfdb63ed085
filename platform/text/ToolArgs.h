// Writing and reading the tool command line the player starts its companion programs with.
#pragma once

#include <QString>

namespace qrv::text {

// A value read from a tool command line.
struct ArgText {
  QString text;         // a quoted value without its quotes; a plain value as written
  bool quoted = false;  // the value was quoted, so `text` is exact and names one file
};

// The value of `key` in a tool command line. The key is found case-insensitively at its first
// occurrence outside a quoted value; the value starts at the second character after the key (the
// first being the "="). A value that starts with a double quote whose closing quote comes right
// before a ";" or the end is quoted: its text lies between the quotes, a doubled quote standing
// for one. Any other value runs up to the next ";" after the key, or to the end when no ";"
// follows. Empty when the key is absent.
ArgText ArgRead(const QString& commandLine, const QString& key);

// The text of ArgRead.
QString ArgValue(const QString& commandLine, const QString& key);

// `value` as it is written into a tool command line so that ArgRead gives it back exactly: as it
// is when a plain value comes back unchanged to every reader (no ";", no double quote, no " /",
// which starts another path, and no blank at either end, which a reader trims), else quoted.
QString ArgQuote(const QString& value);

// True when `commandLine` is a tool command line: after leading blanks it starts with "MODE=", in
// any case, as the tools menu writes it. Any other command line names files.
bool IsToolLine(const QString& commandLine);

// The file a program argument names: the argument exactly, except that an argument that is one
// quoted value as a whole stands for the text inside the quotes.
QString ArgumentName(const QString& argument);

}  // namespace qrv::text
