// The byte stream of widgets and windows (little-endian), and the class codes of the children
// a window stream can hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Twb_GrBasic;

// Reads a widget stream; every read past its end throws StreamError and moves nothing.
class WidgetReader {
 public:
  explicit WidgetReader(std::string_view data) : data_(data) {}

  uint8_t U8();
  uint16_t U16();
  int32_t I32();
  // A text of `length` bytes; a negative length or one past the end is refused.
  std::string Text(int32_t length);
  size_t Position() const { return position_; }

 private:
  const char* Take(size_t count);

  std::string_view data_;
  size_t position_ = 0;
};

void WriteU8(std::string& stream, uint8_t value);
void WriteU16(std::string& stream, uint16_t value);
void WriteI32(std::string& stream, int32_t value);

// Class codes of window children: 1 a label, 2 an editor (or a class derived from either); 0 for
// a child the stream cannot hold.
int32_t StreamClassCode(const Twb_GrBasic& child);
// Creates a child of that class with the window as parent; an unknown code throws StreamError.
Twb_GrBasic* CreateStreamChild(int32_t classCode, Twb_GrBasic& window);
