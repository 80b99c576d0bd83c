/*
 * Gives the war HUD's input code its common checks, hit tests, requests and command set-up.
 * OwnHeroViewed builds on ViewedWarHero, and InWarShopArea asks InWarBattle before it touches
 * BattleState. WarRequest begins a request, the caller appends its fields and SendWarRequest
 * passes it on. The command functions fill in the fight's fields; executing the command is left to
 * the caller.
 */
#include "battle/war/war_hud_actions.h"

#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"

namespace {

constexpr uint8_t kWarHudBattle = 19;
constexpr uint8_t kWarHudRequest = 0xD1;
constexpr int32_t kWarNoticeColour = 0;
constexpr uint8_t kWarCancelClickButton = 1;

// Cells of the own fighter (y the outer index) where the shops stand. Map 17339's two smaller
// areas that only keys respect lie inside its rows above 97, so one table serves keys and clicks.
struct WarShopArea {
  int32_t map, firstRow, lastRow, firstColumn, lastColumn;
};
// Both ends of a range belong to the area: on map 17128 it is row 27, columns 59 to 63, five
// cells.
constexpr WarShopArea kWarShopAreas[] = {
    {17128, 27, 27, 59, 63},
    {17129, 88, 88, 54, 58},
    {17339, 98, kGridSide - 1, 0, kGridSide - 1},
};
constexpr int32_t kWarSafeNoticeMap = 17339;

// Item places 1..3 on the upper row, 4..6 on the lower, 36 pixels apart.
constexpr int32_t kWarItemLeft = 517, kWarItemSide = 36, kWarItemUpperTop = 486,
                  kWarItemLowerTop = 532;

}  // namespace

bool InWarBattle() {
  return BattleState && BattleState->BattleKind == kWarHudBattle;
}

bool OnWarFamilyB() {
  return DotaFamilyOf(Reach<MenPort>().OwnMan().map).letter == 'B';
}

DotaHero* ViewedWarHero() {
  if (!WarHud || WarHud->ViewHero < 1 || WarHud->ViewHero > DotaTables::kPlaces) return nullptr;
  return &DotaHeroAt(WarHud->ViewHero);
}

bool OwnHeroViewed() {
  const DotaHero* hero = ViewedWarHero();
  // A FighterId of 0 means no fighter here and is never taken for the own man.
  return hero && hero->FighterId != 0 && hero->FighterId == Reach<MenPort>().OwnMan().id;
}

void WarNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, kWarNoticeColour);
}

void CancelWarCommand(int32_t x, int32_t y) {
  if (BattleState) BattleState->ClickField(x, y, kWarCancelClickButton);
}

RequestBytes WarRequest(uint8_t subCode) {
  RequestBytes request(kWarHudRequest);
  request.Byte(subCode);
  return request;
}

void SendWarRequest(RequestBytes& request) {
  // Without a Commute object the request is dropped silently.
  if (Commute) Commute->Send(request.str());
}

bool InWarShopArea(bool click) {
  if (!InWarBattle()) return false;
  const int32_t map = Reach<MenPort>().OwnMan().map;
  const Human& own = BattleState->Players[0];
  for (const WarShopArea& a : kWarShopAreas) {
    if (a.map != map || own.CellY < a.firstRow || own.CellY > a.lastRow ||
        own.CellX < a.firstColumn || own.CellX > a.lastColumn)
      continue;
    // Keys pass click as false and get the same answer without the notice.
    if (click && map == kWarSafeNoticeMap) WarNotice("安全区域范围攻击无效");
    return true;
  }
  return false;
}

// The right and bottom edges are exclusive. The point (560, 500) gives column (560 - 517) / 36 = 1
// and so place 2; (560, 540) gives place 5. Between the rows, at y 522 to 531, the answer is 0.
int32_t WarItemPlaceAt(int32_t x, int32_t y) {
  if (x < kWarItemLeft || x >= kWarItemLeft + 3 * kWarItemSide) return 0;
  const int32_t column = (x - kWarItemLeft) / kWarItemSide;
  if (y >= kWarItemUpperTop && y < kWarItemUpperTop + kWarItemSide) return 1 + column;
  if (y >= kWarItemLowerTop && y < kWarItemLowerTop + kWarItemSide) return 4 + column;
  return 0;
}

void SelectWarCommand(TLUMEK_Fight& fight, uint8_t command) {
  fight.RequestedCommand = fight.PendingCommand = command;
}

void SetWarPlainAttack(TLUMEK_Fight& fight, uint8_t attackRange) {
  constexpr uint8_t kActionCommand = 3, kPlainShape = 8, kPlainArea = 1;
  constexpr int32_t kPlainAttack = 801201;
  SelectWarCommand(fight, kActionCommand);
  // An armed skill leaves its own number, shape and reaches in the fighter, so all four are
  // overwritten.
  Human& own = fight.Players[0];
  own.AttackSkill = kPlainAttack;
  own.ReachShape = kPlainShape;
  own.Reach = attackRange;
  own.Reach2 = kPlainArea;
}
