// Two rules that every window that takes a piece into keeping asks: whether the piece is a
// switched-on special gear, and whether its item class may be stored or traded.
#pragma once

#include <cstdint>

// True (refused, with the notice "该物品已启用，无法执行此动作") for a switched-on special
// gear; false for every other piece.
bool RefuseActivatedItem(uint16_t id, uint16_t value, uint8_t count);
// False for item classes 4, 5, 8, 9 and 12 in mode 0, and 4, 5, 8 and 12 in mode 1; true
// otherwise and for other modes.
bool IsItemKindStorable(uint16_t id, int32_t mode);
