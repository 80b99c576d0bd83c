// What the stage controller keeps for the family handlers between messages, and the free-PK
// warning they share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

struct FamilyState {
  // Program-wide: the free-PK warning was shown once this run (a new login keeps it).
  bool freePkNoticeShown = false;
  // Set when a spar invitation is received; the start of a battle reads and clears it.
  bool sparWait = false;
  // The coloured-ball card exchange: 0 gifts, 1 a word swap with another player.
  uint8_t lotteryExchangeMode = 0;
  // The leader who asked for the last organisation merge; both answers send him back.
  int32_t mergeAsker = 0;
  // The role's activities were cancelled while the auction house was open: the next final
  // auction result frees the auction handle.
  bool auctionInterrupted = false;
  // The item whose storage fee was asked last: its name and the fee per piece.
  std::string storageItemName;
  int32_t storageFee = 0;
  // The player whose combination invitation is asked; the answer names him.
  int32_t combineInviter = 0;
  // The key the server gave with its request to name the child; the name goes back with it.
  uint16_t childNamingKey = 0;
  // The furniture last opened for use (1-120), and the scene number of the last house interior.
  uint8_t furnitureNumber = 0;
  uint16_t interiorScene = 0;
  // What the plot objects of the village or town map show, slot by slot (the map handler's
  // object states); rebuilt by each house list, changed in place by a single house.
  std::vector<int32_t> plotObjects;
  // The sea zone: the last facility list as received (the command panel's copy the facilities
  // are rebuilt from), the sea-zone flag, and the sacred beast's level and feed value kept while
  // its window is closed.
  std::string seaFacilityList;
  bool seaZone = false;
  int32_t beastFeed = -1;  // -1 until the server has sent it
  // The number lottery's current period and the permission kind of the last logistics permit
  // request (1 grant, 2 revoke).
  uint16_t lotteryPeriod = 0;
  uint8_t logisticsPermitKind = 0;
};

inline Global<FamilyState> FamilyStateHolder;
// Created on first use; lives for the run.
FamilyState& FamilyStates();

// Twb_StageCtrl.ShowFreePkNotice: the large OK/cancel box with the free-PK warning (created and
// registered on first use), unless it was shown this run.
void ShowFreePkNotice();
// Twb_CommandForm.AnswerFreePkNotice, the box's continuation: not confirmed ends the program.
void AnswerFreePkNotice(bool confirmed);
