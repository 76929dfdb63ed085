// Builds the 128-byte ID3v1 record from the texts the user typed over the tag the file had.
#include <array>

#include "platform/text/CodePage.h"
#include "platform/text/NulTrim.h"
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

// The comment's bytes before the NUL and the track number of an ID3v1.1 tag.
constexpr int kTrackCommentWidth = id3::kTrackMarkOffset - id3::kCommentField.offset;

// `encoded` cut before the first character that does not fit in `width` bytes, padded with
// blanks to `width`.
QByteArray FitField(QByteArrayView encoded, int width) {
  return text::Cp932Prefix(encoded, width).toByteArray().leftJustified(width, ' ');
}

// The comment field for `encoded`: with the track number after a NUL when there is one to keep
// and the comment, without its trailing blanks, fits in front of them.
QByteArray CommentField(QByteArrayView encoded, quint8 track) {
  QByteArrayView text = encoded;
  while (text.endsWith(' ')) text.chop(1);
  if (track == 0 || text.size() > kTrackCommentWidth)
    return FitField(encoded, id3::kCommentField.width);
  return FitField(text, kTrackCommentWidth) + '\0' + static_cast<char>(track);
}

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

TagTexts ShownTexts(const Id3v1Tag& tag) {
  return {text::NulTrim(tag.title), text::NulTrim(tag.artist), text::NulTrim(tag.album),
          text::NulTrim(tag.year), text::NulTrim(tag.comment)};
}

TagRecord TagBuild(const TagTexts& texts, quint8 genre, QByteArrayView base) {
  const std::optional<Id3v1Tag> old = id3::Id3v1Parse(base);
  const TagTexts shown = old ? ShownTexts(*old) : TagTexts{};
  QByteArray bytes(kId3v1Size, '\0');
  bytes.replace(0, 3, "TAG");
  for (const FieldSource& f : kFields) {
    const QString& text = texts.*f.text;
    if (old && text == shown.*f.text) {
      bytes.replace(f.at.offset, f.at.width, base.sliced(f.at.offset, f.at.width).toByteArray());
      continue;
    }
    const std::optional<QByteArray> encoded = text::ToCp932(QStringView(text).left(f.at.width));
    if (!encoded) return {{}, f.field};
    bytes.replace(f.at.offset, f.at.width,
                  f.field == TagField::Comment ? CommentField(*encoded, old ? old->track : 0)
                                               : FitField(*encoded, f.at.width));
  }
  bytes[id3::kGenreOffset] = static_cast<char>(genre);
  return {bytes, std::nullopt};
}

}  // namespace qrv::tagsmith::MP3ID
