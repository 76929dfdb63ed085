// Splits a command string into words, reading double-quoted names (see MciParser.h for the rule).
#pragma once

#include <QList>
#include <QString>

namespace qrv::mci {

struct Token {
  QString text;         // the word, quotes removed and doubled quotes made single
  int quotedFrom = -1;  // index in text where a quoted part begins (-1: no quoted part)
  bool Quoted() const { return quotedFrom >= 0; }
  QString Bare() const { return Quoted() ? text.left(quotedFrom) : text; }  // unquoted start
};

// Splits `text` into tokens. A quoted part may be a whole word or follow a word ending in "!"
// (cdaudio!"drive"). Returns 0 or an Error code (quote misuse).
int Tokenize(const QString& text, QList<Token>* tokens);

}  // namespace qrv::mci
