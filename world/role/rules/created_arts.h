// The command panel's martial-art creation: its values and the creation sets' requirements.
#pragma once

#include <cstdint>

#include "base/globals.h"

// What the command panel keeps of a martial-art creation between the server's messages.
struct CreationPanelValues {
  // The art whose lights and sound a light change (message 182 sub-code 12) sets; whoever asks
  // the server for the change sets it. 0: none, the change opens nothing.
  uint16_t lightChangeArt = 0;
  int32_t partnerId = 0;      // the co-creation partner
  // The combined art's category: the invitation's byte on the invited side, the challenged
  // category on the inviting side; 0 while none is being made.
  uint8_t invitation = 0;
  uint8_t invitePartner = 0;  // ask for a combined-skill partner after a refusal
  uint8_t setNumber = 0;      // the creation set 1 .. 3, then the challenge's weapon class
  uint8_t seaSwitch = 0;      // sub-code 20's switch
  // The basic-skill level of the category the wizard checked.
  uint16_t weaponLevel = 0;
};
inline Global<CreationPanelValues> CreationPanel;
CreationPanelValues& Creation();

// The first unmet requirement of creation set 1, 2 or 3 (combat experience, basic inner power,
// fame, world experience, insight, study points) as 1 .. 6; 0 when all are met.
uint8_t CreationSetCheck(int32_t set);
