#include "handlers/wedding_handler.h"

#include "base/errors.h"
#include "base/file_log.h"
#include "handlers/payload_fields.h"
#include "net/game_link.h"
#include "world/man.h"
#include "world/man_manager.h"
#include "world/map_ctrl.h"
#include "world/player_manager.h"

namespace {

// The player's name when the client holds his record; nothing otherwise.
const Twb_Player* HeldPlayer(int32_t id) {
  return PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(id)) : nullptr;
}

// The wedding show decorates a wedding whose first partner (or, not on the map, the second)
// walks here with the wedding pet.
bool DecoratedWedding(int32_t idA, int32_t idB) {
  constexpr int32_t kWeddingPet = 52016;
  if (!ManManager) return false;
  const Twb_Man* man = ManManager->GetManById(idA);
  if (!man) man = ManManager->GetManById(idB);
  return man && man->pet && man->pet->kind == kWeddingPet;
}

// A wedding: the full show plays again from its opening burst, and the couple is congratulated.
void Wedding(std::string_view fields) {
  const int32_t idA = IdAt(fields, 0), idB = IdAt(fields, 4);
  const Twb_Player* a = HeldPlayer(idA);
  const Twb_Player* b = HeldPlayer(idB);
  if (!a || !b) return;
  if (MapCtrl) {
    MapCtrl->ShowStep = 0;
    MapCtrl->ShowOn = 1;
    MapCtrl->WeddingBurst = 1;
  }
  Link().AddNotice("恭喜" + GetPlayerName(*a) + "与" + GetPlayerName(*b) + "结婚", 0);
  if (MapCtrl && DecoratedWedding(idA, idB)) MapCtrl->WeddingOn = 1;
}

// A short show: its last launches only.
void FireworkShow() {
  if (!MapCtrl) return;
  MapCtrl->ShowStep = 65;
  MapCtrl->ShowOn = 1;
}

}  // namespace

void HandleWedding(const std::string& payload) {
  if (payload.empty()) throw RangeError("message 174 without its sub-code");
  const std::string_view fields = std::string_view(payload).substr(1);
  switch (uint8_t(payload[0])) {
    case 6:
      Wedding(fields);
      break;
    case 13:
      FireworkShow();
      break;
    default:
      WriteClientLog("not built: message 174 sub-code " + std::to_string(uint8_t(payload[0])));
      break;
  }
}
