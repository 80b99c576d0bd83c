// The frame every server family message passes: [sub-code][body]. A family dispatcher is a table
// of sub-code ranges and the case each runs; RunFamily picks the row and hands the case a
// FamilyBody, a cursor over the body that reads the fixed-width fields of the family layouts.
// A read past the end of the body is a RangeError: it ends that message's handling (the stage
// controller's guard logs and drops it) and what the case did before stays.
//
// Rules of the frame: an empty payload changes nothing; a sub-code without a row changes
// nothing and logs nothing; the dispatcher keeps no state between messages.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class FamilyBody {
 public:
  explicit FamilyBody(std::string_view body) : body_(body) {}

  uint8_t Byte();
  uint16_t Word();      // 16 bits, unsigned, little-endian
  int32_t Long();       // 32 bits, signed, little-endian
  int32_t Id();         // a Long that must not be negative
  double Double();      // 8-byte IEEE value
  // A length byte and up to `width` bytes: the text is the first min(length, width) of them,
  // and the cursor passes the length byte and `width` bytes.
  std::string ShortText(size_t width);
  // A length byte and that many bytes.
  std::string ByteText();
  // The bytes from the cursor to the end; the cursor moves to the end.
  std::string Rest();
  void Skip(size_t count);

  size_t Remaining() const { return body_.size() - at_; }
  bool AtEnd() const { return at_ >= body_.size(); }
  size_t Position() const { return at_; }

 private:
  std::string_view Take(size_t size);

  std::string_view body_;
  size_t at_ = 0;
};

// A case of a family: the sub-code and a cursor on the body (the payload after the sub-code).
using FamilyCase = void (*)(uint8_t sub, FamilyBody& body);

struct SubCodeRow {
  uint8_t first, last;
  FamilyCase run;
};

// Runs the row whose range holds the payload's first byte; nothing for an empty payload or a
// sub-code without a row.
void RunFamily(std::string_view payload, std::span<const SubCodeRow> table);
