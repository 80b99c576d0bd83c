#include "battle/tournaments/qpet_trade_pick.h"

#include "net/requests_pets.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

void QPetPickNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The partner the clicked man stands for, or none (the own man, a man in a special state or
// with a carriage, a man no longer known).
Twb_Man* QPetTradePartner(const Twb_Man& clicked) {
  const int32_t id = clicked.GetPetTradePartner();
  if (id == -1 || !ManManager) return nullptr;
  return ManManager->GetManById(id);
}

}  // namespace

void PickQPetTradePartner() {
  if (!Cursor) return;
  void* object = MenuHandler && !MenuHandler->MouseOverWidget() ? MenuHandler->MouseOverObject()
                                                                 : nullptr;
  const SceneObjectKind kind =
      object ? Reach<ScenePort>().SceneObjectKindOf(object) : SceneObjectKind::kUnknown;
  if (kind == SceneObjectKind::kNpc) QPetPickNotice("欲进行Q宝交易请点选玩家");
  const Twb_Man* partner =
      kind == SceneObjectKind::kMan ? QPetTradePartner(*static_cast<Twb_Man*>(object)) : nullptr;
  if (!partner) return Cursor->KeepTargetPick();
  if (partner->pet && partner->pet->kind > 0) {
    QPetPickNotice("无法与身上已有Q宝的玩家进行交易");
  } else if (PetRequests* sender = PetSender()) {
    sender->SendPetTradeRequest(partner->Id());
  }
  Cursor->CancelCarry();
}
