// The requests the scripted server knows, each with the layout of its bytes after the code (and
// after the sub-code where the row names one), written from the request tables the client's
// builders follow, so that the server catches a builder that strays from them.
//
// A layout is a list of fields separated by blanks:
//   name:1, name:2, name:4, name:8   a number of that width
//   =V, =V:W                         a fixed number V, one byte or W bytes wide
//   name:L1, name:L2                 a text after a 1- or 2-byte length
//   name:text                        a text to the end (may be empty)
//   links                            the chat item links: a count of at most 5, 5 bytes each
//   seq                              the 4-byte sequence value
//   check                            the check byte
//   sum                              the 4-byte sum of every byte after it
//   proof                            the client report's proof byte of the session key
//   name*(f,f...)                    the fields in brackets as many times as the number `name`
//                                    read before says
//   *(f,f...)                        the fields in brackets repeated to the end
//   ?field                           a field that may end the request or be left out
// A field marked + (+name:2, +seq) counts in the sum that picks the check function of a request
// that picks it by its fields.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/protocol_values.h"

struct RequestLayout {
  RequestLayout(uint8_t c, int s, const char* n, const char* f,
                std::optional<protocol::CheckedRequest> picked = std::nullopt)
      : code(c), sub(s), name(n), fields(f), selection(picked) {}

  uint8_t code;
  int sub;  // the first byte after the code that picks this row; -1 for any
  const char* name;
  const char* fields;
  // How its check byte picks its function: by the sum of its marked fields and its own
  // constant, or, without one, by the sum of every byte before the check byte (the byte sum
  // excepted).
  std::optional<protocol::CheckedRequest> selection;
};

// Every known request; a code may have several rows, of which a request must match one.
const std::vector<RequestLayout>& KnownRequests();
