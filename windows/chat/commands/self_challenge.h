// The command panel's answer to the self-challenge question of the martial-art creation: yes
// starts the fight against the own double for the category, no cancels the creation.
#pragma once

#include <cstdint>

// The weapon class the challenge may wield for a category (0..4 or 11); 0 for any other.
uint8_t ChallengeWeaponClass(int32_t category);
void SelfChallengeAnswered(bool confirmed, int32_t category);
