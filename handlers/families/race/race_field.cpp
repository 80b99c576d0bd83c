// Event battles: the battle field's markers, marked cells, named timers, cell lists, the
// attack mode, fighter shows and the values of the battle screen.
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/race/race_cases.h"
#include "handlers/families/race/race_family_state.h"
#include "platform/clock.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// Applies the battle-field messages of the race family: RaceField picks a handler by sub-code, and
// the handler reads its values from the body and writes them to the running battle, the own role
// or RaceFamily(). Body values are generally read before the handler asks whether a battle runs,
// because some of them are kept outside a battle too. The own role's table of marked cells is
// filled by some sub-codes and copied into the battle grid by another. Player marks must arrive
// before the own mark, which is accepted for a listed player alone. Coordinates past a table raise
// a RangeError.
constexpr uint16_t kMarkerObject = 40941;
constexpr int32_t kOldMarkerSide = 151;  // old marker cells are cleared below this
constexpr int32_t kRoleGridSide = 151;
constexpr int32_t kTorchMap = 1736603;
constexpr int32_t kTorchMarker = 37283;
constexpr int32_t kShowNumber = 112901;

// Called before a coordinate from a message indexes the field: both values must lie in
// 0..kGridSide - 1, while a word from the body can be as large as 65535.
void CheckCell(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= TLUMEK_Fight::kGridSide || y >= TLUMEK_Fight::kGridSide)
    throw RangeError("cell past the battle field");
}

// The own role's cell (a, b): its mark and value bytes.
uint8_t* RoleCell(uint8_t a, uint8_t b) {
  // The range is checked before the role, so a bad cell throws even when there is no role; a null
  // result means just that no role exists.
  if (a >= kRoleGridSide || b >= kRoleGridSide) throw RangeError("cell past the role's table");
  if (!wb_Role1) return nullptr;
  // Each cell takes two bytes, row by row: a = 2, b = 3 gives (2 * 151 + 3) * 2 = 610, so the mark
  // is byte 610 and the value byte 611.
  return &wb_Role1->battleGrid[(size_t(a) * kRoleGridSide + b) * 2];
}

// The message replaces the whole list. It is stored first and drawn second, so the list is kept
// even when no battle runs.
void BattleMarkers(FamilyBody& body) {
  auto& markers = RaceFamily().battleMarkers;
  markers.fill({});
  for (size_t n = 0; !body.AtEnd(); ++n) {
    // Indices 0..11 fit. More data after the twelfth marker throws before the field is touched,
    // though the twelve entries already read stay stored.
    if (n == markers.size()) throw RangeError("a thirteenth battle marker");
    const uint16_t x = body.Word(), y = body.Word();
    markers[n] = {kMarkerObject, x, y};
  }
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  // Old markers must go before the new ones are placed: both carry the same object number, so
  // clearing afterwards would wipe the new ones as well.
  for (int32_t x = 0; x < kOldMarkerSide; ++x)
    for (int32_t y = 0; y < kOldMarkerSide; ++y)
      if (fight->Cell(x, y).Object == kMarkerObject) fight->Cell(x, y) = {};
  for (size_t n = 0; n < markers.size(); ++n) {
    const RaceMarker& m = markers[n];
    // Value 0 means an entry the message did not fill; without this test the unused entries would
    // all be drawn at cell (0, 0).
    if (m.value == 0) continue;
    CheckCell(m.x, m.y);
    FieldCell& cell = fight->Cell(m.x, m.y);
    cell.Cx = uint8_t(m.y);
    cell.Cy = uint8_t(m.x);
    cell.Object = uint16_t(m.value);
    if (n >= 1) fight->GridChanged = 1;
  }
}

// Kind 0 empties the cell's two object fields and leaves the rest of the cell alone, kind 1 puts
// the marker object there, and other kinds change nothing.
void MarkedCell(FamilyBody& body) {
  const uint8_t kind = body.Byte();
  const uint16_t x = body.Word(), y = body.Word();
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  CheckCell(x, y);
  FieldCell& cell = fight->Cell(x, y);
  if (kind == 0) {
    cell.Object = 0;
    cell.Second = 0;
  } else if (kind == 1) {
    cell.Object = kMarkerObject;
    fight->GridChanged = 1;
  }
}

void NamedTimers(uint8_t sub, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t slot = body.Byte();
  const Twb_Man* man = ManOnMap(id);
  TLUMEK_Fight* fight = RunningBattle();
  // The man must be on the map because the timer is labelled with his name. Slots 1..3 map to
  // Timers[0..2]; Timers[3] belongs to the poison messages of RaceFighterPoison.
  if (!man || !fight || slot < 1 || slot > 3) return;
  fight->Timers[slot - 1] = {true, man->GetPlayerName(), platform::GetTickCount()};
  // Adds to the current range instead of setting it: the 4 that BattleKindSetUp leaves becomes 8.
  if (sub == 40 && slot == 3 && fight->BattleKind == 13)
    fight->MoveRange = uint8_t(fight->MoveRange + 4);
}

// Updates or adds one table entry per record, then passes the own role's field mark to that
// player's fighter when a battle of kind 13 runs.
void PlayerMarks(FamilyBody& body) {
  auto& marks = RaceFamily().playerMarks;
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    uint8_t kind = body.Byte();
    const uint8_t b1 = body.Byte(), b2 = body.Byte();
    // Two kinds are folded into others before storing, so readers of the table find 22 and 23, not
    // 41 and 42.
    if (kind == 41) kind = 22;
    if (kind == 42) kind = 23;
    RaceFamilyState::PlayerMark* slot = nullptr;
    // Id 0 denotes a free entry, so it must not count as a match. Looking for the known id first
    // keeps a player from taking a second entry.
    for (auto& mark : marks)
      if (id != 0 && mark.id == id) {
        slot = &mark;
        break;
      }
    // A new player takes the first free entry. With all 80 taken the mark is dropped without an
    // error, but the fighter below is still updated.
    if (!slot)
      for (auto& mark : marks)
        if (mark.id == 0) {
          slot = &mark;
          break;
        }
    if (slot) *slot = {id, kind, b1, b2};
    TLUMEK_Fight* fight = RunningBattle();
    // Continues instead of returning, since the records left in the body must still reach the
    // table.
    if (!fight || fight->BattleKind != 13 || !wb_Role1) continue;
    for (Human& h : fight->MergedFighters())
      if (h.ManId == id) {
        h.MarkWord = wb_Role1->fieldMark;
        break;
      }
  }
}

void OwnMark(FamilyBody& body) {
  const uint16_t value = body.Word();
  const Twb_Man* own = GetOwnMan();
  if (!own || !wb_Role1) return;
  // The value is accepted just when the own man is listed in playerMarks, so PlayerMarks has to
  // have stored him earlier. Fighters already in battle are not touched here.
  for (const auto& mark : RaceFamily().playerMarks)
    if (mark.id == own->Id()) {
      wb_Role1->fieldMark = value;
      return;
    }
}

void Effects(uint8_t sub, FamilyBody& body) {
  const uint8_t kind = body.Byte(), side = body.Byte();
  // Only sub 48 carries the word; reading it for sub 49 would run past that message's layout.
  const uint16_t value = sub == 48 ? body.Word() : 0;
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  for (TLUMEK_Fight::Effect& effect : fight->Effects) {
    // Value 0 marks a free entry. Sub 48 fills the first free one and drops the effect when none
    // is left; sub 49 frees the first entry with the same kind and side. An effect added twice
    // therefore needs two removals.
    if (sub == 48 ? effect.Value == 0 : effect.Kind == kind && effect.Side == side) {
      effect = sub == 48 ? TLUMEK_Fight::Effect{kind, side, value} : TLUMEK_Fight::Effect{};
      return;
    }
  }
}

void ShowOnFighter(FamilyBody& body) {
  const int32_t id = body.Int();
  const uint8_t a = body.Byte(), b = body.Byte(), v = body.Byte();
  // The role's table is updated before the battle is looked up, so the mark is kept even if the
  // fighter cannot be shown.
  if (uint8_t* cell = RoleCell(a, b)) cell[0] = v;
  TLUMEK_Fight* fight = RunningBattle();
  Human* h = fight && HeldPlayer(id) ? RacePlayerRecord(*fight, id) : nullptr;
  if (!h) return;
  h->Action = 3;
  h->Action2 = 0;
  h->ShowFlag = 1;
  h->ShowNumber = kShowNumber;
  h->ShowTurns = 10;
  // ShowPlaces is used in pairs. The pair at 4 and 5 is copied to 2 and 3, then the message's cell
  // goes to 0 and 1 with b before a, the reverse of the body's order.
  h->ShowPlaces[2] = h->ShowPlaces[4];
  h->ShowPlaces[3] = h->ShowPlaces[5];
  h->ShowPlaces[0] = b;
  h->ShowPlaces[1] = a;
}

void RoleCells(uint8_t sub, FamilyBody& body) {
  if (sub == 59) {
    const uint16_t value = body.Word();
    if (wb_Role1) wb_Role1->fieldWord = value;
    return;
  }
  if (sub == 58) {
    if (wb_Role1) {
      // Sub 58 sends the complete table, so everything old is cleared first, including the field
      // kind and its start time that BattleKindSetUp stored.
      wb_Role1->battleGrid.fill(0);
      wb_Role1->fieldKind = 0;
      wb_Role1->fieldKindTime = 0;
    }
    while (!body.AtEnd()) {
      const uint8_t a = body.Byte(), b = body.Byte(), v = body.Byte();
      // The three bytes are read before the role is looked at, so the loop reaches the end of the
      // body without a role too.
      if (uint8_t* cell = RoleCell(a, b)) cell[1] = v;
    }
    return;
  }
  const uint8_t a = body.Byte(), b = body.Byte();
  uint8_t* cell = RoleCell(a, b);
  if (!cell) return;
  if (sub == 57) {
    // Sub 57 moves the cell's mark into the battle grid, which has its own row width. It must
    // happen before the clearing below, which subs 57 and 60 share.
    if (TLUMEK_Fight* fight = RunningBattle())
      fight->Grid[size_t(a) * TLUMEK_Fight::kGridSide + b] = {cell[0], 1, 0};
  }
  cell[0] = cell[1] = 0;
}

void BattleKindSetUp(FamilyBody& body) {
  const uint8_t kind = body.Byte();
  if (wb_Role1) {
    // Kinds 1..12 are stored with a start time; any other kind resets both to 0. This needs no
    // running battle.
    const bool timed = kind >= 1 && kind <= 12;
    wb_Role1->fieldKind = timed ? kind : 0;
    wb_Role1->fieldKindTime = timed ? platform::GetTickCount() : 0;
  }
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  if (kind >= 10 && kind <= 12) {
    // Kinds 10, 11 and 12 become event kinds 1, 2 and 3.
    fight->EventKind = uint8_t(kind - 9);
    fight->KindAggro = 1;
    fight->Chosen = 0;
  }
  fight->MoveRange = kind == 8 ? 7 : 4;
}

void SpecialFighter(FamilyBody& body) {
  static constexpr int32_t kShows[] = {383701, 383601, 383501, 383801,
                                       383401, 424801, 424901, 425001};
  const int32_t id = body.Int();
  const uint8_t kind = body.Byte();
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight || !HeldPlayer(id) || kind != 2) return;
  Human& npc = fight->Npcs[0];
  npc.Action = 3;
  npc.Action2 = 0;
  npc.ShowFlag = 1;
  // The show follows the battle kind: kind 6 takes kShows[5], 424801. Outside 1..8 the number
  // stays as it was, while the other show fields are still set.
  if (fight->BattleKind >= 1 && fight->BattleKind <= 8)
    npc.ShowNumber = kShows[fight->BattleKind - 1];
  npc.ShowTurns = 1;
  npc.ShowPlaces[0] = 2;
  npc.ShowPlaces[1] = 0;
  npc.ShowPlaces[2] = 2;
  npc.ShowPlaces[3] = 0;
}

void CellList(FamilyBody& body) {
  const uint8_t list = body.Byte();
  std::array<std::array<uint8_t, 2>, 8> pairs{};
  // Eight pairs are always read. Values in a braced list are evaluated left to right, so the first
  // byte of each pair is its first element.
  for (auto& pair : pairs) pair = {body.Byte(), body.Byte()};
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight || list > 1) return;
  (list == 0 ? fight->MarkedCellsA : fight->MarkedCellsB) = pairs;
}

void MarkerListOne(FamilyBody& body) {
  TLUMEK_Fight* fight = RunningBattle();
  // The count is fixed before reading: 7 remaining bytes give 3 pairs, and the odd byte is left
  // unread. Each pair has y before x.
  for (size_t n = body.Remaining() / 2; n > 0; --n) {
    const uint8_t y = body.Byte(), x = body.Byte();
    if (fight) fight->EditMapMarker(1, 0, 0, x, y);
  }
}

void TorchMarkers(FamilyBody& body) {
  const uint8_t mode = body.Byte(), y = body.Byte(), x = body.Byte();
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  // The marker is edited on one map alone, but the grid is flagged as changed in any running
  // battle.
  if (fight->MapId == kTorchMap) fight->EditMapMarker(2, mode, kTorchMarker, x, y);
  fight->GridChanged = 1;
}

}  // namespace

void RaceField(uint8_t sub, FamilyBody& body) {
  TLUMEK* screen = BattleScreen.get();
  const bool inBattle = RunningBattle() != nullptr;
  switch (sub) {
    case 25:
      return BattleMarkers(body);
    case 26:
      return MarkedCell(body);
    case 27:
      while (!body.AtEnd()) {
        const int32_t id = body.Id();
        const uint8_t which = body.Byte();
        if (TLUMEK_Fight* fight = RunningBattle(); fight && (which == 1 || which == 2))
          fight->EventIds[which - 1] = id;
      }
      return;
    case 28:
    case 40:
      return NamedTimers(sub, body);
    case 32: {
      const int32_t a = body.Id(), b = body.Id();
      // Both ids are taken from the body first; they are dropped unless a battle runs and its
      // screen exists. Sub-codes 130, 152 and 200 follow the same rule.
      if (inBattle && screen) screen->EventValues = {a, b};
      return;
    }
    case 37:
      return PlayerMarks(body);
    case 38:
      return OwnMark(body);
    case 48:
    case 49:
      return Effects(sub, body);
    case 55:
      return ShowOnFighter(body);
    case 57:
    case 58:
    case 59:
    case 60:
      return RoleCells(sub, body);
    case 70:
      return BattleKindSetUp(body);
    case 75:
      return SpecialFighter(body);
    case 130: {
      const uint8_t a = body.Byte(), b = body.Byte();
      if (inBattle && screen) screen->EventBytes = {a, b};
      return;
    }
    case 152: {
      const uint16_t value = body.Word();
      if (inBattle && screen) screen->EventWord = value;
      return;
    }
    case 189: {
      const uint8_t mode = body.Byte();
      // The attack mode applies outside battle as well, whereas the peace label is touched only
      // during one.
      Reach<ChatPort>().SetAttackMode(mode);
      if (inBattle) Reach<BattlePort>().SetPeaceLabel(mode);
      return;
    }
    case 190:
      return CellList(body);
    case 200: {
      const uint16_t value = body.Word();
      if (inBattle && screen) screen->EventLong = value;
      return;
    }
    case 201:
      return MarkerListOne(body);
    case 202:
      return TorchMarkers(body);
    default:
      return;
  }
}
