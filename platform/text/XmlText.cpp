// XML text escaping for CP932 files.
#include "platform/text/XmlText.h"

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
  const bool plain = ToCp932(text).has_value();
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const char32_t code = text.at(i).isHighSurrogate() && i + 1 < text.size()
                              ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                              : text.at(i).unicode();
    const qsizetype width = code > 0xFFFF ? 2 : 1;
    const QString character = text.mid(i, width);
    i += width;
    bool named = false;
    for (const Entity& e : kEntities) {
      if (code == e.character) {
        out += u'&' + QLatin1String(e.name) + u';';
        named = true;
      }
    }
    if (named) continue;
    if (plain || Cp932Holds(character))
      out += character;
    else
      out += QStringLiteral("&#x") + QString::number(static_cast<uint>(code), 16).toUpper() + u';';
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
