// Builds the 128-byte ID3v1 record from the texts the user typed.
#include <array>

#include "platform/text/CodePage.h"
#include "tagsmith/MP3ID.h"

namespace qrv::tagsmith::MP3ID {
namespace {

struct FieldSource {
  TagField field;
  id3::Id3v1Field at;
  QString TagTexts::*text;
};

constexpr std::array<FieldSource, 5> kFields = {{
    {TagField::Title, id3::kTitleField, &TagTexts::title},
    {TagField::Artist, id3::kArtistField, &TagTexts::artist},
    {TagField::Album, id3::kAlbumField, &TagTexts::album},
    {TagField::Year, id3::kYearField, &TagTexts::year},
    {TagField::Comment, id3::kCommentField, &TagTexts::comment},
}};

}  // namespace

QString FieldLabel(TagField field) {
  switch (field) {
    case TagField::Title:
      return QStringLiteral("タイトル");
    case TagField::Artist:
      return QStringLiteral("アーティスト");
    case TagField::Album:
      return QStringLiteral("アルバム");
    case TagField::Year:
      return QStringLiteral("年");
    case TagField::Comment:
      return QStringLiteral("コメント");
  }
  return {};
}

TagRecord TagBuild(const TagTexts& texts, quint8 genre) {
  QByteArray bytes(kId3v1Size, '\0');
  bytes.replace(0, 3, "TAG");
  for (const FieldSource& f : kFields) {
    const QString text = (texts.*f.text).left(f.at.width).leftJustified(f.at.width, u' ');
    const std::optional<QByteArray> encoded = text::ToCp932(text);
    if (!encoded) return {{}, f.field};
    bytes.replace(f.at.offset, f.at.width, encoded->left(f.at.width));
  }
  bytes[id3::kGenreOffset] = static_cast<char>(genre);
  return {bytes, std::nullopt};
}

}  // namespace qrv::tagsmith::MP3ID
