/*
 * Reads and writes the little-endian fields of a widget stream and maps child widgets to class
 * codes and back. The typed reads all go through Take, which checks the bounds and advances the
 * position, while the writers append to the caller's string.
 */
#include "ui/widget_stream.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/errors.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"

const char* WidgetReader::Take(size_t count) {
  // Comparing with the bytes left, instead of adding count to the position, cannot overflow: at 6
  // of 8 a count of 3 exceeds 2 and throws before the position moves.
  if (count > data_.size() - position_) {
    char text[96];
    std::snprintf(text, sizeof text, "widget stream: %zu bytes wanted at %zu of %zu", count,
                  position_, data_.size());
    throw StreamError(text);
  }
  const char* at = data_.data() + position_;
  position_ += count;
  return at;
}

uint8_t WidgetReader::U8() {
  return uint8_t(*Take(1));
}
uint16_t WidgetReader::U16() {
  return LoadLe16(Take(2));
}
int32_t WidgetReader::I32() {
  return LoadLeI32(Take(4));
}

std::string WidgetReader::Text(int32_t length) {
  // A negative length must stop here, since the cast to size_t would turn it into a huge count.
  if (length < 0) {
    char text[64];
    std::snprintf(text, sizeof text, "widget stream: text length %d", length);
    throw StreamError(text);
  }
  return std::string(Take(size_t(length)), size_t(length));
}

void WriteU8(std::string& stream, uint8_t value) {
  stream.push_back(char(value));
}

void WriteU16(std::string& stream, uint16_t value) {
  char bytes[2];
  StoreLe16(bytes, value);
  stream.append(bytes, 2);
}

void WriteI32(std::string& stream, int32_t value) {
  char bytes[4];
  StoreLe32(bytes, uint32_t(value));
  stream.append(bytes, 4);
}

int32_t StreamClassCode(const Twb_GrBasic& child) {
  if (dynamic_cast<const Twb_Label*>(&child)) return 1;
  if (dynamic_cast<const Twb_Editor*>(&child)) return 2;
  return 0;
}

Twb_GrBasic* CreateStreamChild(int32_t classCode, Twb_GrBasic& window) {
  if (classCode == 1) return new Twb_Label(&window);
  if (classCode == 2) return new Twb_Editor(&window);
  char text[64];
  std::snprintf(text, sizeof text, "widget stream: unknown class code %d", classCode);
  throw StreamError(text);
}
