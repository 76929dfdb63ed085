// XML text escaping for CP932 files declared "SHIFT_JIS".
#include "platform/text/XmlText.h"

#include <algorithm>

#include "platform/text/CodePage.h"

namespace qrv::text {
namespace {

// Pairs each of the five characters that Special accepts with its entity name. XmlEscaped writes
// an entity only for characters that pass Special, so Special and this table must list the same
// five.
struct Entity {
  char16_t character;
  const char* name;
};
constexpr Entity kEntities[] = {
    {u'&', "amp"}, {u'<', "lt"}, {u'>', "gt"}, {u'"', "quot"}, {u'\'', "apos"}};

bool Special(char32_t c) { return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\''; }

// A character of the XML 1.0 character set (production Char).
bool XmlChar(char32_t c) {
  // U+FFFE, U+FFFF and the surrogate range U+D800 to U+DFFF fall outside every range here. An
  // unpaired surrogate that CodeAt returns alone therefore fails this test.
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The code point at `i` and its width in UTF-16 units; a lone surrogate is its own unit.
char32_t CodeAt(QStringView text, qsizetype i, qsizetype& width) {
  const QChar c = text[i];
  // Pairs a high surrogate only with a low one right after it. A low surrogate first, or a high
  // one at the end, comes back alone with width 1.
  if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    width = 2;
    return QChar::surrogateToUcs4(c, text[i + 1]);
  }
  width = 1;
  return c.unicode();
}

// The character as text, built from its UTF-16 units: QString::fromUcs4 would take a U+FEFF
// for a byte-order mark and drop it.
QString FromCode(char32_t code) {
  QString out;
  if (QChar::requiresSurrogates(code)) {
    out += QChar(QChar::highSurrogate(code));
    out += QChar(QChar::lowSurrogate(code));
  } else {
    out += QChar(static_cast<char16_t>(code));
  }
  return out;
}

QString Reference(char32_t code) {
  // Uppercase hexadecimal with no padding: code 0xE9 gives "&#xE9;", and 0xFFFD gives "&#xFFFD;".
  return QStringLiteral("&#x") + QString::number(static_cast<uint>(code), 16).toUpper() + u';';
}

bool PlainAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() >= 0x20 && c.unicode() < 0x7F && !Special(c.unicode());
  });
}

}  // namespace

QString XmlEscaped(const QString& text) {
  // The edge test comes before the fast path because a plain ASCII blank at either end still needs
  // a reference. For example, " a" becomes "&#x20;a". Empty text returns empty.
  const bool edges = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
  if (!edges && PlainAscii(text)) return text;
  const bool plain = ShiftJisHolds(text);  // one check for the whole text in the usual case
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size();) {
    qsizetype width = 1;
    const char32_t code = CodeAt(text, i, width);
    // True for the first and the last character, and for both sides of a one-character text. A
    // blank inside the text is copied as it is.
    const bool edge = i == 0 || i + width == text.size();
    // The order of these tests decides the output. A character XML cannot hold becomes U+FFFD
    // before any other test. A tab (0x9) passes XmlChar and is then written as "&#x9;" because it
    // is below 0x20.
    if (!XmlChar(code)) {
      out += Reference(0xFFFD);
    } else if (Special(code)) {
      for (const Entity& e : kEntities)
        if (code == e.character) out += u'&' + QLatin1String(e.name) + u';';
    } else if (code < 0x20 || (edge && QChar::isSpace(code))) {
      out += Reference(code);
    } else if (code < 0x7F || plain || ShiftJisHolds(QStringView(text).sliced(i, width))) {
      out += QStringView(text).sliced(i, width);
    } else {
      out += Reference(code);
    }
    i += width;
  }
  return out;
}

// Uses the same XmlChar test that XmlEscaped applies first, so true means no character was written
// as U+FFFD. Empty text gives true.
bool XmlHolds(QStringView text) {
  for (qsizetype i = 0; i < text.size();) {
    qsizetype width = 1;
    if (!XmlChar(CodeAt(text, i, width))) return false;
    i += width;
  }
  return true;
}

QString XmlUnescaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Each "&" is matched with the nearest ";" after it. With no ";" left, the "&" is copied as it
    // is.
    const qsizetype end = text.at(i) == u'&' ? text.indexOf(u';', i) : -1;
    if (end < 0) {
      out += text.at(i);
      continue;
    }
    const QString body = text.mid(i + 1, end - i - 1);
    QString replacement;
    for (const Entity& e : kEntities)
      if (body == QLatin1String(e.name)) replacement = QChar(e.character);
    if (replacement.isEmpty() && body.startsWith(u'#')) {
      bool ok = false;
      // The "x" may be in either case. Decimal "&#65;" gives "A". A body with no digits, such as
      // "&#;", fails toUInt and stays as text.
      const uint code = body.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                            ? body.mid(2).toUInt(&ok, 16)
                            : body.mid(1).toUInt(&ok, 10);
      // A reference to a character XML cannot hold, such as "&#x0;", is left as text.
      if (ok && XmlChar(code)) replacement = FromCode(code);
    }
    if (replacement.isEmpty()) {
      // Only the "&" is copied, and scanning resumes at the next character. So "&foo;&amp;" gives
      // "&foo;&".
      out += text.at(i);
      continue;
    }
    out += replacement;
    // Setting i to the ";" lets the loop's ++i resume right after the reference.
    i = end;
  }
  return out;
}

}  // namespace qrv::text
