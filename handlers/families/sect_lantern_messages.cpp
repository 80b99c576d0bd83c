/*
 * Each sub-code of message 188 is routed by RunSectLanternMessage to a handler that takes its
 * fields from the body in wire order, then shows a notice or dialog or calls a port. The merge
 * handlers share mergeVoteOpen on the own role: a vote opens it and a finished merge closes it.
 * Wishes need the lantern set that sub-code 77 creates, and without it they are logged and
 * dropped. The forms, managers and own role are tested for null before use.
 */
#include "handlers/families/sect_lantern_messages.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "features/events/guess_light_handler.h"
#include "features/society/important_notices.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_state.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/panel_lists.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace sect188 {

constexpr uint8_t kLanterns = 36;
// Player id 4, lantern number 1 and the wish's length byte 1: the least a record in Lanterns can
// take.
constexpr size_t kLanternHeader = 6;

// The whole body becomes the last notice, which the strip scrolls again once its queue runs
// empty, and scrolls in behind the notices still queued.
void ImportantNotice(const std::string& text) {
  if (!ImportantMes) return;
  ImportantMes->LastNotice = text;
  ImportantMes->AddMessage(text, 0);
}

void ShowMessageBox(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

// Null without a manager; callers also test the result before taking the name, as an id may be
// unknown.
Twb_Faction* FactionOf(uint16_t id) {
  if (!FactionManager) return nullptr;
  return FactionManager->GetFaction(FactionManager->GetIndexById(id));
}

Twb_Player* OwnPlayer() {
  return wb_Role1 ? HeldPlayer(wb_Role1->roleId) : nullptr;
}

// The invitation is dropped without an answer when invites are off or the inviter is not a held
// player. Otherwise both yes and no go on to SectMergeAnswered.
void MergeInvite(FamilyBody& body) {
  const Twb_Player* player = HeldPlayer(body.Int());
  if (!Reach<ShellPort>().SectMergeInvitesOn() || !player || !OKCancelForm) return;
  OKCancelForm->Ask(0, player->name + "邀你合并门派",
                    [](bool confirmed, int32_t) { SectMergeAnswered(confirmed); });
}

void MergeAgreed(FamilyBody& body) {
  if (const Twb_Faction* faction = FactionOf(body.Word()))
    ShowMessageBox(faction->name + "同意并派");
}

// The surviving sect's id comes first. With 7 and 3 in the body, an own man of sect 3 moves to 7,
// while one of sect 5 stays there.
void MergeDone(FamilyBody& body) {
  const uint16_t newId = body.Word();
  const uint16_t oldId = body.Word();
  if (wb_Role1) wb_Role1->mergeVoteOpen = 0;
  if (Twb_Player* own = OwnPlayer()) {
    if (own->sectId == oldId) own->sectId = newId;
    // Looked up after the id change, so that the title carries the surviving sect's name; an
    // unknown sect empties it.
    const Twb_Faction* faction = FactionOf(own->sectId);
    SetPlayerTitle(*own, faction ? faction->name : std::string());
  }
  if (FactionManager) FactionManager->RemoveFaction(oldId);
}

void MergeVote(FamilyBody& body) {
  const uint16_t id = body.Word();
  // Opened before the lookups, so the vote counts as open even if the other sect is unknown and no
  // box appears.
  if (wb_Role1) wb_Role1->mergeVoteOpen = 1;
  const Twb_Faction* faction = FactionOf(id);
  if (!faction) return;
  const Twb_Player* own = OwnPlayer();
  const Twb_Faction* ownFaction = own ? FactionOf(own->sectId) : nullptr;
  ShowMessageBox((ownFaction ? ownFaction->name : std::string()) + "将并入" + faction->name +
                 " 请去投票吧");
}

// Unlike MergeAgreed, this still gives its notice for an unknown sect, with the name left out.
void MasterAgreed(FamilyBody& body) {
  const Twb_Faction* faction = FactionOf(body.Word());
  Notice("门主同意将" + (faction ? faction->name : std::string()) + "并入");
}

// Wishes and granted lanterns need the lantern set; the server sends them only on its map.
bool WishLanternsReady(const char* message) {
  if (Reach<SocietyPort>().WishLanternsExist()) return true;
  WriteErrorLog(std::string("188/") + message + ": no wish lanterns, ignored");
  return false;
}

// Lanterns are numbered from 1 to 36, so 0 is refused as well as 37.
bool ValidLantern(uint8_t lantern) {
  if (lantern >= 1 && lantern <= kLanterns) return true;
  WriteErrorLog("188: wish lantern " + std::to_string(lantern) + " ignored");
  return false;
}

void LightLantern(int32_t player, uint8_t lantern, const std::string& wish) {
  if (!ValidLantern(lantern)) return;
  const Twb_Player* wisher = HeldPlayer(player);
  // A wisher who is not held is shown as not online in place of his name; the wish is lit all the
  // same.
  Reach<SocietyPort>().LightLantern(lantern, wisher ? wisher->name : "不在线上", wish);
  if (wb_Role1 && player == wb_Role1->roleId) Reach<SocietyPort>().SetOwnWish();
}

void OneLantern(FamilyBody& body) {
  const int32_t player = body.Int();
  const uint8_t lantern = body.Byte();
  // A single wish has no length byte: it runs to the end of the body.
  const std::string wish(body.Rest());
  if (WishLanternsReady("74")) LightLantern(player, lantern, wish);
}

void Lanterns(FamilyBody& body) {
  if (!WishLanternsReady("75")) return;
  // A tail under 6 bytes ends the list. Each record is read whole before its lantern is checked,
  // so a bad number costs only that one wish.
  while (body.Remaining() >= kLanternHeader) {
    const int32_t player = body.Int();
    const uint8_t lantern = body.Byte();
    const std::string wish = body.TextL1();
    LightLantern(player, lantern, wish);
  }
}

void LanternHandlers(FamilyBody& body) {
  switch (body.Byte()) {
    case 1:
      // Sub-code 77 with 1 keeps an existing set, whereas the default case frees it and starts
      // afresh.
      if (!Reach<SocietyPort>().WishLanternsExist()) Reach<SocietyPort>().CreateWishLanterns();
      return;
    case 2:
      return TVorn_GuessLightHandler::ClearLights();
    default:
      if (Reach<SocietyPort>().WishLanternsExist()) Reach<SocietyPort>().FreeWishLanterns();
      return Reach<SocietyPort>().CreateWishLanterns();
  }
}

// Stored in or taken from the treasure box: the notice, the modal state released, the box freed.
void JewelMoved(FamilyBody& body, const char* head) {
  const uint16_t item = body.Word();
  const uint8_t count = body.Byte();
  Notice(head + std::to_string(count) + "颗" + TabledItemName(item));
  if (MenuHandler) MenuHandler->SetModal(0, nullptr);
  if (Reach<ItemsPort>().JewelBoxExists()) Reach<ItemsPort>().FreeJewelBox();
}

}  // namespace sect188

void RunSectLanternMessage(uint8_t sub, FamilyBody& body) {
  using namespace sect188;
  // A sub-code without a case, such as 69, does nothing.
  switch (sub) {
    case 66:
      return ImportantNotice(std::string(body.Rest()));
    case 67:
      return MergeInvite(body);
    case 68:
      return MergeAgreed(body);
    case 70:
      return MergeDone(body);
    case 71:
      return Notice("门派仓库的东西太多,无法被并");
    case 72:
      return MergeVote(body);
    case 73:
      return MasterAgreed(body);
    case 74:
      return OneLantern(body);
    case 75:
      return Lanterns(body);
    case 76: {
      const uint8_t lantern = body.Byte();
      if (WishLanternsReady("76") && ValidLantern(lantern))
        Reach<SocietyPort>().OpenWishEditor(lantern);
      return;
    }
    case 77:
      return LanternHandlers(body);
    case 78:
      FamilyStates().lotteryPeriod = body.Word();
      return;
    case 79:
      return Reach<ItemsPort>().OpenJewelBox(std::string(body.Rest()));
    case 80:
      return JewelMoved(body, "已成功放置");
    case 81:
      return JewelMoved(body, "已成功提领");
  }
}
