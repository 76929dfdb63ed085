// `clsFileSeek`: the texts of the style sheet and the DTD written beside the XML list.
#include "player/playlist/clsFileSeek.h"

namespace qrv::playlist {
namespace {

QString Rows(std::initializer_list<const char*> rows) {
  QString text;
  for (const char* row : rows) text += QString::fromUtf8(row) + QStringLiteral("\r\n");
  return text;
}

}  // namespace

// An XSLT 1.0 style sheet, so that today's browsers and XSLT processors show the list as a
// table sorted by file name.
QString clsFileSeek::StyleSheetText() const {
  return Rows({
      R"(<?xml version="1.0" encoding="SHIFT_JIS" ?>)",
      R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">)",
      R"(<xsl:template match="/">)",
      "<html>",
      "<Head>",
      "<Title>検索リスト</Title>",
      "</Head>",
      "<body>",
      R"(<table width="100%" border="1" cellspacing="0" cellpadding="0" bordercolor="#0000FF">)",
      R"(<tr bgcolor="#6666FF">)",
      R"(<td nowrap="nowrap"><div align="center"><b><font color="#FFFFFF">種別</font></b></div></td>)",
      R"(<td nowrap="nowrap"><div align="center"><b><font color="#FFFFFF">名前</font></b></div></td>)",
      R"(<td nowrap="nowrap"><div align="center"><b><font color="#FFFFFF">フルパス名</font></b></div></td>)",
      "</tr>",
      R"(<xsl:for-each select="/schedule/filelist/event">)",
      R"(<xsl:sort select="file/name"/>)",
      R"(<tr bgcolor="#6666FF">)",
      R"(<td nowrap="nowrap" bgcolor="#9999FF"><xsl:value-of select="../@staff"/></td>)",
      R"(<td nowrap="nowrap" bgcolor="#CCCCFF"><xsl:value-of select="file/name"/></td>)",
      R"(<td nowrap="nowrap" bgcolor="#CCCCFF"><a><xsl:attribute name="href"><xsl:value-of select="file/link" /></xsl:attribute><xsl:value-of select="file/link" /></a></td>)",
      "</tr>",
      "</xsl:for-each>",
      "</table>",
      "</body>",
      "</html>",
      "</xsl:template>",
      "</xsl:stylesheet>",
  });
}

// The list's header element and the event's attributes are declared too, so the list is valid
// against it.
QString clsFileSeek::DtdText() {
  return Rows({
      "<!ELEMENT schedule (qrvplayer?, filelist*)>",
      "<!ELEMENT qrvplayer (title)>",
      "<!ELEMENT title (#PCDATA)>",
      "<!ELEMENT filelist (event*)>",
      "<!ATTLIST filelist ",
      "    staff CDATA #REQUIRED",
      ">",
      "<!ELEMENT event (file)>",
      "<!ATTLIST event type CDATA #IMPLIED path CDATA #IMPLIED>",
      "<!ELEMENT file (name,link,tag)>",
      "<!ELEMENT name (#PCDATA)>",
      "<!ELEMENT link (#PCDATA)>",
      "<!ELEMENT tag (#PCDATA)>",
  });
}

}  // namespace qrv::playlist
