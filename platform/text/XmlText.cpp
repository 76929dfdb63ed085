// XML text escaping for CP932 files.
#include "platform/text/XmlText.h"

#include <algorithm>

#include "platform/text/CodePage.h"

namespace qrv::text {
namespace {

bool Cp932Holds(const QString& character) { return ToCp932(character).has_value(); }

struct Entity {
  char16_t character;
  const char* name;
};
constexpr Entity kEntities[] = {
    {u'&', "amp"}, {u'<', "lt"}, {u'>', "gt"}, {u'"', "quot"}, {u'\'', "apos"}};

}  // namespace

QString XmlEscaped(const QString& text) {
  const auto special = [](QChar c) {
    return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'';
  };
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
  const bool plain = ascii || ToCp932(text).has_value();
  if (plain && std::none_of(text.begin(), text.end(), special)) return text;
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text.at(i);
    if (special(c)) {
      for (const Entity& e : kEntities)
        if (c == QChar(e.character)) out += u'&' + QLatin1String(e.name) + u';';
      ++i;
      continue;
    }
    const qsizetype width = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, width);
    i += width;
    if (plain || Cp932Holds(character)) {
      out += character;
    } else {
      const char32_t code = width == 2 ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                                       : character.at(0).unicode();
      out += QStringLiteral("&#x") + QString::number(static_cast<uint>(code), 16).toUpper() + u';';
    }
  }
  return out;
}

QString XmlUnescaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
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
      const uint code = body.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                            ? body.mid(2).toUInt(&ok, 16)
                            : body.mid(1).toUInt(&ok, 10);
      if (ok && code > 0 && code <= 0x10FFFF) {
        const char32_t c = code;
        replacement = QString::fromUcs4(&c, 1);
      }
    }
    if (replacement.isEmpty()) {
      out += text.at(i);
      continue;
    }
    out += replacement;
    i = end;
  }
  return out;
}

}  // namespace qrv::text
