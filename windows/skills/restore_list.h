// Restoration of advanced equipment: a restoration tool lists the pieces of bags 1 and 2 of its
// grade that one of the role's advanced smithing or weaving records can restore, and the line
// the player chooses is sent to the server.
#pragma once

#include <cstdint>

// The tool (id, value, kind byte) is kept as the item in use; the list shows, or a line tells
// that nothing fits.
void ShowRestoreList(uint16_t tool, uint16_t value, uint8_t kind);
// The list's option: line n (1-based) becomes the entry being restored and is sent.
void ChooseRestoreItem(int32_t line);
