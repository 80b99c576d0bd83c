/*
 * Turns a show script's description into its stored bytes. ShowScriptBytes writes the leading
 * bytes, the pages and the sound fields in order, handing each page's records to PutExtra and
 * PutPicture. Text goes through PutField, so every record has a fixed size. Limits are checked on
 * the way, and a failure throws without returning partial output.
 */
#include "tools/content_writer/show_writer.h"

#include <stdexcept>

#include "tools/content_writer/little_endian.h"

namespace {

// A length byte and the text, padded with zeros to the field's width.
void PutField(std::string& out, const std::string& text, size_t width) {
  // The width includes the length byte, so a field of 61 holds at most 60 bytes of text.
  if (text.size() >= width) throw std::invalid_argument("show script text too long: " + text);
  out += char(text.size());
  out += text;
  out.append(width - 1 - text.size(), '\0');
}

// Always 77 bytes. The casts keep a negative word's bit pattern, so -1 becomes FF FF.
void PutExtra(std::string& out, const ShowExtraSpec& extra) {
  PutLe(out, uint16_t(extra.word1), 2);
  PutLe(out, uint16_t(extra.word2), 2);
  out += char(extra.byte1);
  PutField(out, extra.text, 61);
  PutLe(out, uint16_t(extra.word3), 2);
  out += char(extra.byte2);
  PutLe(out, uint32_t(extra.long1), 4);
  PutLe(out, uint32_t(extra.long2), 4);
}

// Always 75 bytes, the last 16 being the four edges.
void PutPicture(std::string& out, const ShowPictureSpec& item) {
  PutLe(out, uint16_t(item.dx), 2);
  PutLe(out, uint16_t(item.dy), 2);
  out += char(item.flag);
  PutField(out, item.name, 51);
  PutLe(out, item.index, 2);
  out += char(item.spare);
  for (int32_t value : {item.left, item.top, item.right, item.bottom})
    PutLe(out, uint32_t(value), 4);
}

}  // namespace

std::string ShowScriptBytes(const ShowScriptSpec& script) {
  if (script.pages.empty() || script.pages.size() > 256)
    throw std::invalid_argument("a show script has 1 to 256 pages");
  std::string out;
  for (uint8_t b : script.header) out += char(b);
  out += char(script.leadInLast);
  out += char(script.kind);
  // Storing the last index lets one byte cover 256 pages, and is why an empty script is refused.
  out += char(script.pages.size() - 1);
  for (const ShowPageSpec& page : script.pages) {
    if (page.pictures.size() > 255 || page.extras.size() > 255)
      throw std::invalid_argument("a show page has at most 255 pictures and extras");
    out += char(page.pictures.size());
    out += char(page.extras.size());
    // Extras come before pictures, although the picture count is written first.
    for (const ShowExtraSpec& extra : page.extras) PutExtra(out, extra);
    for (const ShowPictureSpec& item : page.pictures) PutPicture(out, item);
  }
  PutLe(out, uint16_t(script.frameTime), 2);
  PutField(out, script.sound1, 61);
  PutField(out, script.sound2, 61);
  PutLe(out, uint16_t(script.soundPage1), 2);
  PutLe(out, uint16_t(script.soundPage2), 2);
  for (uint8_t b : script.spare) out += char(b);
  return out;
}
