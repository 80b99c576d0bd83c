// Event battles: the life of fighters and event bosses, hidden-weapon poison, special states,
// marks, status captions and cleared statuses.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/families/race/race_cases.h"
#include "platform/clock.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/war_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// The battle's player count is a byte; the places stop at 250.
int32_t CountedPlayers(const TLUMEK_Fight& fight) {
  // Taking the smaller number keeps loops inside the table: a count of 255 with 250 places yields
  // 250.
  return std::min<int32_t>(fight.PlayerCount, int32_t(fight.Players.size()));
}

constexpr int32_t kNpcBase = BattleFighters::kNpcIdBase;
constexpr int32_t kNpcSlotSpan = 100000;
// RaceFighterCounter applies this limit for sub 29 alone.
constexpr int32_t kCounterCap = 1000;
constexpr int32_t kPoisonTurns = 200;

// Player and NPC records that a life update reaches.
enum class Side : int32_t { kPlayers = 1, kNpcs = 2 };

// Null when there is no own man or when he has no record in this battle, so callers must test the
// result.
Human* OwnFighter(TLUMEK_Fight& fight) {
  const Twb_Man* own = GetOwnMan();
  return own ? RacePlayerRecord(fight, own->Id()) : nullptr;
}

// A record's life becomes v: a living record notes the change and is checked for death.
void UpdateLife(TLUMEK_Fight& fight, Human& h, Side side, int32_t index, int32_t v) {
  const int32_t old = h.Life;
  // A record whose life is already below 1 skips the effects, the recorded change and the death
  // check; it just takes the new value at the end.
  if (old >= 1) {
    if (v >= old) {
      if (old < v) h.HealEffect = 1;
    } else {
      h.HurtEffect = 1;
    }
    // Positive for a loss, negative for a gain: 500 to 380 stores 120, 380 to 500 stores -120. An
    // unchanged life stores 0 and sets neither effect.
    h.LastChange = old - v;
    h.Life = v;
    // The maximum is only raised here, so that life cannot exceed it; a lower life leaves it
    // alone.
    if (h.MaxLife < v) h.MaxLife = v;
    h.Changed = 1;
    // Runs after Life holds the new value; index is the record's place in the table that side
    // names.
    Reach<BattlePort>().CheckDeath(int32_t(side), index);
  }
  fight.LifeChanged = 1;
  h.Life = v;
}

// The merged fighters are a list of their own, so life written to a Players or Npcs record has to
// be repeated here. The first fighter with the id is updated; an unknown id changes nothing.
void CopyLife(TLUMEK_Fight& fight, int32_t id, int32_t v) {
  for (Human& h : fight.MergedFighters()) {
    if (h.ManId != id) continue;
    h.Life = v;
    return;
  }
}

// Ranges include both ends. 0 means the number is not in the table, and NpcLife then keeps the
// maximum it finds.
int32_t BossMaxLife(int32_t number) {
  struct Boss {
    int32_t first, last, life;
  };
  static constexpr Boss kBosses[] = {
      {58058, 58059, 600000}, {58066, 58066, 350000}, {58067, 58067, 300000},
      {58068, 58071, 320000}, {58072, 58072, 300000}, {58088, 58097, 15000},
      {58128, 58129, 90000},  {58130, 58130, 70000},  {58131, 58135, 50000}};
  for (const Boss& boss : kBosses)
    if (number >= boss.first && number <= boss.last) return boss.life;
  return 0;
}

// Covers the numbers of the BossMaxLife table except 58128 and 58129, which get a maximum life but
// no AI profile.
bool BossWithAi(int32_t number) {
  return number == 58058 || number == 58059 || (number >= 58066 && number <= 58072) ||
         (number >= 58088 && number <= 58097) || (number >= 58130 && number <= 58135);
}

// An NPC fighter id names slot (id mod 100,000,000) div 100,000 with the NPC number id mod
// 100,000; a slot past the table is a RangeError.
int32_t NpcSlot(int32_t id) {
  // For id 100358066 the remainder is 358066, which gives slot 3 and NPC number 58066.
  const int32_t slot = (id % kNpcBase) / kNpcSlotSpan;
  if (slot >= BattleFighters::kSlots) throw RangeError("NPC slot " + std::to_string(slot));
  return slot;
}

void NpcLife(TLUMEK_Fight& fight, int32_t id, int32_t v) {
  const int32_t slot = NpcSlot(id);
  Human& npc = fight.Npcs[size_t(slot)];
  // The slot must be in use and hold the NPC number the id names; otherwise the message would
  // change the life of a different NPC.
  if (!npc.InUse || npc.NpcKind != id % kNpcSlotSpan) return;
  // Set before UpdateLife, which may still raise the maximum if the new life is above it.
  if (const int32_t max = BossMaxLife(npc.NpcKind)) npc.MaxLife = max;
  if (BossWithAi(npc.NpcKind)) {
    npc.AiSet = 1;
    Reach<BattlePort>().SetupAiProfile(slot);
    // The decision code reads the fighter's copy, not the slot's profile.
    npc.AiProfileCopy = fight.AiProfiles[size_t(slot)];
  }
  UpdateLife(fight, npc, Side::kNpcs, slot, v);
}

// Valid only for a pointer into fight.Players, since the index is the distance from its first
// element.
int32_t PlayerIndex(TLUMEK_Fight& fight, const Human* h) {
  return int32_t(h - fight.Players.data());
}

// The timer name of a poisoning kind, nullptr for a kind without poison.
const char* PoisonTimerName(uint8_t sub, uint8_t kind) {
  // The two sub-codes number their kinds differently: 28 under sub 31 and 20 under the other both
  // give timer name "4".
  if (sub == 31) {
    switch (kind) {
      case 28:
        return "4";
      case 29:
        return "3";
      case 31:
        return "2";
      case 32:
        return "1";
      default:
        return nullptr;
    }
  }
  return kind == 20 ? "4" : kind == 21 ? "3" : nullptr;
}

}  // namespace

void RaceFighterCounter(uint8_t sub, FamilyBody& body) {
  const uint16_t value = body.Word();
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  if (Human* own = OwnFighter(*fight))
    own->EventCounter = sub == 29 && value > kCounterCap ? kCounterCap : value;
}

void RaceFighterLife(uint8_t sub, FamilyBody& body) {
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  if (sub == 30) {
    while (!body.AtEnd()) {
      const int32_t id = body.Id();
      // In sub 30 life is a word, so at most 65535; the other form below sends a full id-sized
      // value, which the larger boss lives need.
      const int32_t v = body.Word();
      for (int32_t i = 0; i < CountedPlayers(*fight); ++i) {
        Human& h = fight->Players[size_t(i)];
        if (h.ManId != id) continue;
        UpdateLife(*fight, h, Side::kPlayers, i, v);
        break;
      }
      CopyLife(*fight, id, v);
    }
    return;
  }
  // Records are 8 bytes, an id and a life: 20 remaining bytes give 2 records and leave 4 unread.
  for (size_t n = body.Remaining() / 8; n > 0; --n) {
    const int32_t id = body.Id();
    const int32_t v = body.Id();
    // Ids below the base are players and ids above it NPCs. An id equal to the base reaches
    // neither table, only the merged list.
    if (id < kNpcBase) {
      if (Human* h = RacePlayerRecord(*fight, id))
        UpdateLife(*fight, *h, Side::kPlayers, PlayerIndex(*fight, h), v);
    } else if (id > kNpcBase) {
      NpcLife(*fight, id, v);
    }
    CopyLife(*fight, id, v);
  }
}

void RaceFighterPoison(uint8_t sub, FamilyBody& body) {
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  while (!body.AtEnd()) {
    const int32_t id = body.Id();
    const uint8_t kind = body.Byte();
    Human* h = RacePlayerRecord(*fight, id);
    if (!h) continue;
    // One poison timer serves the whole battle: each poisoning restarts it under its own name, and
    // a cure of any fighter clears it.
    NamedTimer& timer = fight->Timers[3];
    if (kind == 0) {
      h->PoisonTurns = 0;
      h->RaceSlow = 0;
      timer = {};
      RaceLine(h->Name + "中毒状态已解除");
      continue;
    }
    const char* name = PoisonTimerName(sub, kind);
    // A kind without poison is skipped, and reading goes on with the next record.
    if (!name) continue;
    h->PoisonTurns = kPoisonTurns;
    h->RaceSlow = kPoisonTurns;
    timer = {true, name, platform::GetTickCount()};
    // Sub 31 kinds are hero skill numbers, the others master skill numbers, so each is looked up
    // in its own name table.
    const std::string skill =
        sub == 31 ? Reach<WarPort>().HeroSkillName(kind) : Reach<WarPort>().MasterSkillName(kind);
    RaceLine(h->Name + "中了" + skill);
  }
}

void RaceFighterSpecial(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t kind = body.Byte();
  TLUMEK_Fight* fight = RunningBattle();
  Human* h = fight ? RacePlayerRecord(*fight, id) : nullptr;
  if (!h) return;
  if (kind == 1) {
    h->SpecialA = 1;
    h->StateA = 21;
  } else if (kind == 2) {
    h->SpecialB = 1;
    h->StateB = 0;
    h->StateC = 0;
  }
}

void RaceFighterMarks(uint8_t sub, FamilyBody& body) {
  const int32_t first = sub == 118 ? body.Id() : body.Int();
  // Sub 118 carries a single id, the other form two; the kind byte follows in both.
  const int32_t second = sub == 118 ? first : body.Int();
  const uint8_t kind = body.Byte();
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  uint8_t mark = 0;
  int32_t target = second;
  if (sub == 118) {
    if (kind != 1 && kind != 2) return;
    mark = kind == 1 ? 6 : 0;
  } else if (kind == 1 || kind == 2 || kind == 4 || kind == 5 || kind == 7) {
    mark = kind;
  } else if (kind == 3) {
    mark = 3;
    // Kind 3 marks the first player of the pair; the other accepted kinds mark the second.
    target = first;
  } else {
    return;
  }
  for (int32_t i = 0; i < CountedPlayers(*fight); ++i) {
    Human& h = fight->Players[size_t(i)];
    if (!h.InUse || h.ManId != target) continue;
    h.Mark = mark;
    // Off only for sub 118 with kind 2, whose mark is 0; the other sub-codes accept no kind with a
    // zero mark.
    h.MarkOn = mark != 0 || sub != 118 ? 1 : 0;
  }
}

void RaceFighterCaption(uint8_t, FamilyBody& body) {
  static constexpr const char* kCaptions[] = {"狂暴", "超狂暴", "铁甲", "超铁甲",
                                              "无敌", "无状态", "隐身", "恢复"};
  const int32_t id = body.Id();
  const uint8_t status = body.Byte();
  TLUMEK_Fight* fight = RunningBattle();
  // Status 1..8 picks kCaptions[0..7]. NPC ids are ignored.
  if (!fight || id >= kNpcBase || status < 1 || status > 8) return;
  Human* h = RacePlayerRecord(*fight, id);
  if (!h) return;
  h->CaptionOn = 1;
  h->Caption = kCaptions[status - 1];
  // The place is worked out once from the fighter's position: a fighter at (200, 300) gets the
  // caption at (320, 330).
  h->CaptionX = h->PosX + 120;
  h->CaptionY = h->PosY + 30;
}

void RaceFighterStatusesCleared(uint8_t sub, FamilyBody&) {
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  const bool players = sub == 196;
  auto clear = [&](Human& h) {
    if (!h.InUse) return;
    // Sub 196 clears players and any other sub-code NPCs, told apart by the id, because the merged
    // list holds both.
    if (players ? h.ManId < kNpcBase : h.ManId > kNpcBase) h.Statuses.fill(0);
  };
  for (Human& h : fight->MergedFighters()) clear(h);
  // The slot records are cleared besides the merged ones, since each list keeps its own statuses.
  for (Human& h : players ? fight->Players : fight->Npcs) clear(h);
  if (players && wb_Role1) wb_Role1->conditions.fill(0);
}
