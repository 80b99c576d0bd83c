// The frame every server family message passes: [sub-code][body]. A family dispatcher is a table
// of sub-code ranges and the case each runs; RunFamily picks the row and hands the case a
// FamilyBody, the strict message reader over the body, for the fixed-width fields of the family
// layouts.
// A read past the end of the body is a RangeError: it ends that message's handling (the stage
// controller's guard logs and drops it) and what the case did before stays.
//
// Rules of the frame: an empty payload changes nothing; a sub-code without a row changes
// nothing and logs nothing; the dispatcher keeps no state between messages.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "net/msg_fields.h"

// The body's reader: byte, word, long (Int), id, double (Real), texts and the rest, strict.
using FamilyBody = MsgFieldReader;

// A case of a family: the sub-code and a cursor on the body (the payload after the sub-code).
using FamilyCase = void (*)(uint8_t sub, FamilyBody& body);

struct SubCodeRow {
  uint8_t first, last;
  FamilyCase run;
};

// Runs the row whose range holds the payload's first byte; nothing for an empty payload or a
// sub-code without a row.
void RunFamily(std::string_view payload, std::span<const SubCodeRow> table);
