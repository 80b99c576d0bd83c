#include "handlers/wedding_handler.h"

#include "base/errors.h"
#include "base/file_log.h"
#include "handlers/payload_fields.h"
#include "net/game_link.h"
#include "world/map_ctrl.h"
#include "world/player_manager.h"

namespace {

// The player's name when the client holds his record; nothing otherwise.
const Twb_Player* HeldPlayer(int32_t id) {
  return PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(id)) : nullptr;
}

// A wedding: the full show plays again from its opening burst, and the couple is congratulated.
void Wedding(std::string_view fields) {
  const Twb_Player* a = HeldPlayer(IdAt(fields, 0));
  const Twb_Player* b = HeldPlayer(IdAt(fields, 4));
  if (!a || !b) return;
  if (MapCtrl) {
    MapCtrl->ShowStep = 0;
    MapCtrl->ShowOn = 1;
    MapCtrl->WeddingBurst = 1;
  }
  Link().AddNotice("恭喜" + GetPlayerName(*a) + "与" + GetPlayerName(*b) + "结婚", 0);
  // The decoration of a couple whose pet is of kind 52016 comes with the pets.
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
