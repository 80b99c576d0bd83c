// Message 182, the family of the self-created martial arts: [sub:1][body]. The own self-created
// list and the speed entries of the skill shows, the co-creation with a partner, the
// self-challenge, light effects and their editing, the creation sets' requirements, and a few
// values of the battle stage and the scene.
#pragma once

#include <cstdint>
#include <string>

// An empty payload, a body shorter than its fields, a negative id, a flag index above 8, a
// light number outside 1-120, a page of more than 2700 records and a 256th speed entry are
// RangeErrors (what was done before stays).
void HandleWugonCreation(const std::string& payload);
// The co-creation invitation's answer (the box's continuation): accepted, the inviter.
void SendChoiceD(bool accepted, int32_t inviterId);
