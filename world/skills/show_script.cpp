/*
 * Turns the packed bytes of a show entry into a ShowScriptEntry. One reader runs from front to
 * back, and each helper takes its fields where the last one stopped, so the order of the reads is
 * the file layout and must not change. A RangeError raised on the way ends the parse with no
 * result.
 */
#include "world/skills/show_script.h"

#include <cstdint>

#include "base/errors.h"
#include "net/msg_fields.h"

namespace {

// Reinterprets the 16 bits as signed: a stored 0xFFFF becomes -1.
int16_t Signed16(MsgFieldReader& reader) {
  return int16_t(reader.Word());
}

TPageExtra ReadExtra(MsgFieldReader& reader) {
  TPageExtra extra;
  extra.word1 = Signed16(reader);
  extra.word2 = Signed16(reader);
  extra.byte1 = reader.Byte();
  extra.text = reader.Field(TPageExtra::kTextField);
  extra.word3 = Signed16(reader);
  extra.byte2 = reader.Byte();
  extra.long1 = reader.Int();
  extra.long2 = reader.Int();
  return extra;
}

TPagePicture ReadPicture(MsgFieldReader& reader) {
  TPagePicture item;
  item.dx = Signed16(reader);
  item.dy = Signed16(reader);
  item.flag = reader.Byte();
  item.name = reader.Field(TPagePicture::kNameField);
  item.pictureIndex = reader.Word();
  item.spare = reader.Byte();
  item.source.left = reader.Int();
  item.source.top = reader.Int();
  item.source.right = reader.Int();
  item.source.bottom = reader.Int();
  return item;
}

TPageData ReadPage(MsgFieldReader& reader) {
  TPageData page;
  // The two counts stand in the opposite order of their records: the picture count is first, but
  // the extras are read before the pictures.
  const uint8_t pictures = reader.Byte();
  const uint8_t extras = reader.Byte();
  // Items are read one by one, so a count the entry cannot hold costs no more than the entry.
  for (uint8_t i = 0; i < extras; ++i) page.extras.push_back(ReadExtra(reader));
  for (uint8_t i = 0; i < pictures; ++i) page.pictures.push_back(ReadPicture(reader));
  return page;
}

}  // namespace

std::optional<ShowScriptEntry> ParseShowScript(std::string_view bytes) {
  MsgFieldReader reader(bytes);
  ShowScriptEntry entry;
  TFileType& script = entry.script;
  try {
    for (uint8_t& b : entry.header) b = reader.Byte();
    script.leadInLast = reader.Byte();
    script.kind = reader.Byte();
    script.lastPage = reader.Byte();
    // lastPage is an index, so 3 reads four pages and 0 still reads one. The int counter can pass
    // 255, where a uint8_t would wrap and never end the loop.
    for (int page = 0; page <= script.lastPage; ++page) script.pages.push_back(ReadPage(reader));
    script.frameTime = Signed16(reader);
    script.sound1 = reader.Field(TFileType::kSoundField);
    script.sound2 = reader.Field(TFileType::kSoundField);
    script.soundPage1 = Signed16(reader);
    script.soundPage2 = Signed16(reader);
    for (uint8_t& b : script.spare) b = reader.Byte();
  } catch (const RangeError&) {
    // Pages already read are dropped with the entry; a caller never gets half a script.
    return std::nullopt;
  }
  return entry;
}
