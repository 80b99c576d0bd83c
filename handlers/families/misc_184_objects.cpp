// Message 184: the placed map objects (campfires, sand castles, wish trees), the
// barbecue window at a campfire and the thrown projectiles.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/shared_random.h"
#include "gfx/sound_form.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/misc_184_cases.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

namespace K = PlacedKind;
constexpr uint16_t kSandCastleItem = 63012, kWishItem = 58108;
constexpr int32_t kObjectLogChannel = 14;
// The state RemoveOnePiece falls back to when no piece could be removed in state 0.
constexpr uint8_t kRackPendingState = 20;
constexpr uint16_t kCampfireItem = 45028, kRackItem = 45029;
constexpr uint8_t kPlacedItemKind = 200;
// A castle placed by sub-code 92 starts at 15; sub-code 91 hands the registry 100 along with each
// new value.
constexpr uint8_t kNewCastleCompletion = 15, kCastleCloseAt = 100;

// [id:4][x:2][y:2][grill:1][fire:1] each; a campfire already there stays as it is.
void CampfireList(FamilyBody& body) {
  TVorn_ItemNpcManager& registry = EnsureItemNpcPictures(K::kCampfire);
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    // Declarators of one declaration are initialised from left to right, so x is read before y. As
    // two arguments of one call the reads would have no fixed order.
    const uint16_t x = body.Word(), y = body.Word();
    const uint8_t grill = body.Byte(), fire = body.Byte();
    // The check stands after the whole record is read, so skipping a known campfire leaves the
    // reader at the start of the next record.
    if (registry.FindItemNpc(id, K::kCampfire) >= 0) continue;
    // A grill byte of 0 means no grill and becomes kNoGrill; another value is passed on as it
    // came.
    registry.AddItemNpc(id, K::kCampfire, x, y, grill == 0 ? TVorn_ItemNpcManager::kNoGrill : grill,
                        fire);
  }
}

// One campfire with the big fire and no grill.
void OneCampfire(FamilyBody& body) {
  TVorn_ItemNpcManager& registry = EnsureItemNpcPictures(K::kCampfire);
  const int32_t id = body.Int();
  const uint16_t x = body.Word(), y = body.Word();
  if (registry.FindItemNpc(id, K::kCampfire) < 0)
    registry.AddItemNpc(id, K::kCampfire, x, y, TVorn_ItemNpcManager::kNoGrill, 0);
}

// The grill's item ids to the end; a cut last id is logged and left, the list keeps the whole ones.
std::vector<uint16_t> ItemList(FamilyBody& body) {
  // Ids are taken two bytes at a time: a rest of 5 bytes gives two ids and leaves one byte, which
  // only causes the log line.
  std::vector<uint16_t> items;
  while (body.Remaining() >= 2) items.push_back(body.Word());
  if (!body.AtEnd()) WriteErrorLog("grill list: a cut item id after the whole ones skipped");
  return items;
}

// The piece leaves the bag in state 0, or in the pending-use state when none is free.
void RemoveOnePiece(uint16_t id, uint16_t value, uint8_t kind) {
  if (!wb_Role1) return;
  if (!wb_Role1->RemoveItem(id, value, kind, 0))
    wb_Role1->RemoveItem(id, value, kind, kRackPendingState);
}

void LaidOnRack(FamilyBody& body) {
  const uint16_t id = body.Word(), value = body.Word();
  const uint8_t kind = body.Byte();
  Notice(TabledItemName(id) + "已经置入烤肉架");
  RemoveOnePiece(id, value, kind);
}

void Roasted(FamilyBody& body) {
  const uint16_t id = body.Word(), value = body.Word();
  const uint8_t kind = body.Byte();
  // The notice comes only when the dish differs from the remembered one, so a run of the same dish
  // is announced once while each piece still enters the bag. PlantRefused and PillExpired choose
  // their texts by the same lastItem, so a write here also affects them.
  if (id != Panel().lastItem) {
    Notice("香喷喷，热腾腾的" + TabledItemName(id) + "，好烫哦！趁热吃吧！");
    Panel().lastItem = id;
  }
  if (wb_Role1) wb_Role1->AddItem(id, value, kind, 0);
}

void FirePlaced(FamilyBody& body) {
  // The first byte tells a campfire (1) from a rack (2). Result 1 takes the used piece out of the
  // bag; another result only gives the notice.
  const uint8_t what = body.Byte(), result = body.Byte();
  if (what == 1) {
    if (result == 1) return RemoveOnePiece(kCampfireItem, 0, kPlacedItemKind);
    return Notice("造营火数量客满，请稍待...");
  }
  if (what == 2) {
    if (result == 1) return RemoveOnePiece(kRackItem, 0, kPlacedItemKind);
    return Notice("放置烤肉架失败");
  }
}

// Writes the builder's line to the chat log, or nothing when the builder is not among the held
// players. The count arrives a hundredfold and the division drops the remainder, so 1250 is shown
// as 12.
void CastleLog(int32_t builder, int32_t count) {
  const Twb_Player* player = HeldPlayer(builder);
  if (!player) return;
  char text[160];
  std::snprintf(text, sizeof text, "<沙堡讯息>%s堆好沙堡，目前组织累计沙堡数为%d个",
                GetPlayerName(*player).c_str(), int(count / 100));
  Reach<ChatPort>().AddLogLine(text, kObjectLogChannel, 1, -1);
}

// A castle is registered under its builder's role id, which is why the id can be compared with
// OwnRoleId and the builder of sub-code 95 finds the castle directly.
void SandCastle(uint8_t sub, FamilyBody& body) {
  TVorn_ItemNpcManager& registry = EnsureItemNpcPictures(K::kSandCastle);
  switch (sub) {
    case 90:
      return Reach<HousingPort>().RegisterSandCastles(std::string(body.Rest()));
    case 91: {
      // The id needs a statement of its own: with both reads inside the call, the compiler could
      // take the value byte first and misread the two fields.
      const int32_t id = body.Int();
      return registry.SetValue(K::kSandCastle, id, body.Byte(), kCastleCloseAt);
    }
    case 92: {
      const int32_t id = body.Int();
      const uint16_t x = body.Word(), y = body.Word();
      const uint8_t style = body.Byte();
      registry.AddItemNpc(id, K::kSandCastle, x, y, style, kNewCastleCompletion);
      // Only the player who built this castle stops carrying on the cursor; others on the map just
      // see it appear.
      if (id == OwnRoleId() && Cursor) Cursor->CancelCarry();
      return;
    }
    case 93:
      return registry.RemoveItemNpc(body.Int(), K::kSandCastle);
    case 94:
      if (body.Byte() != 1) return Notice("堆沙堡失败");
      if (wb_Role1) wb_Role1->RemoveItem(kSandCastleItem, 0, kPlacedItemKind, 0);
      return;
    case 95: {
      const int32_t builder = body.Int();
      const int32_t count = body.Int();
      // The castle may not be registered here, so the pointer is tested before it is marked. The
      // sound and the log line follow in either case.
      if (PlacedObject* castle = registry.GetItemNpc(registry.FindItemNpc(builder, K::kSandCastle)))
        castle->closing = true;
      if (builder == OwnRoleId()) PlaySound("sg16", false);
      return CastleLog(builder, count);
    }
    default:
      return;
  }
}

// The wish goes up as a firework over the wish tree of the current map, whose lights come on.
void ShowWish(FamilyBody& body) {
  // The wish tree is registered under its map's number, so the current map number finds it.
  // Without a registry, a scene or a tree the function leaves before the firework and the log
  // line.
  const int32_t writer = body.Int();
  const std::string text(body.Rest());
  if (!ItemNpcManager || !SceneCtrl) return;
  PlacedObject* tree =
      ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(SceneCtrl->mapNumber, K::kWishTree));
  if (!tree) return;
  // For a writer who is not held the name stays empty, and the log line then shows the wish
  // without one.
  const std::string name = HeldPlayer(writer) ? PlayerNameById(writer) : std::string();
  // The random shifts scatter the fireworks around a point 100 and 300 away from the tree's own
  // position, so that several wishes do not all rise from one spot.
  const int32_t dx = SharedRandom(30) - 15, dy = SharedRandom(60) - 30;
  Reach<HousingPort>().FlyWish(tree->x + 100 + dx, tree->y + 300 + dy, text);
  // The bags hold the wish piece with kind byte 200 in state 0 (states are 7 bits). Every role
  // on the map hears each wish; only the writer's own piece was used.
  if (wb_Role1 && writer == OwnRoleId()) wb_Role1->RemoveItem(kWishItem, 0, kPlacedItemKind, 0);
  tree->popValue = 1;
  Reach<ChatPort>().AddLogLine("<圣诞心愿>" + name + ":" + text, kObjectLogChannel, 1, -1);
}

}  // namespace

// Sub-codes that add objects fetch the registry through EnsureItemNpcPictures, while 22 to 25
// change or remove a campfire only if a registry already exists. The rest of the body goes
// unparsed to the ports for 160 and 161.
void RunMisc184ObjectCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 20:
      return CampfireList(body);
    case 21:
      return OneCampfire(body);
    // The grill value is fixed at 1 here; sub-code 24 makes the same call with a value from the
    // body.
    case 22: {
      const int32_t id = body.Int();
      if (ItemNpcManager) ItemNpcManager->SetCampfireGrill(id, 1);
      return;
    }
    case 23: {
      const int32_t id = body.Int();
      const uint8_t fire = body.Byte();
      if (ItemNpcManager) ItemNpcManager->SetCampfireFire(id, fire);
      return;
    }
    case 24: {
      const int32_t id = body.Int();
      const uint8_t grill = body.Byte();
      if (ItemNpcManager) ItemNpcManager->SetCampfireGrill(id, grill);
      return;
    }
    case 25: {
      const int32_t id = body.Int();
      if (ItemNpcManager) ItemNpcManager->RemoveItemNpc(id, K::kCampfire);
      return;
    }
    case 26: {
      // The ids are read before the window is asked, since both ways need them: an open window
      // gets the new list in place, a closed one is opened with it.
      const std::vector<uint16_t> items = ItemList(body);
      if (Reach<HousingPort>().BarbecueOpen()) return Reach<HousingPort>().SetGrillList(items);
      return Reach<HousingPort>().OpenBarbecue(items);
    }
    case 27:
    case 28: {
      const uint16_t item = body.Word();
      // Single additions and removals count only for an open window; a closed one gets its full
      // list from sub-code 26 when it opens.
      if (!Reach<HousingPort>().BarbecueOpen()) return;
      if (sub == 27) return Reach<HousingPort>().AddToGrill(item);
      return Reach<HousingPort>().RemoveFromGrill(item);
    }
    case 29:
      return LaidOnRack(body);
    case 30:
      return Roasted(body);
    case 31:
      return FirePlaced(body);
    case 90:
    case 91:
    case 92:
    case 93:
    case 94:
    case 95:
      return SandCastle(sub, body);
    case 160:
      return Reach<SeaPort>().HandleThrow(std::string(body.Rest()));
    case 161:
      return Reach<SeaPort>().HandleImpact(std::string(body.Rest()));
    case 162:
      return EnsureItemNpcPictures(K::kWishTree).AddWishTree(body.Rest());
    case 163:
      return ShowWish(body);
    default:
      return;
  }
}
