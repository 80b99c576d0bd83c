// Message 183, sub-codes 27 to 31 and 35 to 39: the pet trade between two players, the items the
// chosen pet carries (kept twice by the stage controller, as the bank and the errand windows lay
// them out), the results of the pet's errands and its money.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "handlers/families/pets/pet_messages.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "windows/chat/maps/world_map_places.h"
#include "windows/items/pets/pet_bank_form.h"
#include "windows/items/pets/pet_trade_form.h"
#include "world/men/followers/pet.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_load.h"
#include "world/role/pet_records.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kPetTradeOption = 15;
constexpr uint16_t kPetBackpackItem = 58205;
constexpr int32_t kPetTextColour = 2;

// ---- The slot tables ----

// A table's cells in the order they are searched: rows from the top, in a row the columns from
// the left; the table keeps its columns one after the other.
struct CellOrder {
  // A view onto cells owned by the PetLoad it was made from, so a CellOrder must not outlive that
  // store.
  std::span<PetItemEntry> cells;
  int32_t columns, rows;
  // Search number i becomes column i % columns and row i / columns, then the place of that cell in
  // column-after-column storage. With 4 columns of 3 rows, i = 5 is column 1, row 1, stored at 1 *
  // 3 + 1 = 4.
  PetItemEntry& At(int32_t i) const { return cells[size_t((i % columns) * rows + i / columns)]; }
  int32_t Size() const { return columns * rows; }
};

// The groups act as columns, so a search tries the first place of every group before the second
// place of any.
CellOrder BankTable(PetLoad& load) {
  return {load.bank, PetLoad::kBankGroups, PetLoad::kBankGroupPlaces};
}
CellOrder ErrandTable(PetLoad& load) {
  return {load.errand, PetLoad::kErrandColumns, PetLoad::kErrandColumnPlaces};
}

// Only the three fields a message carries are compared; the rest of a cell plays no part in
// finding it.
bool SameEntry(const PetItemEntry& cell, const PetItemEntry& entry) {
  return cell.item == entry.item && cell.value == entry.value && cell.kind == entry.kind;
}

// The first free cell takes the entry; a full table does not.
void PlaceIn(const CellOrder& table, const PetItemEntry& entry) {
  for (int32_t i = 0; i < table.Size(); ++i) {
    // Item id 0 marks a free cell, which is also what ClearFrom leaves behind.
    if (table.At(i).item != 0) continue;
    // The whole cell is written, so nothing of an earlier occupant survives in the fields the
    // message does not carry.
    table.At(i) = {entry.item, entry.value, entry.kind, 0, {}, 0, 0};
    return;
  }
}

// The first cell holding the same entry is emptied.
void ClearFrom(const CellOrder& table, const PetItemEntry& entry) {
  for (int32_t i = 0; i < table.Size(); ++i) {
    // One call empties one cell. With three equal entries in the table, the other two stay until
    // further entries name them.
    if (!SameEntry(table.At(i), entry)) continue;
    table.At(i) = {};
    return;
  }
}

// Each table is searched on its own, so the same entry may lie at different places in the two. The
// weight is not touched here: PutOnPet and TakeFromPet change it themselves.
void PlaceInBoth(const PetItemEntry& entry) {
  if (!PetLoadStore) return;
  PlaceIn(ErrandTable(*PetLoadStore), entry);
  PlaceIn(BankTable(*PetLoadStore), entry);
}

void ClearFromBoth(const PetItemEntry& entry) {
  if (!PetLoadStore) return;
  ClearFrom(ErrandTable(*PetLoadStore), entry);
  ClearFrom(BankTable(*PetLoadStore), entry);
}

// The first cell of the table with the entry's id and value takes its state.
void Repair(const CellOrder& table, const PetItemEntry& entry) {
  for (int32_t i = 0; i < table.Size(); ++i) {
    PetItemEntry& cell = table.At(i);
    // The kind is left out of the match because it is the field being changed: the cell still
    // holds the old one, the entry brings the new one.
    if (cell.item != entry.item || cell.value != entry.value) continue;
    cell.kind = entry.kind;
    return;
  }
}

int32_t WeightOfItem(uint16_t item) {
  // GetItemDef needs a variable for its second argument; its value is not used afterwards.
  uint16_t index = 0;
  return GetItemDef(item, index).Weight();
}

// Takes five bytes: two for the item, two for the value, one for the kind. The reads must stay in
// this order, and KeepPendingPetItems relies on the same layout for its records.
PetItemEntry ReadPetItem(FamilyBody& body) {
  PetItemEntry entry;
  entry.item = body.Word();
  entry.value = body.Word();
  entry.kind = body.Byte();
  return entry;
}

// ---- The trade ----

void TradeOpened(FamilyBody& body) {
  const int32_t first = body.Id();
  const int32_t second = body.Id();
  PetTradeStatus status;
  status.taming = body.Byte();
  status.growth = body.Id();
  status.satiety = body.Byte();
  status.fatigue = body.Byte();
  status.learning = body.Byte();
  status.strength = body.Byte();
  status.stamina = body.Byte();
  status.speed = body.Byte();
  status.moodValue = body.Byte();
  status.state = body.Byte();
  status.growthPoints = body.Byte();
  status.kind = body.Word();
  // With the option at 0 the trade is dropped here: no window opens, and the later trade messages
  // then find none to fill.
  if (Reach<ShellPort>().RoleOption(kPetTradeOption) == 0) return;
  BeginPetTrade(first, status, PlayerNameById(first), PlayerNameById(second));
}

// A confirmed offer names the list it belongs to: 1 the first player's, 2 the second's.
void ItemsOffered(FamilyBody& body) {
  // The leading id is read only to reach the list byte behind it.
  body.Id();
  const uint8_t list = body.Byte();
  while (!body.AtEnd()) {
    const PetItemEntry entry = ReadPetItem(body);
    // An offered entry has one byte more than a carried one. Without this skip every entry after
    // the first would be read one byte out of step.
    body.Skip(1);
    if (PetTradeForm) PetTradeForm->AddEntry(list, entry.item, entry.value, entry.kind);
  }
}

void MoneyOffered(FamilyBody& body) {
  body.Id();
  const int32_t money = body.Int();
  if (PetTradeForm) PetTradeForm->SetMoney(uint32_t(money));
}

void TradeDone() {
  if (PetTradeForm) {
    PetTradeForm->Complete();
    PetTradeForm->Close();
  }
  PetNotice("完成Q宝交易!", kPetTextColour);
}

void TradeState(FamilyBody& body) {
  const uint8_t state = body.Byte();
  // An unknown state is dropped before anything else is read.
  if (state > 4) return;
  // States 0 to 3 are followed by a player id; state 4 has none, so it must not be read there.
  const int32_t player = state <= 3 ? body.Id() : 0;
  Tvwo_PetTradeForm* window = PetTradeForm ? PetTradeForm.get() : nullptr;
  switch (state) {
    case 0:
      if (window) {
        window->Cancel();
        window->Close();
      }
      return PetNotice("交易取消", 0);
    case 1:
      // The own role's confirmation needs no answer here; only the other player's reaches the
      // window and the notice line.
      if (!window || player == OwnRoleId()) return;
      window->PlayerConfirmed(false);
      return PetNotice(PlayerNameById(player) + "已经确认交易", 0);
    case 2:
      // Unlike state 0, this calls Cancel without Close.
      if (window) window->Cancel();
      return PetNotice("Server取消交易", 0);
    case 3:
      if (!window) return;
      window->PlayerWithdrew();
      return PetNotice(PlayerNameById(player) + "已经取消交易", 0);
    // Only state 4 gets here, since larger values have already returned.
    default:
      return PetNotice("对方可拥有的Q宝数量已满,无法进行Q宝交易", 0);
  }
}

// ---- Carried items ----

void CarriedItems(FamilyBody& body) {
  if (!PetLoadStore) return;
  PetLoad& load = *PetLoadStore;
  // The message is the full list, so the old contents go first. The pending lists are kept,
  // because a request still under way is settled by sub-code 36 or 37.
  EmptyPetItemTables(false);
  while (!body.AtEnd()) {
    const PetItemEntry entry = ReadPetItem(body);
    PlaceIn(BankTable(load), entry);
    // The tables were emptied with their weight, so this sum starts at 0 and ends as the weight of
    // the listed items.
    load.bankWeight += WeightOfItem(entry.item);
    PlaceIn(ErrandTable(load), entry);
    if (entry.item == kPetBackpackItem) {
      if (Tvwo_Pet* pet = OwnPetObject()) pet->extraBag = 1;
    }
  }
}

// Sub-codes 36 and 37: what the request moved is settled by what the server confirms.
void PutOnPet(FamilyBody& body) {
  // An empty body is the refusal. The pending entries are left as they are, and no item moves.
  if (body.AtEnd()) return PetNotice("将物品放于宠物身上失败", kPetTextColour);
  if (!PetLoadStore || !wb_Role1) return;
  PetLoad& load = *PetLoadStore;
  // All requested items go back to the role first, and the loop below then removes those
  // confirmed. If A and B were requested and only A is confirmed, both are returned, A is removed
  // again, and B stays with the role.
  for (const PetItemEntry& e : load.pendingGiven) wb_Role1->AddItem(e.item, e.value, e.kind, 0);
  // Cleared once returned; otherwise the next confirmation would add the same items to the role
  // again.
  load.pendingGiven.clear();
  while (!body.AtEnd()) {
    const PetItemEntry entry = ReadPetItem(body);
    load.bankWeight += WeightOfItem(entry.item);
    wb_Role1->RemoveItem(entry.item, entry.value, entry.kind, 0);
    PlaceInBoth(entry);
  }
  PetNotice("已成功将物品放于宠物身上", kPetTextColour);
}

void TakeFromPet(FamilyBody& body) {
  if (body.AtEnd()) return PetNotice("将宠物身上物品取回失败", kPetTextColour);
  if (!PetLoadStore || !wb_Role1) return;
  PetLoad& load = *PetLoadStore;
  // The mirror of PutOnPet: all requested items leave the role, then the confirmed ones are added.
  // With A and B requested and only B confirmed, the role ends up with B, and A keeps its cells in
  // the pet's tables.
  for (const PetItemEntry& e : load.pendingTaken) wb_Role1->RemoveItem(e.item, e.value, e.kind, 0);
  load.pendingTaken.clear();
  while (!body.AtEnd()) {
    const PetItemEntry entry = ReadPetItem(body);
    load.bankWeight -= WeightOfItem(entry.item);
    wb_Role1->AddItem(entry.item, entry.value, entry.kind, 0);
    ClearFromBoth(entry);
  }
  PetNotice("已成功从宠物身上取回物品", kPetTextColour);
}

void PetMoney(FamilyBody& body) {
  const int32_t own = body.Id();
  const int32_t pet = body.Id();
  // Both amounts are new totals that replace the old ones, not differences.
  SetOwnMoney(own);
  if (wb_Role1) wb_Role1->SetPetMoney(pet);
  // The amounts are stored in any case; the notice appears only while the bank window exists.
  if (PetBankForm) PetNotice("宠物金额存取成功", kPetTextColour);
}

// ---- Errand results ----

struct ErrandTexts {
  const char* done;
  const char* failed;
};
// Row kind - 1 belongs to errand kind 1 to 6, so the rows must keep the order of the enum below:
// kDeliver is 5 and uses row 4.
constexpr ErrandTexts kErrandTexts[] = {
    {"Q宝卖掉物品带回来", "Q宝没将物品卖掉！"},
    {"Q宝购买物品回来了。", "Q宝没买到你要的物品！"},
    {"Q宝帮你把物品寄放好了。", "Q宝没帮你寄放物品！"},
    {"Q宝帮你把物品修好了。", "Q宝没修理物品！"},
    {"Q宝帮你把物品送出去了。", "Q宝送东西失败！"},
    {"Q宝找到", "Q宝找不到你想找的人！"},
};
// The names after kSell count on from 1, which makes kSearch 6; kPlay stands apart at 99.
enum : uint8_t { kSell = 1, kBuy, kDeposit, kRepair, kDeliver, kSearch, kPlay = 99 };

void SetErrandSucceeded(bool succeeded) {
  // ErrandResult clears the errand flags afterwards but not this one, so the outcome outlasts the
  // errand.
  if (Tvwo_Pet* pet = OwnPetObject()) pet->goodSpirits = succeeded ? 1 : 0;
}

// Reads to the end of the body, so anything else in the message has to be read before.
std::vector<PetItemEntry> ReadPetItems(FamilyBody& body) {
  std::vector<PetItemEntry> entries;
  while (!body.AtEnd()) entries.push_back(ReadPetItem(body));
  return entries;
}

// Kinds 1 to 5 on success: the pet's new money (kinds 1 to 4) and the items it handled.
void ItemErrandDone(uint8_t kind, FamilyBody& body) {
  // Taken before the new sum is stored, because the notice of a sale needs the difference.
  const int32_t before = wb_Role1 ? wb_Role1->GetPetMoney() : 0;
  int32_t money = before;
  // A delivery carries no money; reading it there would eat into the first item entry.
  if (kind != kDeliver) money = body.Id();
  // Everything is read before anything is stored, so a body cut short changes neither the money
  // nor the tables.
  const std::vector<PetItemEntry> entries = ReadPetItems(body);
  if (kind != kDeliver && wb_Role1) wb_Role1->SetPetMoney(money);
  for (const PetItemEntry& entry : entries) {
    if (kind == kBuy) {
      PlaceInBoth(entry);
    } else if (kind == kRepair) {
      if (PetLoadStore) {
        Repair(ErrandTable(*PetLoadStore), entry);
        Repair(BankTable(*PetLoadStore), entry);
      }
    } else {
      // Sold, deposited and delivered items have left the pet.
      ClearFromBoth(entry);
    }
  }
  std::string text = kErrandTexts[kind - 1].done;
  // The earnings are the new sum less the old: 500 before and 800 now gives 300. The subtraction
  // is done in 64 bits so that it cannot overflow.
  if (kind == kSell) text += std::to_string(int64_t(money) - before) + "元。";
  PetNotice(text, kPetTextColour);
  SetErrandSucceeded(true);
}

bool AbroadMap(uint16_t map) {
  return map == 9122 || (map >= 9801 && map <= 9825) || (map >= 10100 && map <= 10102) ||
         map == 10200 || map == 10201 || (map >= 10300 && map <= 10311) ||
         (map >= 10400 && map <= 10404);
}

// The farm area of maps 9501 to 9521: an entry of the first place-name list, or of the second
// for the last three maps.
std::string FarmAreaName(uint16_t map) {
  constexpr uint8_t kFirstListEntry[] = {1,  4,  5,  5,  5,  6,  11, 10, 12,
                                         13, 13, 13, 14, 22, 22, 19, 7,  32};
  constexpr uint8_t kSecondListEntry[] = {6, 11, 7};
  // Maps 9501 to 9518 use the first list, 9519 to 9521 the second. Map 9507 gives n = 6 and entry
  // 11; map 9520 gives n = 19, so place 19 - 18 = 1 of the second array, again entry 11. The
  // caller must keep the map within 9501 to 9521, as n is used as an index.
  const int32_t n = map - 9501;
  if (n < int32_t(std::size(kFirstListEntry))) {
    const auto names = WorldMapPlaceNames();
    const size_t entry = kFirstListEntry[n];
    // A name list shorter than expected gives an empty name.
    return entry < names.size() ? names[entry].text : "";
  }
  return Reach<ChatPort>().SecondListName(
      kSecondListEntry[n - int32_t(std::size(kFirstListEntry))]);
}

void SearchFound(FamilyBody& body) {
  const int32_t player = body.Int();
  const uint16_t map = body.Word();
  int32_t x = body.Id();
  int32_t y = body.Id();
  std::string ending = "行踪  位置将显示于地图(用绿点表示)";
  if (AbroadMap(map)) {
    ending = "行踪  但此人正在海外 位置将不会显示于地图";
    // The received position is replaced, in keeping with the text that it will not be shown on the
    // map. In the farm area the position is kept.
    x = y = -2000;
  } else if (map >= 9501 && map <= 9521) {
    ending = "行踪  此人正在" + FarmAreaName(map) + "的耕种区";
  }
  if (SceneCtrl) SceneCtrl->foundPerson = {map, x, y, wb_NowTime};
  PetNotice("你的宠物已成功找到" + PlayerNameById(player) + ending, kPetTextColour);
}

void SearchResult(FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) {
    SearchFound(body);
    return SetErrandSucceeded(true);
  }
  if (result == 2) {
    PetNotice(kErrandTexts[kSearch - 1].failed, kPetTextColour);
    return SetErrandSucceeded(false);
  }
  // Any result but 1 and 2 means the person is in the same scene, and it counts as a success.
  PetNotice("你要找的人跟你同场景", kPetTextColour);
  SetErrandSucceeded(true);
}

void RunErrandResult(FamilyBody& body) {
  const uint8_t kind = body.Byte();
  if (kind >= kSell && kind <= kDeliver) {
    // Only kinds 1 to 5 have their result byte read here; SearchResult reads its own. Any value
    // but 1 is a failure.
    if (body.Byte() == 1) return ItemErrandDone(kind, body);
    PetNotice(kErrandTexts[kind - 1].failed, kPetTextColour);
    return SetErrandSucceeded(false);
  }
  if (kind == kSearch) return SearchResult(body);
  if (kind == kPlay) SetErrandSucceeded(true);
}

// Whatever the result, the errand is over: its flags and the outing end.
void ErrandResult(FamilyBody& body) {
  // The result is handled first; the flags of the errand are cleared after it. The training flag
  // is not among them, as TrainingResult ends that.
  RunErrandResult(body);
  if (Tvwo_Pet* pet = OwnPetObject()) {
    pet->skillJobs.fill(0);
    pet->fixedJob = 0;
    pet->outWandering = 0;
  }
}

}  // namespace

void EmptyPetItemTables(bool withPending) {
  if (!PetLoadStore) return;
  PetLoad& load = *PetLoadStore;
  load.bank.fill({});
  load.errand.fill({});
  load.bankWeight = 0;
  load.bankCounter = 0;
  // CarriedItems passes false to keep requests under way; abandoning the pet passes true, since
  // nothing is left to settle.
  if (!withPending) return;
  load.pendingGiven.clear();
  load.pendingTaken.clear();
}

void KeepPendingPetItems(uint8_t request, std::string_view records) {
  // These are the numbers of outgoing requests. They are unrelated to the received sub-codes 28
  // and 29, which belong to the trade.
  if (!PetLoadStore || (request != 28 && request != 29)) return;
  std::vector<PetItemEntry>& pending =
      request == 28 ? PetLoadStore->pendingGiven : PetLoadStore->pendingTaken;
  // A new request replaces the entries of an earlier one of the same kind that was not settled.
  pending.clear();
  // A trailing part of an entry is cut off: 13 bytes become 13 - 3 = 10, which is two entries.
  FamilyBody body(records.substr(0, records.size() - records.size() % 5));
  while (!body.AtEnd()) pending.push_back(ReadPetItem(body));
}

void RunPetTradeCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 27:
      return TradeOpened(body);
    case 28:
      return ItemsOffered(body);
    case 29:
      return MoneyOffered(body);
    case 30:
      return TradeDone();
    case 31:
      return TradeState(body);
    default:
      return;
  }
}

void RunPetItemCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 35:
      return CarriedItems(body);
    case 36:
      return PutOnPet(body);
    case 37:
      return TakeFromPet(body);
    case 38:
      return ErrandResult(body);
    case 39:
      return PetMoney(body);
    default:
      return;
  }
}
