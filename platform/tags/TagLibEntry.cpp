// The tag library's entry point: its reader over TagLib for every kind TagLib knows.
#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/synchronizedlyricsframe.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>
#include <taglib/xiphcomment.h>

#include <QFile>
#include <algorithm>

#include "platform/loader/InternalLibrary.h"
#include "platform/tags/TagLibrary.h"
#include "platform/tags/TagValues.h"

namespace qrv::tags {
namespace {

// toCString(true) gives UTF-8 whatever encoding the tag stored, so fromUtf8 recovers the text.
QString Text(const TagLib::String& text) { return QString::fromUtf8(text.toCString(true)); }

QByteArray Bytes(const TagLib::ByteVector& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// ID3v2 fields marked Latin-1 are read through FromTagLatin1, so one function decides what such
// bytes mean.
class Latin1Fields final : public TagLib::ID3v2::Latin1StringHandler {
 public:
  // The bytes become text through FromTagLatin1, then go back to TagLib as UTF-8, so TagLib keeps
  // what that function decided.
  TagLib::String parse(const TagLib::ByteVector& data) const override {
    const QByteArray text = FromTagLatin1(QByteArrayView(data.data(), static_cast<qsizetype>(data.size()))).toUtf8();
    return TagLib::String(text.constData(), TagLib::String::UTF8);
  }
};

// The first value of `key`, else of `fallback`; empty when neither is there.
QString First(const TagLib::PropertyMap& map, const char* key, const char* fallback = nullptr) {
  // The key is tried before the fallback, and a null fallback is skipped. A key with an empty
  // value list counts as missing, so the fallback can still answer.
  for (const char* name : {key, fallback}) {
    if (!name) continue;
    const auto found = map.find(name);
    if (found != map.end() && !found->second.isEmpty()) return Text(found->second.front());
  }
  return {};
}

void TakeProperties(const TagLib::PropertyMap& map, TagRecord& record) {
  record.title = First(map, "TITLE");
  record.artist = First(map, "ARTIST", "ALBUMARTIST");
  record.album = First(map, "ALBUM");
  // Only the part before "/" counts, so "3/12" gives 3. Text that is not a number gives 0, and
  // std::max turns a negative such as "-2" into 0.
  record.track = std::max(First(map, "TRACKNUMBER").section(u'/', 0, 0).trimmed().toInt(), 0);
  // A missing key gives an empty text, which GainOf and PeakOf turn into nullopt.
  record.trackGain = GainOf(First(map, "REPLAYGAIN_TRACK_GAIN"));
  record.trackPeak = PeakOf(First(map, "REPLAYGAIN_TRACK_PEAK"));
  record.albumGain = GainOf(First(map, "REPLAYGAIN_ALBUM_GAIN"));
  record.albumPeak = PeakOf(First(map, "REPLAYGAIN_ALBUM_PEAK"));
  record.lyrics = First(map, "LYRICS", "UNSYNCEDLYRICS");
}

// Only the first non-empty picture offered is kept; later calls change nothing. Empty data is
// skipped, so a later picture can still fill the cover.
void Cover(TagRecord& record, const TagLib::ByteVector& data, const TagLib::String& mime) {
  if (!record.cover.isEmpty() || data.isEmpty()) return;
  record.cover = Bytes(data);
  record.coverMime = Text(mime);
}

// The first pass offers only front covers and the second offers every picture. Because Cover keeps
// the first, for [back, front] the front wins, and with no front cover the first picture is used.
void CoverOfPictures(TagRecord& record, const TagLib::List<TagLib::FLAC::Picture*>& pictures) {
  for (int pass = 0; pass < 2; ++pass)
    for (const TagLib::FLAC::Picture* p : pictures)
      if (pass == 1 || p->type() == TagLib::FLAC::Picture::FrontCover)
        Cover(record, p->data(), p->mimeType());
}

// Pictures go through the same two passes as FLAC pictures; after that, synced lyrics come only
// from SYLT frames.
void Id3v2Extras(TagLib::ID3v2::Tag& tag, TagRecord& record) {
  const TagLib::ID3v2::FrameListMap& frames = tag.frameListMap();
  if (const auto pictures = frames.find("APIC"); pictures != frames.end()) {
    for (int pass = 0; pass < 2; ++pass)
      for (TagLib::ID3v2::Frame* frame : pictures->second) {
        auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
        if (picture &&
            (pass == 1 || picture->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover))
          Cover(record, picture->picture(), picture->mimeType());
      }
  }
  const auto synced = frames.find("SYLT");
  if (synced == frames.end()) return;
  for (TagLib::ID3v2::Frame* frame : synced->second) {
    auto* lyrics = dynamic_cast<TagLib::ID3v2::SynchronizedLyricsFrame*>(frame);
    // Times counted in MPEG frames are left out: no player of ours writes them and they need the
    // stream's frame length to mean anything.
    if (!lyrics || lyrics->type() != TagLib::ID3v2::SynchronizedLyricsFrame::Lyrics ||
        lyrics->timestampFormat() != TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMilliseconds)
      continue;
    // CR and LF are removed so that each synced entry stays one line; its time is taken as
    // milliseconds, as checked above.
    for (const auto& line : lyrics->synchedText())
      record.synced.push_back({line.time, Text(line.text).remove(u'\r').remove(u'\n')});
    // Only the first frame that passes the checks gives lines.
    break;
  }
}

void ApeCover(TagLib::APE::Tag& tag, TagRecord& record) {
  const TagLib::APE::ItemListMap& items = tag.itemListMap();
  const auto found = items.find("COVER ART (FRONT)");
  if (found == items.end()) return;
  // The item is the picture's file name, a NUL, then its bytes.
  const TagLib::ByteVector data = found->second.binaryData();
  // When there is no NUL, find gives a negative value and the item is ignored.
  const int nul = data.find('\0');
  if (nul < 0) return;
  const TagLib::ByteVector picture = data.mid(static_cast<unsigned>(nul) + 1);
  // Data that starts with the PNG signature is labelled PNG; anything else is taken as JPEG.
  const bool png = picture.startsWith("\x89PNG");
  Cover(record, picture, png ? "image/png" : "image/jpeg");
}

void Mp4Cover(TagLib::MP4::Tag& tag, TagRecord& record) {
  if (!tag.contains("covr")) return;
  // Every covr entry is offered in order; Cover keeps the first non-empty one.
  for (const TagLib::MP4::CoverArt& art : tag.item("covr").toCoverArtList()) {
    // Formats other than PNG, GIF and BMP, JPEG included, are labelled image/jpeg.
    const char* mime = art.format() == TagLib::MP4::CoverArt::PNG   ? "image/png"
                       : art.format() == TagLib::MP4::CoverArt::GIF ? "image/gif"
                       : art.format() == TagLib::MP4::CoverArt::BMP ? "image/bmp"
                                                                    : "image/jpeg";
    Cover(record, art.data(), mime);
  }
}

// MP4 keeps ReplayGain in free-form items, which the property map of this TagLib leaves out;
// writers spell their names in upper or in lower case.
void Mp4Gain(TagLib::MP4::Tag& tag, TagRecord& record) {
  const auto value = [&tag](const QByteArray& name) -> QString {
    // The upper-case spelling is tried before the name as given (lower case here); the first
    // present item with a value answers.
    for (const QByteArray& spelled : {name.toUpper(), name}) {
      const TagLib::String key = TagLib::String("----:com.apple.iTunes:") + spelled.constData();
      if (!tag.contains(key)) continue;
      const TagLib::StringList texts = tag.item(key).toStringList();
      if (!texts.isEmpty()) return Text(texts.front());
    }
    return {};
  };
  // Only values the property map did not supply are filled, so a gain already read is never
  // overwritten.
  if (!record.trackGain) record.trackGain = GainOf(value("replaygain_track_gain"));
  if (!record.trackPeak) record.trackPeak = PeakOf(value("replaygain_track_peak"));
  if (!record.albumGain) record.albumGain = GainOf(value("replaygain_album_gain"));
  if (!record.albumPeak) record.albumPeak = PeakOf(value("replaygain_album_peak"));
}

void AsfCover(TagLib::ASF::Tag& tag, TagRecord& record) {
  const TagLib::ASF::AttributeListMap& map = tag.attributeListMap();
  const auto found = map.find("WM/Picture");
  if (found == map.end()) return;
  for (const TagLib::ASF::Attribute& attribute : found->second) {
    const TagLib::ASF::Picture picture = attribute.toPicture();
    // Pictures that fail isValid are skipped.
    if (picture.isValid()) Cover(record, picture.picture(), picture.mimeType());
  }
}

// An MPEG file: its ID3v2 tag first, then its APE tag; the ID3v1 tag is the player's own.
void ReadMpeg(TagLib::MPEG::File& file, TagRecord& record) {
  // The APE values go in first and the ID3v2 values then replace them key by key. ID3v2 wins where
  // both tags have a key, and APE fills the rest: APE TITLE "A" with ID3v2 TITLE "B" gives "B",
  // while an album only in APE is kept.
  TagLib::PropertyMap map;
  if (file.hasAPETag()) map = file.APETag()->properties();
  if (file.hasID3v2Tag()) {
    const TagLib::PropertyMap id3 = file.ID3v2Tag()->properties();
    for (const auto& [key, values] : id3) map.replace(key, values);
  }
  TakeProperties(map, record);
  // The ID3v2 pictures are offered before the APE cover, so an ID3v2 picture wins, because Cover
  // keeps the first.
  if (file.hasID3v2Tag()) Id3v2Extras(*file.ID3v2Tag(), record);
  if (file.hasAPETag()) ApeCover(*file.APETag(), record);
}

// The branch is chosen by the file's dynamic type and only the first match runs. Ogg kinds are
// recognised by their tag being a XiphComment, not by the file type.
void ReadExtras(TagLib::File* file, TagRecord& record) {
  if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file)) {
    CoverOfPictures(record, flac->pictureList());
    if (flac->hasID3v2Tag()) Id3v2Extras(*flac->ID3v2Tag(), record);
  } else if (auto* xiph = dynamic_cast<TagLib::Ogg::XiphComment*>(file->tag())) {
    CoverOfPictures(record, xiph->pictureList());
  } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(file)) {
    if (mp4->tag()) {
      Mp4Cover(*mp4->tag(), record);
      Mp4Gain(*mp4->tag(), record);
    }
  } else if (auto* asf = dynamic_cast<TagLib::ASF::File*>(file)) {
    if (asf->tag()) AsfCover(*asf->tag(), record);
  } else if (auto* wave = dynamic_cast<TagLib::RIFF::WAV::File*>(file)) {
    if (wave->hasID3v2Tag()) Id3v2Extras(*wave->ID3v2Tag(), record);
  } else if (auto* aiff = dynamic_cast<TagLib::RIFF::AIFF::File*>(file)) {
    // The AIFF file's tag() is its ID3v2 tag.
    if (aiff->hasID3v2Tag()) Id3v2Extras(*aiff->tag(), record);
  } else if (auto* wavpack = dynamic_cast<TagLib::WavPack::File*>(file)) {
    if (wavpack->hasAPETag()) ApeCover(*wavpack->APETag(), record);
  } else if (auto* ape = dynamic_cast<TagLib::APE::File*>(file)) {
    if (ape->hasAPETag()) ApeCover(*ape->APETag(), record);
  }
}

class TagLibReader final : public TagReader {
 public:
  // The member is registered as the process-wide ID3v2 Latin-1 handler, so it must outlive every
  // ID3v2 read. The single static reader in qrv_tag_reader keeps it alive.
  TagLibReader() { TagLib::ID3v2::Tag::setLatin1StringHandler(&latin1_); }

  std::optional<TagRecord> Read(const QString& path) const override {
    // TagLib takes a char path, so the name is encoded the way the file system expects.
    const QByteArray name = QFile::encodeName(path);
    // true asks TagLib for the audio properties too (read in the Fast style), which lengthMs
    // needs.
    TagLib::FileRef ref(name.constData(), true, TagLib::AudioProperties::Fast);
    TagLib::File* file = ref.file();
    // A null ref, a file of unknown kind, or a file that failed to parse gives nullopt.
    if (ref.isNull() || !file || !file->isValid()) return std::nullopt;
    TagRecord record;
    if (const TagLib::AudioProperties* audio = ref.audioProperties())
      record.lengthMs = std::max(audio->lengthInMilliseconds(), 0);
    // MPEG files merge their tags themselves so that ID3v1 stays out. Every other kind uses the
    // file's property map and then its kind-specific extras.
    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file)) {
      ReadMpeg(*mpeg, record);
    } else {
      TakeProperties(file->properties(), record);
      ReadExtras(file, record);
    }
    // A stable sort keeps lines with equal times in their tag order.
    std::stable_sort(record.synced.begin(), record.synced.end(),
                     [](const SyncedLine& a, const SyncedLine& b) { return a.ms < b.ms; });
    return record;
  }

 private:
  Latin1Fields latin1_;
};

}  // namespace
}  // namespace qrv::tags

// The function-local static is built once, on the first call, and the returned pointer stays valid
// afterwards.
QRV_INTERNAL_ENTRY const qrv::tags::TagReader* qrv_tag_reader() {
  static const qrv::tags::TagLibReader reader;
  return &reader;
}
