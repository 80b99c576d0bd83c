// The invitation aboard's pick: whom the captain clicked on the map and whether a rule keeps
// him off the ship.
#pragma once

#include <cstdint>

class Twb_Man;

// What a pick comes to: the man to invite (0 none) or the notice that refuses him.
struct InvitePick {
  int32_t invitee = 0;
  const char* refusal = nullptr;
};

// The man under the mouse on the map; nullptr over a window, empty ground or another object.
const Twb_Man* PickedInvitee();

// Another player's man the player manager knows; a man the man manager holds must also travel
// light (no party, pet, mercenary, escort or horse) and match the own man's merchant look.
InvitePick JudgeInvitePick(const Twb_Man* man);

// Appearance bytes 11..18 and 138..145 dress a merchant.
bool MerchantLook(uint8_t look);
