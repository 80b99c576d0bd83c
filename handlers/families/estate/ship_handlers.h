// Message 186, the ships: the shipyard and ship choice, invitations aboard, boarding, the ships
// around at sea with their shots, hits, durability, marks and wrecks, supplies and sales.
#pragma once

#include <cstdint>
#include <string>

// Twb_StageCtrl.HandleShips.
void HandleShips(const std::string& payload);

struct SeaPoint {
  int32_t x = 0, y = 0;
  uint16_t map = 0;
};
// Twb_StageCtrl.SeaEntryPoint: the sea position and sea map of a harbour map; other maps leave
// `point` as it is.
void SeaEntryPoint(SeaPoint& point, uint16_t map);
// The invitation's continuation: [156][14][inviter:4][1 accept / 2 refuse].
void AnswerBoardInvite(bool confirmed, int32_t inviterId);
