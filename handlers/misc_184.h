// Message 184, the family of role, item and notice news: [sub-code][body]. The extra bag's
// sub-codes are handled here (177 the bag's content, 178 the items stored, 179 the items taken,
// 180 the bag's flag); the other rows join as their subsystems come.
#pragma once

#include <string>

void DispatchMisc184(const std::string& payload);
