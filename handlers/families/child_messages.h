// Message 191 from sub-code 61 to 103: pregnancy and birth, the own child's record, bags and
// tools, the pieces passed between the role and the child, the children's work and state on the
// map, other players' children, the child's name and a few settings confirmations. A child's id
// is its parent's man id + 30,000,000.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/families/family_frame.h"

// One child sub-code of message 191; the sect frame hands them on.
void RunChildSubCode(uint8_t sub, FamilyBody& body);

// The continuation of the naming prompt: a good name goes out as [164][23][key:2][name]; an
// empty or refused one asks again, with no way to cancel.
void AskChildName(bool confirmed, const std::string& text);
