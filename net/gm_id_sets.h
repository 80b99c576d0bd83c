// The game-master id sets, agreed with the server, that the single-code requests test besides
// the broad set.
#pragma once

#include <cstdint>

namespace protocol {

// Game masters whose trade requests are never sent.
inline bool InTradeGameMasterSet(int32_t id) {
  return id >= 71 && id <= 300;
}

// The game-master roles: the control bar shows them the scene's number and text.
inline bool InGmRoleSet(int32_t id) {
  return id == 81 || id == 90 || id == 100 || id == 300;
}

// Game masters a party leader cannot pick into his party.
inline bool InPartyPickGameMasterSet(int32_t id) {
  return id >= 71 && id <= 400;
}

// Game masters whose jail orders are also written to the local jail log.
inline bool InJailLogGameMasterSet(int32_t id) {
  return id >= 71 && id <= 90;
}

}  // namespace protocol
