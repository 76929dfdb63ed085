// Splits a command string into words, reading double-quoted names.
#include "platform/mci/MciTokenizer.h"

#include "platform/mci/MciErrors.h"

namespace qrv::mci {
namespace {

bool IsBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
         c == QLatin1Char('\n');
}

constexpr QChar kQuote = QLatin1Char('"');

// Reads a quoted part starting at the opening quote at `*at`; appends its content to `out`.
int ReadQuoted(const QString& text, qsizetype* at, QString* out) {
  qsizetype i = *at + 1;
  const qsizetype n = text.size();
  for (;;) {
    if (i >= n) return kNoClosingQuote;
    const QChar c = text[i];
    if (c == kQuote) {
      if (i + 1 < n && text[i + 1] == kQuote) {  // "" inside quotes is one quote character
        out->append(kQuote);
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    out->append(c);
    ++i;
  }
  if (i < n && !IsBlank(text[i])) return kNoClosingQuote;  // "name"more: not a word boundary
  *at = i;
  return kOk;
}

}  // namespace

int Tokenize(const QString& text, QList<Token>* tokens) {
  tokens->clear();
  const qsizetype n = text.size();
  qsizetype i = 0;
  for (;;) {
    while (i < n && IsBlank(text[i])) ++i;
    if (i >= n) return kOk;
    Token token;
    while (i < n && !IsBlank(text[i]) && text[i] != kQuote) token.text.append(text[i++]);
    if (i < n && text[i] == kQuote) {
      // A quote may open a word, or follow "device!"; anywhere else it is refused.
      if (!token.text.isEmpty() && !token.text.endsWith(QLatin1Char('!'))) return kNoClosingQuote;
      token.quotedFrom = static_cast<int>(token.text.size());
      if (const int error = ReadQuoted(text, &i, &token.text)) return error;
    }
    tokens->append(std::move(token));
  }
}

}  // namespace qrv::mci
