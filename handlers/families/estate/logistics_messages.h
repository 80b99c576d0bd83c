// Message 188's logistics centre: the own centre's list (sub-code 46), the bank's items to store
// and the store result (48, 47), another player's centre and the take result (51, 52), the
// players who authorised the role (50), and the permissions (49, 53).
#pragma once

#include <cstdint>
#include <string>

#include "handlers/families/family_frame.h"

void RunLogisticsMessage(uint8_t sub, FamilyBody& body);
// The name typed for a permission: refused for the own character, else sent with the kind.
void AnswerLogisticsPermitName(bool confirmed, const std::string& name, uint8_t kind);
