/*
 * Handles message 180: bidding for a city's headquarters, its stock, layout and storage, and the
 * shared cabinet. HandleBidding uses the sub-code as an index into kHqCases, and the chosen
 * handler reads its fields and drives the society, housing or trade port. Lists are cut to their
 * whole records with a log line, while impossible values throw RangeError. The layout handlers
 * share SceneCtrl's sceneMode, and the cabinet's contents live in one state object reached through
 * Cabinet.
 */
#include "handlers/families/estate/headquarters_handler.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "features/society/headquarters_names.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/battle_setup.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

constexpr uint16_t kFirstHqMap = 9606, kLastHqMap = 9613;
// Scene modes: Layout enters the first when another member is arranging, and moves on to the
// second when the layout reaches this player.
constexpr uint8_t kMemberLayingOut = 6, kLayoutArrived = 7;
constexpr size_t kMaxStockAmounts = 4;
constexpr int32_t kMaxCabinetRecords = 1001;
constexpr size_t kCountEntryBytes = 3;  // [kind:1][count:2]
constexpr size_t kStoreEntryBytes = 5;  // [kind:1][total:2][used:2]

std::string CityName(uint8_t city) {
  if (city < 1 || city > 8) throw RangeError("message 180: city outside 1..8");
  return HeadquartersName(city);
}

// The longest 64-bit value, -9223372036854775808, takes 20 characters and the closing zero, so 24
// are enough.
std::string Price(int64_t price) {
  char text[24];
  std::snprintf(text, sizeof text, "%" PRId64, price);
  return text;
}

// Both ends count, which makes eight maps.
bool OnHeadquartersMap() {
  const uint16_t map = OwnManMap();
  return map >= kFirstHqMap && map <= kLastHqMap;
}

// Materials the storage list leaves out on a headquarters map.
bool HiddenOnHeadquarters(uint8_t code) {
  constexpr uint8_t kHidden[] = {2, 12, 13, 42, 75, 76, 79};
  return std::find(std::begin(kHidden), std::end(kHidden), code) != std::end(kHidden) ||
         (code >= 81 && code <= 90);
}

void Bids(FamilyBody& body) {
  const std::string city = CityName(body.Byte());
  std::vector<HeadquartersBid> bids;
  // A record is a length byte, the name and an 8-byte price, so a six-byte name needs 15 bytes.
  // The length is peeked at before anything is consumed, and cast to unsigned so that 128 and
  // above do not turn negative.
  while (!body.AtEnd()) {
    // A cut last record is dropped; the whole ones before it are shown.
    if (body.Remaining() < 1 + size_t(uint8_t(body.Rest()[0])) + 8) {
      WriteErrorLog("message 180/1: a bid record cut short, dropped");
      break;
    }
    HeadquartersBid bid;
    bid.organisation = body.TextL1();
    bid.price = body.Int64();
    bids.push_back(bid);
  }
  // Tested after the parsing: an open bid window keeps its content and the new list is dropped.
  if (Reach<SocietyPort>().BidWindowOpen()) return;
  Reach<SocietyPort>().ShowBids("「" + city + "」" + "竞标情况", bids);
}

void BidResult(FamilyBody& body) {
  const std::string city = CityName(body.Byte());
  const uint8_t ok = body.Byte();
  const int64_t price = body.Int64();
  // 1 is success and any other code is told as failure. The price is shown in both cases.
  Notice("竞标「" + city + "」" + (ok == 1 ? "成功" : "失败") + "，目前最高标价：" + Price(price));
}

void BidReplaced(FamilyBody& body) {
  const std::string city = CityName(body.Byte());
  Notice("组织竞标「" + city + "」" + "被取代，退回标价钱：" + Price(body.Int64()));
}

// Up to four whole amounts, unsigned; a cut last one is not a value and is left out.
void Stock(FamilyBody& body) {
  std::vector<uint32_t> amounts;
  while (body.Remaining() >= 4 && amounts.size() < kMaxStockAmounts)
    amounts.push_back(uint32_t(body.Int()));
  // Logs a cut amount, not surplus data: once four amounts are read, further bytes are ignored
  // without a line.
  if (amounts.size() < kMaxStockAmounts && !body.AtEnd())
    WriteErrorLog("message 180/4: a stock amount cut short, left out");
  if (Reach<SocietyPort>().StockWindowOpen())
    Reach<SocietyPort>().UpdateStock(amounts);
  else
    Reach<SocietyPort>().OpenStockWindow(1, amounts);
}

void Layout(FamilyBody& body) {
  const uint8_t kind = body.Byte();
  if (kind == 1) {
    Reach<HousingPort>().OpenWorkWindow(OnHeadquartersMap());
    // A cut last count is left out: the arrangement still begins, so finishing never sends a
    // layout that was not loaded from the zone.
    while (body.Remaining() >= kCountEntryBytes) {
      // Taken into a local so that the code is read before the count; the order of reads within
      // one call's arguments is not fixed.
      const uint8_t code = body.Byte();
      Reach<HousingPort>().SetAvailable(code, body.Word());
    }
    if (!body.AtEnd()) WriteErrorLog("message 180/5: an available count cut short, left out");
    Reach<HousingPort>().BeginZoneArrangement();
    // Moves on just from the waiting mode that kind 2 sets; any other scene mode is kept.
    if (SceneCtrl && SceneCtrl->sceneMode == kMemberLayingOut)
      SceneCtrl->sceneMode = kLayoutArrived;
    Reach<HousingPort>().LoadLayoutModel(0);
    if (Cursor) Cursor->CancelCarry();
  } else if (kind == 2) {
    const int32_t member = body.Id();
    const Twb_Player* player = HeldPlayer(member);
    // Thrown before the scene mode is touched, so an unknown member does not put the scene into
    // waiting.
    if (!player) throw RangeError("message 180: the laying-out member is unknown");
    Notice(GetPlayerName(*player) + "正在布置总坛");
    if (SceneCtrl) SceneCtrl->sceneMode = kMemberLayingOut;
  }
}

void LayoutResult(FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) Notice("布置总坛成功");
  // Failure reopens the editing so the player can go on arranging. Codes other than 1 and 2 do
  // nothing.
  if (result != 2) return;
  Notice("布置总坛失败");
  Reach<HousingPort>().StartZoneLayoutEdit();
}

void StorageList(FamilyBody& body) {
  const uint16_t map = body.Word();
  body.Skip(4);
  // A list for a map the player is not on is dropped.
  if (map != OwnManMap()) return;
  // With the window already open the entries are not read at all; the list is merely shown again.
  if (!Reach<HousingPort>().ZoneStoreWindowOpen()) {
    const bool filtered = OnHeadquartersMap();
    std::vector<HeadquartersStoreEntry> entries;
    // A cut last entry is left out; the whole ones before it are listed.
    while (body.Remaining() >= kStoreEntryBytes) {
      HeadquartersStoreEntry entry;
      entry.code = body.Byte();
      entry.total = body.Word();
      entry.used = body.Word();
      // Off the headquarters maps nothing is filtered. On them code 85 is left out by the range 81
      // to 90, while 80 is listed.
      if (!filtered || !HiddenOnHeadquarters(entry.code)) entries.push_back(entry);
    }
    if (!body.AtEnd()) WriteErrorLog("message 180/7: a storage entry cut short, left out");
    Reach<HousingPort>().OpenStoreWindow(entries);
  }
  Reach<HousingPort>().ShowStoreList();
}

// Whole [model][x][y] entries; a cut last one is left out, and the zone still gets its fixed
// objects and walk mask.
void Placements(FamilyBody& body) {
  constexpr size_t kPlacementEntry = 3;
  // Cleared first, so the placements sent replace the old layout; with none sent the zone ends up
  // with no placed models.
  Reach<HousingPort>().ClearZoneLayout();
  while (body.Remaining() >= kPlacementEntry) {
    const uint8_t model = body.Byte();
    const uint8_t a = body.Byte();
    Reach<HousingPort>().SelectZoneModel(model, a, body.Byte());
  }
  if (!body.AtEnd()) WriteErrorLog("message 180/8: a placement cut short, left out");
  // Both steps come after the loop because they work on the finished set of placements.
  Reach<HousingPort>().SetupZoneScene();
  Reach<HousingPort>().BuildWalkMask();
}

void CabinetMenu(FamilyBody& body) {
  body.Skip(1);
  // 1 means refused: the notice is shown and the menu stays closed.
  if (body.Byte() == 1) return Notice("你无权使用此柜");
  Reach<HousingPort>().OpenCabinetMenu();
}

void CabinetList(FamilyBody& body) {
  body.Skip(1);
  // Unlike in CabinetMenu the notice does not end the handling; the records that follow are still
  // read.
  if (body.Byte() == 1) Notice("你无权使用此柜");
  CabinetState& cabinet = Cabinet();
  Reach<TradePort>().ClearReceiveList();
  cabinet.pieces.clear();
  std::vector<StoredItem> table;
  for (int32_t i = 0; !body.AtEnd(); ++i) {
    // Indices 0 to 1000 pass, which is 1001 records; one more throws.
    if (i >= kMaxCabinetRecords) throw RangeError("message 180: more than 1001 cabinet records");
    CabinetPiece piece;
    piece.item = body.Word();
    piece.value = body.Word();
    piece.variant = body.Byte();
    piece.count = body.Byte();
    if (piece.count == 0) throw RangeError("message 180: a cabinet record of no pieces");
    cabinet.received.push_back(piece);
    // StoredItem takes the count second, whereas the message and CabinetPiece have it last.
    table.push_back({piece.item, piece.count, piece.value, piece.variant});
    // Handed over after each record with the table so far, so the records ahead of one that throws
    // have already reached the port.
    Reach<TradePort>().SetStoredItems(table);
  }
  for (const StoredItem& record : table) {
    const CabinetPiece piece{record.item, record.value, record.variant, 1};
    // Unstacks the record: a count of 3 becomes three pieces with a count of 1 each, so pieces can
    // be handled one by one.
    cabinet.pieces.insert(cabinet.pieces.end(), size_t(record.count), piece);
  }
  if (cabinet.pieces.empty()) {
    Notice("您没有任何物品");
    return Reach<TradePort>().CloseReceiveWindow();
  }
  Reach<TradePort>().ShowStoredItems();
}

void PutIn(FamilyBody&) {
  // The message has no fields of its own; which piece was stored comes from the request still held
  // by the trade port.
  const StoredItem pending = Reach<TradePort>().StoreRequest();
  // The notice is cut to 78 bytes, however long the item name is.
  Notice(("您已经成功存入" + ItemName(pending.item)).substr(0, 78));
  if (wb_Role1) wb_Role1->RemoveItem(pending.item, pending.value, pending.variant, 0);
}

void TakenOut(FamilyBody&) {
  Notice("您已经成功提出");
}

using HqCase = void (*)(FamilyBody&);
// The position is the sub-code less one: Layout at index 4 answers sub-code 5. A new handler goes
// at the end, or the later sub-codes shift.
constexpr HqCase kHqCases[] = {Bids,        BidResult,    BidReplaced, Stock,
                               Layout,      LayoutResult, StorageList, Placements,
                               CabinetMenu, CabinetList,  PutIn,       TakenOut};

}  // namespace

// Created at the first call, so callers need no set-up step and share the same object.
CabinetState& Cabinet() {
  if (!CabinetStateHolder) CabinetStateHolder.Create();
  return *CabinetStateHolder;
}

void HandleBidding(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t sub = body.Byte();
  // Refuses 0 and anything past the table, which keeps sub - 1 within the array.
  if (sub < 1 || sub > std::size(kHqCases)) return;
  kHqCases[sub - 1](body);
}
