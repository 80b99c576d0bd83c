/*
 * Builds a text table entry by growing an index and a body side by side, then compressing the body
 * alone. The index stays unpacked between the header and the packed bytes.
 */
#include "tools/content_writer/text_table_writer.h"

#include "base/byte_order.h"
#include "base/gzip_stream.h"
#include "base/text_scramble.h"

std::string TextTableEntry(const std::vector<EventTextRecord>& texts) {
  std::string body, index;
  for (const EventTextRecord& record : texts) {
    AppendLe32(index, uint32_t(record.id));
    AppendLe16(index, uint16_t(record.text.size()));
    // The offset is taken before the text is appended, and counts within the unpacked body.
    AppendLe32(index, uint32_t(body.size()));
    body += ScrambleText(record.text);
  }
  const std::string packed = GzipDeflate(body);
  std::string entry;
  AppendLe32(entry, uint32_t(body.size()));
  AppendLe32(entry, uint32_t(packed.size()));
  AppendLe32(entry, uint32_t(texts.size()));
  return entry + index + packed;
}
