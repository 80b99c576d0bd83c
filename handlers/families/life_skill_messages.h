// Message 188's role state: the strong-box flag (sub-code 44), life-skill practice (54), the
// object in use (55), the owl and the servant (56-60), the NPC talk window (61), follower figures
// (62), the meridian, martial-effect and third-rebirth markers (63, 65, 96), the point balance
// and the trade window's points (92, 93) and the refining start (94).
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void RunLifeSkillMessage(uint8_t sub, FamilyBody& body);
