// The numbered choice lists: one builder fills the shared selection list with a list kind and
// shows it. Kinds 1..29, 32..44 and 46 are in use; the text carries the kind's data (counts,
// records, a decimal number) or nothing. Kind 44 shows no list: it hands the slot toy's prizes
// on to the activity messages. A malformed text shows nothing and writes a log line.
#pragma once

#include <cstdint>
#include <string_view>

void ShowChoiceList(uint8_t kind, std::string_view text);
