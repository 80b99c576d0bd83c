/*
 * Handles message 187, the inside of a house, by looking its sub-code up in kHomeRows and passing
 * the rest of the payload to the handler as a FamilyBody, read front to back. Furniture messages
 * begin with a furniture number, which ReadFurniture checks and turns into a kind through the
 * housing port and the interior the own man stands in. The kind then decides whether a cabinet or
 * a bookcase handler takes the items. Layout, arranging and storage go to the housing port, and
 * results are told to the player with Notice. Input that cannot be used raises RangeError, so
 * handlers read and check as much as they can before changing state.
 */
#include "handlers/families/estate/home_messages.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "features/housing/home_cabinet_form.h"
#include "features/housing/home_cabinet_handle.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "handlers/families/family_tables.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace home187 {

// Bounds two different things: furniture numbers, which run from 1 to 120, and interior slots,
// which must stay below 120.
constexpr uint8_t kFurnitureSlots = 120;
constexpr uint16_t kKindLimit = 256;
constexpr uint8_t kStockKinds = 22;
constexpr size_t kListEntries = 120;
constexpr size_t kPermitNames = 101;
constexpr uint8_t kSceneArranging = 8, kSceneLayoutAlone = 9;

constexpr std::array<const char*, 10> kVillages = {"百花村", "雁阳村", "绿柳村", "剑芫村",
                                                   "怀湘村", "天禄村", "梅村",   "欣合村",
                                                   "沁扬村", "青郎村"};
constexpr std::array<const char*, 7> kTowns = {"大理镇",  "京城小镇", "西夏镇", "扬州小镇",
                                               "艋□小镇", "打狗小镇", "莞香镇"};

// The editor's slot of the interior the own man stands in: two per house, the town houses on
// the odd ones; 0 outside the house maps.
uint8_t CurrentInteriorSlot() {
  const uint16_t map = OwnManMap();
  int slot = 0;
  // Map 23004 gives slot 4 * 2 = 8 and map 24004 gives slot 9, so the two map groups interleave
  // without sharing a slot. The last two digits may go up to 59; map 23060 would give 120 and
  // throws.
  if (map / 1000 == 23) slot = map % 100 * 2;
  if (map / 1000 == 24) slot = map % 100 * 2 + 1;
  if (slot >= kFurnitureSlots) throw RangeError("house interior " + std::to_string(map));
  return uint8_t(slot);
}

// The number comes from the message, the kind from the local layout; ReadFurniture builds the pair
// after checking both.
struct Furniture {
  uint8_t number;
  uint16_t kind;
};

// Takes one byte from the body, so it has to run before a handler reads its own fields. The kind
// is looked up in the interior the own man is in now, which means the same number can give another
// kind on another map.
Furniture ReadFurniture(FamilyBody& body) {
  const uint8_t number = body.Byte();
  if (number == 0 || number > kFurnitureSlots) {
    throw RangeError("furniture number " + std::to_string(number));
  }
  const uint16_t kind = Reach<HousingPort>().FurnitureKind(CurrentInteriorSlot(), number);
  if (kind >= kKindLimit) throw RangeError("furniture kind " + std::to_string(kind));
  return {number, kind};
}

// Kinds 1-8 and 9-16 are two parallel groups of eight; FurnitureItems relies on this when it works
// out the row size with % 8.
bool IsCabinet(uint16_t kind) {
  return kind >= 1 && kind <= 8;
}
bool IsBookcase(uint16_t kind) {
  return kind >= 9 && kind <= 16;
}

// Gives an empty name for a player who is not held, so a notice built from it simply starts with
// its fixed text.
std::string PlayerName(int32_t id) {
  const Twb_Player* player = HeldPlayer(id);
  return player ? player->name : std::string();
}

void SetSceneMode(uint8_t mode) {
  if (SceneCtrl) SceneCtrl->sceneMode = mode;
}

// The server's answers are read whole before anything changes; a list cut short keeps its
// whole records, and the entries out of range are left out, each with a log line.
struct ArrangeGrant {
  struct Stored {
    uint8_t kind;
    uint16_t count;
  };
  // Holds the furniture number as sent; ArrangeAllowed turns it into a kind when it fills the
  // editor's list.
  struct Locked {
    uint8_t number, x, y;
  };
  std::vector<Stored> stored;
  std::vector<Locked> locked;
};

void LogHomeInput(const std::string& text) {
  WriteClientLog("message 187: " + text);
}

// The tail of a list of `width`-byte records that is not a whole record is logged and dropped.
size_t WholeRecords(const FamilyBody& body, size_t width, const char* what) {
  // With a width of 3 and 7 bytes remaining, 1 byte is logged and 2 is returned. Nothing is
  // consumed here: the caller must read exactly that many records, and the tail then stays unread
  // behind them.
  const size_t extra = body.Remaining() % width;
  if (extra != 0) {
    LogHomeInput(std::string(what) + ": " + std::to_string(extra) + " trailing bytes dropped");
  }
  return body.Remaining() / width;
}

ArrangeGrant ReadArrangeGrant(FamilyBody& body) {
  ArrangeGrant grant;
  const uint8_t count = body.Byte();
  for (uint8_t i = 0; i < count; ++i) {
    const uint8_t kind = body.Byte();
    // The count is read before the kind is judged, so a record left out still moves the body on to
    // the next one.
    const uint16_t stored = body.Word();
    if (kind == 0 || kind > kStockKinds) {
      LogHomeInput("stored furniture kind " + std::to_string(kind) + " left out");
      continue;
    }
    grant.stored.push_back({kind, stored});
  }
  // The triples have no count of their own; they fill whatever follows the counted stored kinds.
  const size_t triples = WholeRecords(body, 3, "furniture holding items");
  for (size_t i = 0; i < triples; ++i) {
    const uint8_t number = body.Byte();
    const uint8_t x = body.Byte();
    const uint8_t y = body.Byte();
    // All three bytes are already read here, so leaving an entry out does not shift the ones after
    // it.
    if (number == 0 || number > kFurnitureSlots) {
      LogHomeInput("furniture number " + std::to_string(number) + " left out");
    } else if (grant.locked.size() == kListEntries) {
      LogHomeInput("furniture holding items beyond " + std::to_string(kListEntries) + " left out");
    } else {
      grant.locked.push_back({number, x, y});
    }
  }
  return grant;
}

void ArrangeAllowed(FamilyBody& body) {
  // The slot is worked out and the whole answer read before the editor is touched, so a RangeError
  // from either leaves the editor as it was.
  const uint8_t slot = CurrentInteriorSlot();
  const ArrangeGrant grant = ReadArrangeGrant(body);
  HousingPort& editor = Reach<HousingPort>();
  editor.CountPlacedKinds();
  for (const ArrangeGrant::Stored& stored : grant.stored) editor.AddStoredCount(stored.kind, stored.count);
  editor.ClearListEntries();
  // The list wants a kind, but the message names a furniture number, so each number is looked up
  // in the slot found above.
  for (const ArrangeGrant::Locked& locked : grant.locked) {
    editor.AddLockedItem(editor.FurnitureKind(slot, locked.number), locked.x, locked.y);
  }
  editor.BeginHomeArrangement();
  // Mode 8 becomes 9 when the player's own arranging is granted; a scene in another mode keeps it.
  if (SceneCtrl && SceneCtrl->sceneMode == kSceneArranging) SetSceneMode(kSceneLayoutAlone);
  editor.SaveLayoutCopy();
  Notice("警告!重新布置或搬移,家俱授权使用名单需重新设定");
}

void HomeArrange(uint8_t, FamilyBody& body) {
  // An answer for a map the own man has already left is dropped before its result byte is read.
  if (body.Word() != OwnManMap()) return;
  switch (body.Byte()) {
    case 1:
      ArrangeAllowed(body);
      break;
    case 2: {
      const int32_t player = body.Int();
      // The notice needs a held player to name, but the scene mode changes whether or not the
      // player is held.
      if (HeldPlayer(player)) Notice(PlayerName(player) + "正在布置家");
      SetSceneMode(kSceneArranging);
      break;
    }
    case 3:
      Notice("您并非屋主及租主,无权布置");
      break;
  }
}

// Either way the shown interior is rebuilt from its records: the edit mask (doors blocked) and
// a refused layout do not stay.
void HomeArrangeResult(uint8_t, FamilyBody& body) {
  switch (body.Byte()) {
    case 1:
      Notice("布置玩家的家成功");
      // The commit has to come before the rebuild: the interior is rebuilt from its records, so
      // the other order would show the layout from before the edit.
      Reach<HousingPort>().CommitEditing();
      Reach<HousingPort>().RebuildFromSlot();
      break;
    case 2:
      Notice("布置玩家的家失败");
      Reach<HousingPort>().RebuildFromSlot();
      break;
  }
}

// The interior's furniture: whole (model, x, y) triples; a cut one at the end and items past
// the slot's 120 are logged and left out.
void HomeLayout(uint8_t, FamilyBody& body) {
  const uint8_t type = body.Byte();
  const uint8_t houseByte = body.Byte();
  // Kept on the house handle when there is one; the byte is read either way, because the triples
  // start right after it.
  if (HomeHandle) HomeHandle->LoanPeriodsLeft = houseByte;
  if (body.Remaining() % 3 != 0) {
    WriteClientLog("home layout: " + std::to_string(body.Remaining() % 3) +
                   " bytes of a cut item left out");
  }
  if (body.Remaining() / 3 > kFurnitureSlots) {
    WriteClientLog("home layout: " + std::to_string(body.Remaining() / 3) + " items, the first " +
                   std::to_string(kFurnitureSlots) + " kept");
  }
  // Cleared after both leading bytes are read, so a message too short to hold them leaves the
  // present layout alone.
  Reach<HousingPort>().ClearLayout(CurrentInteriorSlot());
  while (body.Remaining() >= 3) {
    const uint8_t model = body.Byte();
    const uint8_t x = body.Byte();
    const uint8_t y = body.Byte();
    Reach<HousingPort>().SelectHouseModel(model, x, y);
  }
  Reach<HousingPort>().RefreshVisibility();
  const uint16_t map = OwnManMap();
  const uint8_t style = InteriorStyle(type);
  FamilyState& state = FamilyStates();
  // A scene of 0 means none was found: the one remembered from an earlier layout stays in use. The
  // last argument tells odd maps from even ones.
  if (const uint16_t scene = InteriorScene(type, style, map % 2 == 1)) state.interiorScene = scene;
  if (Rusk_Objects && state.interiorScene) Rusk_Objects->LoadMap(state.interiorScene);
  Reach<HousingPort>().SetupHouseInterior(map, style);
}

// The storage list: [map:2] then (a kind's first model:1, total:2) to the end. An open window
// keeps its entries.
void HomeStore(uint8_t, FamilyBody& body) {
  if (body.Word() != OwnManMap()) return;
  struct Entry {
    uint8_t kind;
    uint16_t total;
  };
  // The list is sized from the bytes remaining, then filled in place; with 8 bytes left it holds 2
  // entries and the last 2 bytes are dropped.
  std::vector<Entry> entries(WholeRecords(body, 3, "storage list"));
  for (Entry& entry : entries) {
    entry.kind = body.Byte();
    entry.total = body.Word();
  }
  HousingPort& store = Reach<HousingPort>();
  if (!store.StoreWindowExists()) {
    for (const Entry& entry : entries) store.AddRecord(entry.kind, entry.total);
  }
  // Runs in both cases, after a missing window's records have been added.
  store.RefreshList();
}

void FurnitureUse(uint8_t, FamilyBody& body) {
  const Furniture furniture = ReadFurniture(body);
  switch (body.Byte()) {
    case 1:
      // Remembered for furniture of whatever kind, also when it is neither a cabinet nor a
      // bookcase and nothing opens.
      FamilyStates().furnitureNumber = furniture.number;
      if (IsCabinet(furniture.kind) || IsBookcase(furniture.kind)) {
        OpenCabinet(IsBookcase(furniture.kind), furniture.number);
      }
      break;
    case 2:
      Notice(PlayerName(body.Int()) + "正在使用此家俱");
      break;
    case 3:
      Notice("您无权使用此柜");
      break;
  }
}

// The open handler of the furniture's kind; the message is dropped when it is not open.
TAL_CabinetHandle* CabinetOf(uint16_t kind) {
  // Other kinds give a null pointer instead of an error, so callers must test the result; a
  // cabinet or bookcase without an open handler throws.
  if (!IsCabinet(kind) && !IsBookcase(kind)) return nullptr;
  TAL_CabinetHandle* handle = OpenCabinetHandle(IsBookcase(kind));
  if (!handle) throw RangeError("no open handler for furniture kind " + std::to_string(kind));
  return handle;
}

void FurnitureItems(uint8_t, FamilyBody& body) {
  const Furniture furniture = ReadFurniture(body);
  // Looked up before the list is read, so a cabinet that is not open ends the message here.
  TAL_CabinetHandle* handle = CabinetOf(furniture.kind);
  // The whole list is read before anything is shown, so a cut list changes nothing.
  std::vector<CabinetCell> cells(WholeRecords(body, 5, "cabinet items"));
  for (CabinetCell& cell : cells) {
    cell.Item = body.Word();
    cell.Value = body.Word();
    cell.Extra = body.Byte();
  }
  // The furniture is neither a cabinet nor a bookcase, so there is no grid to fill.
  if (!handle) return;
  // Models 1-4 and 9-12 scroll through their 8 rows, the next four of each show rows 0-3.
  const uint8_t size = (furniture.kind - 1) % 8 < 4 ? 2 : 1;
  // Kind 12 gives (12 - 1) % 8 = 3 and so size 2; kind 13 gives 4 and so size 1. The item window
  // may be missing, and the handler is filled all the same.
  if (IsBookcase(furniture.kind)) {
    if (PlayerBookItemForm) PlayerBookItemForm->SetShelfRows(size);
  } else if (PlayerBoxItemForm) {
    PlayerBoxItemForm->SetCabinetRows(size);
  }
  for (const CabinetCell& cell : cells) {
    // A false result ends the filling, and the cells left over are ignored.
    if (!handle->FillNext(cell)) break;
  }
}

void FurnitureStored(uint8_t, FamilyBody& body) {
  // Called for its range checks and to step over the number; the kind is not needed.
  ReadFurniture(body);
  // The item is optional: without one, no notice is shown.
  if (body.AtEnd()) return;
  Notice("您已经成功存入" + TabledItemName(body.Word()));
}

void FurnitureTaken(uint8_t, FamilyBody& body) {
  const Furniture furniture = ReadFurniture(body);
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t extra = body.Byte();
  // The count is not taken below zero, and the notice still appears when it already stands at 0.
  // If a cabinet or bookcase has no open handler, CabinetOf throws and no notice is shown.
  if (TAL_CabinetHandle* handle = CabinetOf(furniture.kind); handle && handle->Count > 0) {
    handle->CountTakenOut();
    if (IsBookcase(furniture.kind)) PlayerBookHandle->AddToBagList(item, value, 0, extra);
  }
  Notice("您已经成功提出" + TabledItemName(item));
}

// Names past the limit are still read but not kept, so the body is always consumed to its end
// unless a read fails.
std::vector<std::string> ReadNames(FamilyBody& body, size_t limit) {
  std::vector<std::string> names;
  while (!body.AtEnd()) {
    std::string name = body.TextL1();
    if (names.size() < limit) names.push_back(std::move(name));
  }
  return names;
}

void FurniturePermitList(uint8_t, FamilyBody& body) {
  const Furniture furniture = ReadFurniture(body);
  const bool flag = body.Byte() == 1;
  const std::vector<std::string> names = ReadNames(body, SIZE_MAX);
  // The names are handed over for all kinds; the last argument is true for kinds 1 to 24.
  Reach<HousingPort>().FillPermitList(flag, names, furniture.kind >= 1 && furniture.kind <= 24);
}

// The names are joined without a separator, and those after the first 101 are left out. The
// skipped byte lies between the furniture number and the names.
std::string JoinedPermitNames(FamilyBody& body) {
  ReadFurniture(body);
  body.Skip(1);
  std::string joined;
  for (const std::string& name : ReadNames(body, kPermitNames)) joined += name;
  return joined;
}

void FurniturePermit(uint8_t, FamilyBody& body) {
  Notice("授权给" + JoinedPermitNames(body) + "成功");
}

void FurnitureUnpermit(uint8_t, FamilyBody& body) {
  Notice("取消授权给" + JoinedPermitNames(body) + "成功");
}

void FurnitureOrgPermit(uint8_t, FamilyBody& body) {
  ReadFurniture(body);
  switch (body.Byte()) {
    case 1:
      Notice("授权给组织使用此家俱成功");
      break;
    case 2:
      Notice("授权给组织使用此家俱失败");
      break;
  }
}

void FurnitureOrgUnpermit(uint8_t, FamilyBody& body) {
  ReadFurniture(body);
  Notice("取消授权给组织使用此家俱成功");
}

// The reminders and seizures: the place ("village" + plot, with " 号" where the text has it),
// then the text, then the days left for the reminders.
struct DueText {
  bool numbered;
  bool withDays;
  const char* text;
};
// Indexed by sub-code minus kFirstDue, so the order of the rows is part of their meaning: sub-code
// 16 picks index 2.
constexpr DueText kDueTexts[] = {
    {true, true, "  此地请赶快缴交地税,"},            // 14 land tax due
    {true, true, "  此屋请赶快缴交房税,"},            // 15 house tax due
    {true, true, "  此屋请赶快缴交房贷,"},            // 16 house loan due
    {true, false, "  因为地税没缴,地被没收"},         // 17 land seized
    {false, false, "  因为房税没缴,地和房子被没收"},  // 18 seized for the house tax
    {false, false, "  因为房贷没缴,地和房子被没收"},  // 19 seized for the loan
};
constexpr uint8_t kFirstDue = 14;

// Needs a sub-code from 14 to 19, since the index is not checked here; the range in kHomeRows
// guarantees it.
void HomeDue(uint8_t sub, FamilyBody& body) {
  const DueText& due = kDueTexts[sub - kFirstDue];
  const uint16_t map = body.Word();
  const uint8_t plot = body.Byte();
  std::string text =
      VillageName(map) + std::to_string(plot) + (due.numbered ? " 号" : "") + due.text;
  // The days byte is read just for the texts that use it; sub-codes 17 to 19 end with the plot.
  if (due.withDays) text += " 还剩" + std::to_string(body.Byte()) + " 天到期";
  Notice(text);
}

// Each row gives the first and last sub-code and the handler. The last row covers six codes with
// one handler and must match the six texts in kDueTexts.
constexpr SubCodeRow kHomeRows[] = {
    {1, 1, HomeArrange},
    {2, 2, HomeArrangeResult},
    {3, 3, HomeLayout},
    {4, 4, HomeStore},
    {5, 5, FurnitureUse},
    {6, 6, FurnitureItems},
    {7, 7, FurnitureStored},
    {8, 8, FurnitureTaken},
    {9, 9, FurniturePermitList},
    {10, 10, FurniturePermit},
    {11, 11, FurnitureUnpermit},
    {12, 12, FurnitureOrgPermit},
    {13, 13, FurnitureOrgUnpermit},
    {14, 19, HomeDue},
};

}  // namespace home187

void DispatchHome187(const std::string& payload) {
  RunFamily(payload, home187::kHomeRows);
}

std::span<const SubCodeRow> Home187Rows() {
  return home187::kHomeRows;
}

std::string VillageName(uint16_t map) {
  // The upper bound follows the size of the name table, so adding a name also widens the range of
  // maps accepted.
  if (map >= 21000 && map < 21000 + home187::kVillages.size())
    return home187::kVillages[map - 21000];
  if (map >= 22000 && map < 22000 + home187::kTowns.size()) return home187::kTowns[map - 22000];
  return {};
}
