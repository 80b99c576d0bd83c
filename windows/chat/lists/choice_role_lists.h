// The choice-list kinds whose lines come from the own role: its bags, arts, life skills, weapon
// records and guardian deities (kinds 6, 7, 10, 21, 23, 24, 27..29 and 32..43).
#pragma once

#include <cstdint>
#include <string_view>

class TVorn_Form;

namespace choice {

bool IsRoleKind(uint8_t kind);
// Fills the list for the kind; false when nothing is to be shown.
bool FillRoleKind(TVorn_Form& list, uint8_t kind, std::string_view text);

}  // namespace choice
