/*
 * Routes message 190 by its sub-code through one table of rows to small handlers, which decode the
 * body and then change the own role, the scene, a window or a dialog. The love request and the
 * child question take two steps: a handler opens a timed dialog, and the dialog's continuation
 * sends the player's choice to the server. A request that cannot be accepted skips the dialog and
 * sends the same refusal. Most handlers depend on globals such as the own role or a form and skip
 * the part whose object is absent. Several only pass the remaining bytes to routines shared with
 * other code.
 */
#include "handlers/families/misc_190.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/id_ranges.h"
#include "base/now_time.h"
#include "battle/engine/fighter_updates.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/core/support_routines.h"
#include "handlers/families/family_frame.h"
#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/items/gun_load.h"
#include "windows/items/item_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/study_teacher.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace misc190_cases {

constexpr uint16_t kBullet = 58214, kRemovedBy19 = 58204;
constexpr uint8_t kNeverAges = 200, kMarkedState = 20;
constexpr int32_t kLoveCursorMode = 1, kLoveAnswerCursor = 54, kLovePickCursor = 61;
constexpr const char* kLoveCursorFile = "cursor\\Cur25_02.ani";
constexpr int32_t kAnswerSeconds = 10;
constexpr size_t kUnconscious = 9;
// Replaces both coordinates of a person found abroad. It cannot be confused with a real position,
// since negative coordinates from the server are refused.
constexpr int32_t kAbroad = -2000;

// The name of a player the client holds; empty when it holds none of that id.
std::string HeldName(int32_t id) {
  const Twb_Player* player = HeldPlayer(id);
  return player ? PlayerNameById(id) : std::string();
}

// An empty body means no art is recorded and only gives a notice. When the book is already open
// the list is ignored, and no flag is sent to the server.
void CopyBook(uint8_t, FamilyBody& body) {
  if (body.AtEnd()) {
    Notice("未记录武功无法开启抄本");
    return;
  }
  if (Reach<SkillsPort>().CopyBookOpen()) return;
  std::vector<CopyBookEntry> entries;
  while (!body.AtEnd()) {
    // The body is a plain run of 16-bit art ids without a count, so it is read to its end.
    const uint16_t id = body.Word();
    entries.push_back({Reach<SkillsPort>().GetKFName(id), id});
  }
  Reach<SkillsPort>().OpenCopyBook(entries, OwnMasterNpcName());
  if (auto* sender = ServiceSender()) sender->SendFlag36(5, 2);
  Reach<SkillsPort>().ShowOwnSkills();
}

void ListedItems(uint8_t, FamilyBody&) {
  RemoveListedItems();
}

void ScaleSkills(uint8_t, FamilyBody&) {
  if (wb_Role1) wb_Role1->ScaleDownSkills(4, 5);
}

// The refused-mail list the server keeps: opened with its names, then told each change's result.
void RefusedMail(uint8_t sub, FamilyBody& body) {
  if (sub == 4)
    Reach<ChatPort>().OpenRefusedMailList(std::string(body.Rest()));
  else
    Reach<ChatPort>().RefusedMailResult(std::string(body.Rest()));
}

// The gun value packs the shots remaining in bits 2-7 and those loaded in bits 10-15.
void LoadOrUnload(uint8_t sub, FamilyBody& body) {
  // The value carries both shot counts. For example 3092 = 3 * 1024 + 5 * 4 gives 5 shots
  // remaining and 3 loaded.
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t variant = body.Byte();
  const int32_t remaining = (value >> 2) & 0x3F;
  const int32_t loaded = (value >> 10) & 0x3F;
  char text[96];
  std::snprintf(text, sizeof text, "%s 目前剩余弹发%d 已装过弹发%d",
                sub == 9 ? "装弹成功" : "取弹成功", remaining, loaded);
  Notice(text);
  // Loading (sub-code 9) takes one bullet from the bag and unloading (10) puts one back. This
  // happens whether or not a gun is selected in the list.
  if (wb_Role1) {
    if (sub == 9)
      wb_Role1->RemoveItemCount(kBullet, 0, kNeverAges, 0, 1);
    else
      wb_Role1->AddItem(kBullet, 0, kNeverAges, 0);
  }
  // The selected entry describes the gun as it was before this message; its old fields are needed
  // to find the matching piece in the bag.
  GunEntry* gun = GunList ? GunList->Gun(GunList->selected) : nullptr;
  if (!gun) return;
  // The bag and the record follow the server's gun first; only the free room can be malformed.
  if (wb_Role1) wb_Role1->RemoveItemCount(gun->id, gun->value, gun->countByte, 0, 1);
  // Overwritten only after the old piece has been removed by its old id, value and byte; done
  // earlier, the removal would search for the new piece.
  gun->id = item;
  gun->value = value;
  gun->countByte = variant;
  if (wb_Role1) wb_Role1->AddItem(item, value, variant, 0);
  gun->remaining = uint8_t(remaining);
  gun->loaded = uint8_t(loaded);
  // Checked before the subtraction because the result is stored in one byte: a capacity of 6 with
  // 8 loaded would become 254 free places.
  if (gun->capacity < loaded) throw RangeError("gun record: more shots loaded than it holds");
  gun->freeSpace = uint8_t(gun->capacity - loaded);
}

// Tells the own player why, then sends the server the same command and byte 2 that a cancelled
// dialog sends.
void RefuseLove(const std::string& name, const char* reason) {
  Notice(name + reason);
  if (auto* sender = RecreationSender()) sender->SendGunCommand(10, std::string(1, char(2)));
}

// Conditions that rule out the request are tested before the dialog opens, so the player is not
// asked about something that would be refused anyway.
void LoveRequest(uint8_t, FamilyBody& body) {
  const int32_t requester = body.Id();
  const std::string name = HeldName(requester);
  if (ItemForm && ItemForm->GetActionBlock(2) != 0)
    return RefuseLove(name, "邀你恩爱，但你身边携带非相关者");
  if (wb_Role1 && wb_Role1->conditions[kUnconscious] > 30)
    return RefuseLove(name, "邀你恩爱，但你昏迷中");
  if (wb_Role1 && wb_Role1->FGetOnCartID != 0) return RefuseLove(name, "邀你恩爱，但你在马车上");
  if (!HeldPlayer(requester) || !TimedOKCancelForm) return;
  // The requester's id travels with the dialog as its number, and AnswerLoveRequest gets it back
  // with the choice after at most 10 seconds.
  TimedOKCancelForm->AskTimed(requester, "是否答应" + name + "恩爱请求", kAnswerSeconds,
                              AnswerLoveRequest);
}

// Only result 1 joins the two. Any other value is a refusal, shown when the other player is held
// and so has a name to print.
void LoveResult(uint8_t, FamilyBody& body) {
  const int32_t requester = body.Id();
  const uint8_t result = body.Byte();
  if (result == 1) {
    if (Cursor) {
      Cursor->LoadCursorFile(kLoveCursorMode, kLoveAnswerCursor, kLoveCursorFile);
    }
    Reach<MenPort>().JoinLovers(OwnRoleId(), requester);
    return;
  }
  if (HeldPlayer(requester)) Notice(HeldName(requester) + "感到很抱歉，无法接受你的请求");
}

void ChildQuestion(uint8_t, FamilyBody&) {
  // No player belongs to this question, so its number is 0; AnswerChildQuestion ignores that
  // argument.
  if (TimedOKCancelForm)
    TimedOKCancelForm->AskTimed(0, "是否要小孩？", kAnswerSeconds, AnswerChildQuestion);
}

void ChildAnswer(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t answer = body.Byte();
  if (!HeldPlayer(id)) return;
  // Any answer other than 1 is shown as a no.
  Notice(HeldName(id) + (answer == 1 ? "回答要小孩" : "回答不要小孩"));
}

// A man on a ship other than the own role's is out of reach of the love actions.
bool OutOfReach(int32_t manId) {
  const Twb_Man* man = ManOnMap(manId);
  // A man who is not on the map or not on a ship counts as within reach, and so does everyone when
  // there is no own role.
  if (!man || !man->shipFlag || !wb_Role1) return false;
  // An own role with ship id 0 shares no ship with him; otherwise the two ship ids must match.
  return wb_Role1->shipId == 0 || man->shipId != wb_Role1->shipId;
}

// Reads records of two ids and a kind until the body ends. Kind 1 shows a heart, 2 joins the pair
// and 3 parts them; other kinds are read and skipped.
void LoveActions(uint8_t, FamilyBody& body) {
  const int32_t own = OwnRoleId();
  while (!body.AtEnd()) {
    const int32_t a = body.Id();
    const int32_t b = body.Id();
    const uint8_t kind = body.Byte();
    // This test and the next return from the function, so they drop the remaining records along
    // with the current one.
    if (wb_Role1 && wb_Role1->FGetOnCartID != 0) return;
    if (OutOfReach(a)) return;
    if (kind == 1) {
      Reach<MenPort>().ShowHeart(a);
      // Everyone sees the heart, but only the player it belongs to gets the picking cursor. The
      // click is passed on later through the callback.
      if (a == own && Cursor) {
        Cursor->LoadCursorFile(kLoveCursorMode, kLovePickCursor, kLoveCursorFile);
        Cursor->BeginTargetPick([](int32_t button, TShiftState shift) {
          Reach<ChatPort>().LoveTargetPicked(button, uint32_t(shift));
        });
      }
    } else if (kind == 2) {
      Reach<MenPort>().JoinLovers(a, b);
      // The flag describes the own role, so it changes only when the own id is one of the pair.
      if (a == own || b == own) Reach<KitPort>().SetLoveFlag(true);
    } else if (kind == 3) {
      if (OKCancelForm && OKCancelForm->Visible && OKCancelForm->NumberValue == a) {
        OKCancelForm->Cancel();
        Notice("对方结束爱的请求");
      }
      if (a == own || b == own) Reach<KitPort>().SetLoveFlag(false);
      Reach<MenPort>().PartLovers(a, b);
    }
  }
}

void WheelResult(uint8_t, FamilyBody& body) {
  const uint16_t item = body.Word();
  if (Reach<TradePort>().SlotMachineExists()) Reach<TradePort>().ShowLabaResult(item);
}

// The area of a farming map 9501-9518, or the town of 9519-9521.
const char* FarmPlace(uint16_t map) {
  // Indexed by map number less 9501, with a name repeated for each map of the same area: 9505
  // gives entry 4, 恒山. The range tests below must match the table lengths, 18 and 3.
  static constexpr const char* kFarms[] = {"西夏", "星宿海", "恒山", "恒山",   "恒山", "华山",
                                           "青城", "血刀门", "大理", "崆峒",   "崆峒", "崆峒",
                                           "峨嵋", "京城",   "京城", "少林寺", "武当", "灵鹫宫"};
  static constexpr const char* kTowns[] = {"梅村", "扬州小镇", "欣合村"};
  if (map >= 9501 && map <= 9518) return kFarms[map - 9501];
  if (map >= 9519 && map <= 9521) return kTowns[map - 9519];
  return nullptr;
}

bool IsAbroad(uint16_t map) {
  return map == 9122 || (map >= 9801 && map <= 9825) || (map >= 10100 && map <= 10102) ||
         map == 10200 || map == 10201 || (map >= 10300 && map <= 10311) ||
         (map >= 10400 && map <= 10404);
}

void SearchResult(uint8_t, FamilyBody& body) {
  const int32_t person = body.Id();
  // Id 0 means nobody was found, and the fields that follow are not read.
  if (person == 0) {
    Notice("搜寻不到此人的下落");
    return;
  }
  const uint16_t map = body.Word();
  int32_t x = body.Int();
  int32_t y = body.Int();
  // Refused here so that a negative value stored later can only be the one for people abroad.
  if (x < 0 || y < 0) throw RangeError("search result: negative position");
  const std::string name = HeldName(person);
  const std::string found = "你已成功找到" + name + "行踪  ";
  if (IsAbroad(map)) {
    x = y = kAbroad;
    Notice(found + "但此人正在海外 位置将不会显示于地图");
  } else if (const char* place = FarmPlace(map)) {
    Notice(found + "此人正在" + place + "的耕种区");
  } else {
    Notice(found + "位置将显示于地图(用绿点表示)");
  }
  // Stored for all three outcomes, with the time of the search; for someone abroad only the map
  // number is real.
  if (SceneCtrl) SceneCtrl->foundPerson = {map, x, y, wb_NowTime};
}

void FighterMarks(uint8_t, FamilyBody&) {
  PromoteFighterMarks();
}

void FighterPieces(uint8_t sub, FamilyBody& body) {
  if (sub == 22)
    ReplaceBrokenFirearm(body.Rest());
  else
    ReplaceBrokenKite(body.Rest());
}

void RemoveVariantPiece(uint8_t, FamilyBody&) {
  if (!wb_Role1) return;
  // The variant comes from the chat port and not from the message, whose body is unused.
  const uint8_t variant = Reach<ChatPort>().VariantByte();
  // Tries the piece in state 0 first and the marked one only if that removal fails, so at most one
  // of the two calls succeeds.
  if (!wb_Role1->RemoveItem(kRemovedBy19, 0, variant, 0))
    wb_Role1->RemoveItem(kRemovedBy19, 0, variant, kMarkedState);
}

void LifeSchool(uint8_t sub, FamilyBody& body) {
  HandleLifeNpcSchool(sub, std::string(body.Rest()));
}

void BoostEnded(uint8_t sub, FamilyBody& body) {
  HandleProficiencyBoostEnded(std::string(body.Rest()), sub);
}

void SocketResult(uint8_t, FamilyBody& body) {
  HandleSocketResult(std::string(body.Rest()));
}

void AddPiece(uint8_t, FamilyBody& body) {
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t variant = body.Byte();
  if (wb_Role1) wb_Role1->AddItem(item, value, variant, 0);
}

// Each row gives the first and last sub-code and the handler, which receives the sub-code to tell
// neighbours apart. Values such as 6 to 8 and 30 to 49 have no row.
constexpr SubCodeRow kMisc190Rows[] = {
    {1, 1, CopyBook},        {2, 2, ListedItems},          {3, 3, ScaleSkills},
    {4, 5, RefusedMail},     {9, 10, LoadOrUnload},        {11, 11, LoveRequest},
    {12, 12, LoveResult},    {13, 13, ChildQuestion},      {14, 14, ChildAnswer},
    {15, 15, LoveActions},   {16, 16, WheelResult},        {17, 17, SearchResult},
    {18, 18, FighterMarks},  {19, 19, RemoveVariantPiece}, {20, 21, LifeSchool},
    {22, 23, FighterPieces}, {24, 29, BoostEnded},         {50, 50, SocketResult},
    {51, 51, AddPiece},      {52, 52, LifeSchool},
};

// Both ends of a range belong to it: 58184 to 58194 is 11 ids.
constexpr IdRange kListedItems[] = {
    {58184, 58194}, {57901, 57950}, {33550, 33552}, {33620, 33622}, {33727, 33728}};

}  // namespace misc190_cases

void HandleMisc190(const std::string& payload) {
  // The sub-code is the first byte, so an empty payload has nothing to choose a row by.
  if (payload.empty()) throw RangeError("message 190 without its sub-code");
  RunFamily(payload, misc190_cases::kMisc190Rows);
}

void RemoveListedItems() {
  if (!wb_Role1) return;
  wb_Role1->CompactSkills();
  for (const IdRange& range : misc190_cases::kListedItems) {
    // The counter is wider than 16 bits, so a range ending at 65535 would still end the loop
    // instead of wrapping to 0.
    for (uint32_t id = range.first; id <= range.last; ++id) {
      // Counting first lets one call remove the whole holding of that id, and ids the role does
      // not hold are skipped.
      const int32_t held = wb_Role1->CountItemById(uint16_t(id));
      if (held >= 1) wb_Role1->RemoveItemsById(uint16_t(id), 0, held);
    }
  }
  wb_Role1->RemoveItemsByGroup(211, 3, 1);
}

void AnswerLoveRequest(bool confirmed, int32_t) {
  // The choice is sent as a raw byte of value 1 or 2, not as a digit character.
  if (auto* sender = RecreationSender())
    sender->SendGunCommand(10, std::string(1, char(confirmed ? 1 : 2)));
}

void AnswerChildQuestion(bool confirmed, int32_t) {
  if (auto* sender = RecreationSender())
    sender->SendGunCommand(12, std::string(1, char(confirmed ? 1 : 2)));
}

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const SubCodeRow> Misc190Rows() {
  return misc190_cases::kMisc190Rows;
}
