/*
 * Routes a message by its first byte to one row of the caller's table.
 */
#include "handlers/families/family_frame.h"

void RunFamily(std::string_view payload, std::span<const SubCodeRow> table) {
  if (payload.empty()) return;
  const uint8_t sub = uint8_t(payload[0]);
  for (const SubCodeRow& row : table) {
    if (sub < row.first || sub > row.last) continue;
    FamilyBody body(payload.substr(1));
    row.run(sub, body);
    // The first match ends the scan, so an earlier row wins an overlap.
    return;
  }
}
