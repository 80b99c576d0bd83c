// Messages 233 (an NPC enters the battle) and 234 (a player's carriage enters as an NPC next to
// its owner), and what they share with the AI and level messages.
#include "battle/protocol/npc_arrivals.h"

#include <cstdint>
#include <optional>

#include "base/port.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/roster_fill.h"
#include "battle/stage/battle_screen.h"
#include "net/battle_wire.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "world/men/followers/car.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr uint8_t kPositionReport = 227;
constexpr size_t kArrivalNameBytes = 20;
constexpr int32_t kLastOwnerId = 199999999;
constexpr int32_t kGuardianKind = 38520;  // takes its owner's maximum life
constexpr int32_t kSnakeKing = 40243, kBossSpeaker = 60360, kTwelveNineKind = 60443;
// A boss of the martial world announces himself.
constexpr const char* kBossLine = "「江湖路远，今日便叫尔等有来无回！」";

struct KindRange {
  int32_t first, last;
  bool Holds(int32_t kind) const { return kind >= first && kind <= last; }
};
// Battle kind, the NPC kinds whose gauge fills at once in it.
struct InstantGauge {
  uint8_t battleKind;
  KindRange kinds;
};
constexpr InstantGauge kInstantGauges[] = {{14, {60718, 60723}}, {24, {60681, 60695}}};
// Kinds that take a start cell of their camp whatever cell the message gives.
constexpr KindRange kStartCellKinds[] = {{39035, 39037}, {42102, 42102}};
// Kinds whose life the message carries: the riding beasts and the mounts.
constexpr KindRange kCarriedLifeKinds[] = {{40117, 40122}, {60236, 60237}};
// Battle kind 13's siege NPCs and their fixed strength.
struct SiegeStrength {
  KindRange kinds;
  int32_t life;
  uint8_t moveRange, reach;
};
constexpr uint8_t kSiegeKind = 13;
constexpr SiegeStrength kSiegeStrengths[] = {{{58088, 58097}, 15000, 5, 5},
                                             {{58130, 58130}, 70000, 6, 7},
                                             {{58128, 58129}, 90000, 6, 7},
                                             {{58131, 58135}, 50000, 6, 7}};
constexpr uint8_t kFacingRuleKind = 7;
constexpr KindRange kFacingUpKinds = {22074, 22108};
constexpr uint8_t kFacingUp = 3;
constexpr uint8_t kMarkedMapKind = 14;
constexpr int32_t kMarkedMap = 1736808;
constexpr int32_t kMarkedKinds[] = {19076, 19077};

template <size_t N>
bool AnyHolds(const KindRange (&ranges)[N], int32_t kind) {
  for (const KindRange& r : ranges) {
    if (r.Holds(kind)) return true;
  }
  return false;
}

void ApplyInstantGauge(const TLUMEK_Fight& state, Human& npc) {
  for (const InstantGauge& g : kInstantGauges) {
    if (state.BattleKind == g.battleKind && g.kinds.Holds(npc.NpcKind)) npc.GaugeStepMs = 1;
  }
}

// The cell the NPC stands on, kept also under the battle's cell mask.
void SetNpcCell(const TLUMEK_Fight& state, Human& npc, uint8_t row, uint8_t column) {
  const BattleMasks masks = BattleMasksFor(OwnRoleId(), state.RandomBase);
  npc.CellY = row;
  npc.CellX = column;
  npc.MaskedCellY = row ^ masks.cellY;
  npc.MaskedCellX = column ^ masks.cellX;
}

// The first existing start cell of the camp's zone, row by row, where a fighter may start; the
// NPC is put there. False, the cell kept, when the field has none.
bool TakeFirstStartCell(const TLUMEK_Fight& state, Human& npc, uint8_t zoneCamp) {
  const int32_t last = state.LastCell();
  for (int32_t row = 0; row <= last; ++row) {
    for (int32_t column = 0; column <= last; ++column) {
      const CellFlags& flags = state.CellFlagsAt(row, column);
      if (!flags.Exists || flags.StartSide != zoneCamp) continue;
      if (!state.IsStartCellAllowed(row, column)) continue;
      SetNpcCell(state, npc, uint8_t(row), uint8_t(column));
      return true;
    }
  }
  return false;
}

void ClearAiLinks(Human& npc) {
  npc.LinkIndex = -1;
  npc.TargetIndex = -1;
  npc.TargetKind = 0;
  npc.Hidden = 0;
}

// Kind notices and pictures of an arriving NPC.
void Announce(int32_t kind) {
  if (kind == kSnakeKing) {
    Reach<ChatPort>().AddNotice("「万毒蛇王现身！」", 0);
    if (BattleScreen) BattleScreen->LoadSnakePictures();
  } else if (kind == kBossSpeaker) {
    Reach<ChatPort>().AddNotice(kBossLine, 0);
  } else if (kind == kTwelveNineKind) {
    if (BattleScreen) BattleScreen->LoadTwelveNine();
  }
}

// The name of a riding beast or mount: its owner's horse's while he rides it.
void TakeRiderName(Human& npc, const std::string& tableName) {
  const Twb_Man* owner = ManManager ? ManManager->GetManById(npc.LinkId) : nullptr;
  npc.Name = owner && owner->riding && owner->horse
                 ? CutText(owner->horse->GetHorseName(), kArrivalNameBytes)
                 : tableName;
}

void ApplySiegeStrength(const TLUMEK_Fight& state, Human& npc) {
  if (state.BattleKind != kSiegeKind) return;
  for (const SiegeStrength& s : kSiegeStrengths) {
    if (!s.kinds.Holds(npc.NpcKind)) continue;
    npc.Life = npc.MaxLife = s.life;
    npc.MoveRange = s.moveRange;
    npc.Reach = s.reach;
  }
}

// The counts, the AI profile and the flags that every arrival ends with.
void FinishArrival(TLUMEK_Fight& state, int32_t slot) {
  RefreshAiProfile(state, slot);
  state.CountFighters();
  state.PlayersMoved = state.ResultCheckRequest = state.RosterChanged = 1;
}

using ArrivalFill = void (*)(TLUMEK_Fight&, const BattleMessage&, int32_t id, int32_t slot,
                             Human& npc);

// An arrival that fails part-way gives its slot back as it was: a half-filled NPC would stand in
// use, uncounted and off its cell.
void ArriveWhole(TLUMEK_Fight& state, const BattleMessage& m, ArrivalFill fill) {
  const int32_t id = m.Long(0);
  const int32_t slot = NpcSlotOf(m, id);
  Human& npc = state.Npcs[size_t(slot)];
  const Human before = npc;
  try {
    fill(state, m, id, slot, npc);
  } catch (...) {
    npc = before;
    throw;
  }
}

}  // namespace

NpcTableValues FillArrivingNpc(TLUMEK_Fight& state, const BattleMessage& message, int32_t id) {
  if (!IsNpcFighterId(id)) message.Fail("player id " + std::to_string(id) + " for an NPC");
  const int32_t slot = NpcSlotOf(message, id);
  Human& npc = state.Npcs[size_t(slot)];
  npc.InUse = 1;
  npc.ManId = id;
  npc.NpcKind = id % BattleFighters::kNpcSlotSpan;
  return TakeNpcTableValues(state, slot);
}

void RefreshAiProfile(TLUMEK_Fight& state, int32_t slot) {
  Reach<BattlePort>().SetupAiProfile(slot);
  state.Npcs[size_t(slot)].AiProfileCopy = state.AiProfiles[size_t(slot)];
}

std::optional<std::string> OwnerCarriageName(int32_t ownerId) {
  const Twb_Man* owner = ManManager ? ManManager->GetManById(ownerId) : nullptr;
  const Twb_Car* carriage = owner ? owner->Carriage(Twb_Man::kNamedCarriage) : nullptr;
  if (!carriage) return std::nullopt;
  return CutText(carriage->GetName(), kArrivalNameBytes);
}

namespace {

void Arrive233(TLUMEK_Fight& state, const BattleMessage& m, int32_t id, int32_t slot, Human& npc) {
  const NpcTableValues table = FillArrivingNpc(state, m, id);
  npc.Name = npc.NpcKind == state.LastKillKind ? state.LastKillName : table.Name;
  npc.Life = table.Life;
  Announce(npc.NpcKind);
  npc.Dead = 0;
  if (m.Size() <= 4) return;  // the identity alone

  // Everything read and the guardian's owner found before anything outside the slot changes:
  // a refused arrival reports no cell and counts no camp.
  const uint8_t camp = m.Byte(4), row = m.CellByte(5), column = m.CellByte(6);
  const uint8_t direction = m.Byte(7), gaugeStep = m.Byte(8), moveRange = m.Byte(9);
  const int32_t linkId = m.Long(10);
  const bool carriedLife = AnyHolds(kCarriedLifeKinds, npc.NpcKind);
  const int32_t life = carriedLife ? m.Long(14) : npc.Life;
  const int32_t owner = linkId >= 1 && linkId <= kLastOwnerId
                            ? FindPlayerSlot(state, linkId, 0, int32_t(state.PlayerCount) - 1)
                            : -1;
  if (npc.NpcKind == kGuardianKind && owner < 0)
    m.Fail("guardian without its owner " + std::to_string(linkId));

  npc.Camp = camp;
  state.RaiseCampCount(npc.Camp);
  SetNpcCell(state, npc, row, column);
  npc.Direction = direction;
  TakeMountFacing(state, npc);
  npc.Statuses.fill(0);
  if (state.BattleKind == kFacingRuleKind && kFacingUpKinds.Holds(npc.NpcKind)) {
    npc.Direction = kFacingUp;
  }
  npc.GaugeStepMs = gaugeStep;
  npc.MoveRange = moveRange;
  npc.LinkId = linkId;
  ApplyInstantGauge(state, npc);
  ApplySiegeStrength(state, npc);
  if (carriedLife) {
    TakeRiderName(npc, table.Name);
    npc.Life = life;
  }
  const bool noCell = npc.CellY == 0 && npc.CellX == 0;
  if ((noCell || AnyHolds(kStartCellKinds, npc.NpcKind)) &&
      TakeFirstStartCell(state, npc, npc.Camp)) {
    SendBattleCommand(kPositionReport, 1, slot);
  }
  ClearAiLinks(npc);
  npc.LinkIndex = owner;
  state.LinkMercenary(slot);
  if (npc.NpcKind == kGuardianKind) npc.Life = npc.MaxLife = state.Players[size_t(owner)].MaxLife;
  TakeMountMaxLife(npc);
  AnchorAtCell(state, npc);
  if (npc.NpcKind == kMercenaryKind && npc.LinkId == state.Players[0].ManId) {
    state.CenterView(npc.PosX, npc.PosY);
  }
  if (state.BattleKind == kMarkedMapKind && state.MapId == kMarkedMap &&
      (npc.NpcKind == kMarkedKinds[0] || npc.NpcKind == kMarkedKinds[1])) {
    npc.Statuses[8] = 1;
  }
  state.ResetResultWait(npc.Camp);
  FinishArrival(state, slot);
}

void Arrive234(TLUMEK_Fight& state, const BattleMessage& m, int32_t id, int32_t slot, Human& npc) {
  // The carriage's life and maximum life are the message's, not the table's.
  const int32_t keptMaxLife = npc.MaxLife;
  const NpcTableValues table = FillArrivingNpc(state, m, id);
  npc.MaxLife = keptMaxLife;
  npc.Dead = 0;
  if (m.Size() <= 4) return;  // the identity alone

  npc.GaugeStepMs = m.Byte(4);
  npc.MoveRange = m.Byte(5);
  npc.LinkId = m.Long(6);
  npc.Level = m.Word(10);
  npc.Life = m.Long(12);
  npc.AiBehaviour = m.Byte(16);
  npc.MaxLife = CarriageMaxLife(npc.Level);
  npc.Name = OwnerCarriageName(npc.LinkId).value_or(table.Name);
  ApplyInstantGauge(state, npc);
  ClearAiLinks(npc);
  if (npc.LinkId != 0) {
    npc.LinkIndex = FindPlayerSlot(state, npc.LinkId, 0, int32_t(state.PlayerCount) - 1);
    if (npc.LinkIndex == 0) state.Players[0].LinkedNpc2 = slot;
  }
  if (npc.LinkIndex < 0) return;  // without its owner it keeps its old camp and cell
  const Human& owner = state.Players[size_t(npc.LinkIndex)];
  npc.Camp = owner.Camp;
  const uint8_t zoneCamp = npc.Camp >= 3 ? 2 : npc.Camp;
  if (TakeFirstStartCell(state, npc, zoneCamp) && npc.LinkIndex == 0) {
    SendBattleCommand(kPositionReport, 1, slot);
  }
  const CellRecord& from = state.CellRecordAt(owner.CellY, owner.CellX);
  const CellRecord& to = state.CellRecordAt(npc.CellY, npc.CellX);
  npc.Direction = DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, owner.Direction);
  AnchorAtCell(state, npc);
  FinishArrival(state, slot);
}

}  // namespace

void Receive233(TLUMEK_Fight& state, const BattleMessage& m) {
  ArriveWhole(state, m, Arrive233);
}

void Receive234(TLUMEK_Fight& state, const BattleMessage& m) {
  ArriveWhole(state, m, Arrive234);
}
