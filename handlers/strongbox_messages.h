// The strongbox's sub-codes of message 185: the answer to an application (34), the withdrawal
// list (36), the storage fee of the item being stored (37) and the storage window's opening
// (40). Each gets the body after the sub-code.
#pragma once

#include <cstdint>
#include <string_view>

// True when the sub-code is one of these.
bool IsStrongBoxSubCode(uint8_t sub);
void HandleStrongBox185(uint8_t sub, std::string_view body);
