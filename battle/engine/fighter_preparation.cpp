// The fighters before placement: the own fighter from the own role, the NPCs from the scripted
// cells or the roster and the NPC table, and the footprint of the large NPCs.
#include <algorithm>

#include "base/file_log.h"
#include "base/id_ranges.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/npc_table_values.h"
#include "battle/protocol/team_tables.h"
#include "net/commute.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr size_t kFighterNameBytes = 20;
constexpr int32_t kWallBattlePower = 1000;

constexpr IdRange kRosterKinds[] = {{1, 1}, {4, 15}, {17, 27}, {29, 29}, {31, 32}};
constexpr IdRange kCountEveryStartKinds[] = {{4, 4}, {8, 9}};
constexpr IdRange kCountFirstStartKinds[] = {{1, 1},   {7, 7},   {10, 10}, {12, 12}, {14, 14},
                                             {17, 17}, {19, 22}, {27, 27}, {29, 29}};
constexpr IdRange kOpponentCampKinds[] = {{1, 1},   {4, 4},   {8, 10},  {12, 12},
                                          {17, 17}, {19, 27}, {29, 29}, {31, 31}};
constexpr IdRange kLinkedLifeKinds[] = {{60236, 60237}};
constexpr IdRange kSeaMonsters[] = {{50001, 50005}};
constexpr int32_t kStartCellLast = 149;

}  // namespace

void TLUMEK_Fight::PrepareOwnFighter() {
  Human& own = Players[0];
  own.InUse = 1;
  own.GaugeTimer.Reset();
  const Twb_Man* man = GetOwnMan();
  // Kind 19 returns early and relies on the ManId already in the record; name, life and inner
  // power stay as they were. Status 0 is not cleared.
  if (BattleKind == 19) {
    std::fill(own.Statuses.begin() + 1, own.Statuses.end(), 0);
    own.NpcKind = own.ManId;
    return BuildCommandSkills();
  }
  own.NpcKind = own.ManId = man ? man->Id() : 0;
  if (wb_Role1) {
    std::string name = wb_Role1->GetName();
    if (Commute && Commute->showServerNames && man)
      name = TruncateServerName(man->serverName) + " " + name;
    // The server prefix counts towards the 20 bytes, so a long one shortens the visible part of
    // the role's name.
    own.Name = name.substr(0, kFighterNameBytes);
    own.Life = wb_Role1->qi;
    own.MaxLife = wb_Role1->qiMax;
    own.InnerPower = wb_Role1->innerForce;
  }
  // The battle kinds below overwrite the role's values, so they have to come after the role has
  // been read.
  if (BattleKind == 15) own.InnerPower = own.Life = own.MaxLife = kWallBattlePower;
  if (BattleKind == 13) {
    // The hero team's first value is its life, its second the inner power.
    if (const HeroTeam* team = Kind13HeroTeam(own.ClassId)) {
      own.InnerPower = team->Second;
      own.Life = own.MaxLife = team->Life;
    }
  }
  if (BattleKind == 11) {
    own.InnerPower = kWallBattlePower;
    // A team life of 0 means no value, and the role's life then stands.
    if (const int32_t life = Kind11TeamLife(own.ClassId)) own.Life = own.MaxLife = life;
  }
  // PlaceFighters moves hidden players to cell (0, 0) and does not give them a fixed start cell.
  if (JoinMode == 6) own.Hidden = 1;
  if (wb_Role1)
    for (size_t i = 1; i < own.Statuses.size(); ++i) own.Statuses[i] = wb_Role1->conditions[i];
  BuildCommandSkills();
}

// Works in three stages: fill the slots from marked cells or the roster, settle OpponentTotal,
// then complete only the first OpponentTotal slots. A roster NPC past that total has its kind and
// name but is not put in use here.
void TLUMEK_Fight::PrepareNpcs() {
  if (BattleKind == 3) {
    // Slots are numbered row by row over every marked cell. PlaceScripted repeats the same walk to
    // find each NPC's cell, so a change of order in one place must be made in both.
    int32_t slot = 0;
    for (int32_t row = 0; row <= LastCell(); ++row) {
      for (int32_t column = 0; column <= LastCell(); ++column) {
        const CellRecord& cell = CellRecordAt(row, column);
        if (cell.PlacedKind == 0) continue;
        if (slot >= kSlots) {
          WriteClientLog("battle set-up: a scripted NPC past slot 249 is dropped");
          continue;
        }
        Human& npc = Npcs[size_t(slot)];
        npc.NpcKind = cell.PlacedKind;
        // The slot is part of the id, which keeps several NPCs of one kind apart.
        npc.ManId = kNpcIdBase + kNpcSlotSpan * slot + cell.PlacedKind;
        npc.NpcRow = NpcTableValuesOf(cell.PlacedKind).Row;
        npc.Camp = cell.PlacedCamp;
        RaiseCampCount(npc.Camp);
        ++slot;
      }
    }
    OpponentTotal = uint8_t(slot);
  }
  // Has to run before the count below, which for kind 8 takes every cell marked for side 2.
  if (BattleKind == 8 && MapId == 990300) CellFlagsAt(27, 34).StartSide = 0;
  if (InRanges(kRosterKinds, BattleKind)) {
    // The cap stays 0, and so leaves no opponents, for other roster modes and for roster kinds in
    // neither counting list.
    int32_t cap = 0;
    if (RosterMode == 0 || RosterMode == 2) {
      const bool every = InRanges(kCountEveryStartKinds, BattleKind);
      const bool first = InRanges(kCountFirstStartKinds, BattleKind);
      for (int32_t row = 1; row <= kStartCellLast && (every || first); ++row) {
        for (int32_t column = 1; column <= kStartCellLast; ++column) {
          const CellFlags& flags = CellFlagsAt(row, column);
          if (!flags.Exists || flags.StartSide != 2) continue;
          if (every) {
            ++cap;
          } else if (row < GridSize && column < GridSize) {
            // Counts the first side 2 cell plus its existing neighbours, so at most 9: a cell with
            // five existing neighbours gives 6.
            cap = 1;
            for (int32_t dy = -1; dy <= 1; ++dy)
              for (int32_t dx = -1; dx <= 1; ++dx)
                if ((dy != 0 || dx != 0) && CellFlagsAt(row + dy, column + dx).Exists) ++cap;
            // The break leaves only the column loop; setting row to its last value ends the outer
            // loop as well.
            row = kStartCellLast;
            break;
          }
        }
      }
    }
    // The cap can only lower the total: 12 opponents with a cap of 9 become 9, while 5 stay 5.
    OpponentTotal = uint8_t(std::min<int32_t>(OpponentTotal, cap));
    int32_t slot = 0;
    for (int32_t e = 0; e < RosterCount && e < kOpponentEntries; ++e) {
      const RosterEntry& entry = Roster[size_t(e)];
      if (entry.NpcKind == 0) continue;
      // The slot runs on across entries: counts of 3 and 2 fill slots 0..2 and 3..4.
      for (int32_t n = 0; n < entry.Count; ++n, ++slot) {
        if (slot >= kSlots) {
          WriteClientLog("battle set-up: a roster NPC past slot 249 is dropped");
          break;
        }
        Human& npc = Npcs[size_t(slot)];
        npc.ManId = kNpcIdBase + kNpcSlotSpan * slot + entry.NpcKind;
        npc.NpcKind = entry.NpcKind;
        npc.NameIndex = entry.NameEntry;
        npc.NpcRow = NpcTableValuesOf(entry.NpcKind).Row;
        npc.Name =
            entry.Name.empty() ? RosterEntryName(entry.NameEntry, entry.NpcKind) : entry.Name;
      }
    }
  }
  // In kind 9 and for a watcher, life, size and the in-use flag are not filled here; an NPC not
  // already in use then gets no footprint below either.
  const bool filled = BattleKind != 9 && !WatchingJoin();
  const bool opponents = InRanges(kOpponentCampKinds, BattleKind);
  for (int32_t k = 0; k < OpponentTotal && k < kSlots; ++k) {
    Human& npc = Npcs[size_t(k)];
    const NpcTableValues table = NpcTableValuesOf(npc.NpcKind);
    if (BattleKind == 3) {
      npc.NpcRow = table.Row;
      npc.Name = table.Name;
    }
    if (filled) {
      npc.InUse = 1;
      // A kind the table lacks keeps what the server gave it.
      if (table.Row != 0) {
        npc.Life = table.Life;
        npc.MaxLife = table.MaxLife;
        npc.SizeA = table.SizeByte;
      }
      // The size byte is read by decimal digits: 42 gives SizeKind 4 and SizeB 2, and a hundreds
      // digit is dropped.
      npc.SizeKind = npc.SizeA / 10 % 10;
      npc.SizeB = npc.SizeA % 10;
      npc.GaugeTimer.Reset();
      // Only the maximum is replaced, and only if the port knows one; the current life stays.
      if (InRanges(kLinkedLifeKinds, npc.NpcKind))
        if (const auto life = Reach<ChatPort>().MountMaxLife(npc.LinkId)) npc.MaxLife = *life;
    }
    if (opponents) {
      npc.Camp = 2;
      RaiseCampCount(2);
      Reach<BattlePort>().SetupAiProfile(k);
    }
    npc.AiProfileCopy = AiProfiles[size_t(k)];
    // Needs the SizeKind worked out above, because the footprint is chosen by it.
    if (npc.InUse && !npc.Dead) SetNpcFootprint(k);
  }
}

void TLUMEK_Fight::SetNpcFootprint(int32_t npc) {
  if (npc < 0 || npc >= kSlots) return;
  Human& n = Npcs[size_t(npc)];
  // These kinds ignore the size byte. A footprint value counts the cells beyond the NPC's own, so
  // 21 spans 22 rows and 22 columns.
  if (InRanges(kSeaMonsters, n.NpcKind)) {
    n.FootprintA = n.FootprintB = 21;
    n.SizeKind = 4;
    n.SizeB = 2;
    return;
  }
  struct Footprint {
    uint8_t sizeKind, a, b;
  };
  // Each entry is a SizeKind with its extra rows and columns: SizeKind 5 covers 2 rows by 3
  // columns, SizeKind 8 covers 8 rows in one column.
  static constexpr Footprint kFootprints[] = {
      {3, 2, 2}, {4, 1, 1}, {5, 1, 2}, {8, 7, 0}, {9, 2, 0}};
  for (const Footprint& f : kFootprints) {
    if (f.sizeKind != n.SizeKind) continue;
    n.FootprintA = f.a;
    n.FootprintB = f.b;
    return;
  }
  // A SizeKind without an entry is reset to 0 and covers its single cell: size byte 62 ends as
  // SizeKind 0 but keeps SizeB 2.
  n.FootprintA = n.FootprintB = 0;
  n.SizeKind = 0;
}
