// Message 252 against bad input, one table over every sub-code: each body cut at each length, and
// records carrying a hero kind of 0 or 52, a cell of 251, an effect flag of 75 or an index past
// its range end the message with a RangeError (which the dispatcher logs); what came before stays
// applied, nothing after it is, and nothing else changes. A record of an unknown fighter id is
// consumed and skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/men_port.h"

namespace {

// The values one record carries; the table's builders lay them out per sub-code.
struct BadInputRecord {
  int32_t id = 10001;
  uint8_t kind = 8;
  int16_t row = 40, column = 50;
  uint8_t flag = 3;
  uint8_t index = 1;  // the record's own index: item place, skill entry
  int32_t value = 7;
};

// The players' fighter ids 10001 (the own man) and 10002 stand for NPCs 100,700,000 + 60328 and
// 100,800,000 + 60328 (slots 7 and 8) in the sub-codes that name NPCs.
int32_t BadInputNpc(int32_t id) {
  return 100'000'000 + (id - 10001 + 7) * 100'000 + 60328;
}

std::string Summary(const BadInputRecord& r) {
  Bytes b;
  b.U8(2).U8(r.kind).U8(1).U8(3).U16(100).Zeros(2);
  for (int i = 0; i < 6; ++i) b.U16(uint16_t(10 + i));
  for (int i = 0; i < 5; ++i) b.U16(uint16_t(i));
  b.I32(r.value).I32(100).I32(r.value * 3).Zeros(4).U8(0).U8(1);
  return b.str();
}
std::string Vitals(const BadInputRecord& r) {
  return Bytes().I32(300 + r.value).I32(600).I32(50).I32(90).str();
}
std::string Position(const BadInputRecord& r) {
  return Bytes().U16(uint16_t(r.row)).U16(uint16_t(r.column)).Zeros(4).str();
}
std::string Items(const BadInputRecord& r) {
  Bytes b;
  for (int i = 0; i < 6; ++i) b.U16(uint16_t(i == 0 ? 32210 + r.value : 0)).U8(i == 0 ? 1 : 0);
  return b.str();
}
std::string Icons(const BadInputRecord& r) {
  Bytes b;
  for (int i = 0; i < 12; ++i)
    b.U8(i == 0 ? 2 : 0).U16(i == 0 ? 32210 : 0).U8(i == 0 ? r.flag : 0).Zeros(2);
  return b.str();
}
std::string Id(const BadInputRecord& r) {
  return Bytes().I32(r.id).str();
}
// [id:4][value:4]: the hero values, life and inner force.
std::string IdAndValue(const BadInputRecord& r) {
  return Id(r) + Bytes().I32(r.value).str();
}
std::string Cells(const BadInputRecord& r) {
  return Bytes().U16(uint16_t(r.row)).U16(uint16_t(r.column)).str();
}

using RecordBuilder = std::string (*)(const BadInputRecord&);

// Bad values a sub-code's record can carry.
// kBadKindAbove: only 52, where kind 0 names the random hero.
enum BadValue : uint8_t {
  kNoBad = 0,
  kBadKind = 1,
  kBadCell = 2,
  kBadFlag = 4,
  kBadIndex = 8,
  kBadKindAbove = 16
};

struct BadInputCase {
  uint8_t sub;
  std::string head;      // the bytes before the records
  RecordBuilder record;  // nullptr: no body
  bool list;             // records follow one another while bytes remain
  bool skipsUnknownIds;  // a record of an unknown fighter id changes nothing
  uint8_t bad = kNoBad;
  uint8_t badIndex = 0;  // the first index past the range, with kBadIndex
  int32_t ownMap = 17001;
};

std::vector<BadInputCase> BadInputCases() {
  const std::string none;
  std::vector<BadInputCase> cases = {
      // No player of these ids is known, and an unknown player ends the message before its kinds
      // count: the hero choice's own tests give a known player the bad kinds.
      {2, none, [](const BadInputRecord& r) { return Id(r) + Bytes().U8(r.kind).U8(r.kind).str(); },
       false, true, kNoBad},
      {3, "\x01", [](const BadInputRecord& r) { return Id(r) + Bytes().U8(r.kind).str(); }, true,
       false, kBadKind},
      {4, std::string(1, '\0'),
       [](const BadInputRecord& r) { return Id(r) + Summary(r) + Vitals(r) + Position(r); }, true,
       true, kBadKind | kBadCell},
      {5, none, [](const BadInputRecord& r) { return Id(r) + Summary(r); }, true, true, kBadKind},
      {6, none, [](const BadInputRecord& r) { return Id(r) + Icons(r); }, true, true, kBadFlag},
      {7, none, [](const BadInputRecord& r) { return Id(r) + Vitals(r); }, true, true},
      {8, none, IdAndValue, true, true},
      {9, none, IdAndValue, true, true},
      {11, none, [](const BadInputRecord& r) { return Id(r) + Items(r); }, true, true},
      {19, none, [](const BadInputRecord& r) { return Id(r) + Bytes().U8(uint8_t(r.value)).str(); },
       true, true},
      {20, none,
       [](const BadInputRecord& r) { return Id(r) + Bytes().U16(uint16_t(r.value)).str(); }, true,
       true},
      {21, none,
       [](const BadInputRecord& r) {
         return Id(r) + Bytes().U8(r.index).U8(uint8_t(r.value)).U8(1).str();
       },
       true, true, kBadIndex, 6},
      {22, none,
       [](const BadInputRecord& r) {
         return Id(r) + Cells(r) + Cells({.row = r.row, .column = int16_t(r.column + 1)});
       },
       true, false, kBadCell},
      {23, none,
       [](const BadInputRecord& r) { return Id(r) + Bytes().U8(r.index).U16(32210).str(); }, false,
       true, kBadIndex, 7},
      {24, none,
       [](const BadInputRecord& r) {
         return Id(r) + Bytes().U16(4083).Zeros(2).str() + Cells(r) + std::string(2, '\0');
       },
       false, false, kBadCell},
      {25, none, [](const BadInputRecord& r) { return Bytes().I32(r.id).U16(1).I32(2).str(); },
       false, false},
      {26, none,
       [](const BadInputRecord& r) { return Id(r) + Bytes().U8(r.index).U16(32210).U8(1).str(); },
       false, true, kBadIndex, 7},
      {27, none,
       [](const BadInputRecord& r) { return Bytes().U16(32210).str() + Cells(r) + "\x01"; }, true,
       false, kBadCell},
      {28, none,
       [](const BadInputRecord& r) { return Id(r) + Bytes().U16(32210).str() + Cells(r); }, false,
       false, kBadCell},
      {29, none, [](const BadInputRecord&) { return std::string("\x01"); }, false, false},
      {30, none, Id, false, true},
      {31, none, [](const BadInputRecord& r) { return Cells(r) + Bytes().U16(4102).U8(2).str(); },
       false, false, kBadCell},
      {32, none, [](const BadInputRecord& r) { return Cells(r) + Bytes().U16(4102).str(); }, false,
       false, kBadCell},
      {33, none, [](const BadInputRecord& r) { return Id(r) + Cells(r) + "\x03"; }, false, true,
       kBadCell},
      {34, none, [](const BadInputRecord& r) { return Id(r) + Cells(r); }, false, true, kBadCell},
      {35, none,
       [](const BadInputRecord& r) {
         return Bytes()
             .I32(BadInputNpc(r.id) + 200'000)
             .U8(2)
             .U8(uint8_t(r.row))
             .U8(uint8_t(r.column))
             .U8(0)
             .U8(0)
             .U8(3)
             .I32(0)
             .I32(300)
             .Zeros(4)
             .I32(600)
             .Zeros(8)
             .str();
       },
       false, false},
      {36, none,
       [](const BadInputRecord& r) {
         return Id(r) + Summary(r) + Vitals(r) + Position(r) + Items(r);
       },
       true, true, kBadKind | kBadCell},
      {37, none,
       [](const BadInputRecord& r) {
         return Id(r) + Summary(r) + Vitals(r) + Position(r) + Items(r);
       },
       true, true, kBadKind | kBadCell},
      {38, none,
       [](const BadInputRecord& r) {
         return Bytes().I32(BadInputNpc(r.id)).I32(300 + r.value).Zeros(4).I32(600).Zeros(8).str();
       },
       true, false},
      {39, none, [](const BadInputRecord& r) { return Cells(r) + Bytes().U16(4102).U8(2).str(); },
       true, false, kBadCell},
      {40, none, nullptr, false, false},
      {41, none,
       [](const BadInputRecord& r) { return Id(r) + Bytes().U8(uint8_t(r.value)).U8(2).str(); },
       true, true},
      {42, none, [](const BadInputRecord& r) { return Cells(r) + "\x01"; }, false, false, kBadCell},
      {43, none,
       [](const BadInputRecord& r) {
         return Bytes().I32(BadInputNpc(r.id)).U8(r.flag).Zeros(11).str();
       },
       true, false, kBadFlag},
      {44, none, [](const BadInputRecord& r) { return Id(r) + Cells(r) + "\x01"; }, true, false,
       kBadCell},
      {45, none, Id, false, true},
      {46, none,
       [](const BadInputRecord& r) {
         return Id(r) + Bytes().U8(r.kind).I32(r.value).str() + Items(r);
       },
       true, false, kBadKind, 0, 17012},
      {47, none, nullptr, false, false},
      {48, none, nullptr, false, false},
      {49, none, [](const BadInputRecord&) { return std::string("\x02"); }, false, false},
  };
  for (const uint8_t sub : {10, 12, 13, 14, 15, 16, 17, 18, 50, 51, 52, 53, 54})
    cases.push_back({sub, none, IdAndValue, true, true});
  return cases;
}

class BadInputOwnMan : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = map}; }
  int32_t map = 17001;
};

// A running war: heroes 10001 (the own, place 1) and 10002 (place 2) with their player fighters
// 0 and 1, NPCs 7 and 8 in use, the battle screen and the HUD viewing the own hero. The battle
// state is slow to make: one is kept, its fighters and view set anew.
void StartBadInputWar(int32_t ownMap) {
  BadInputOwnMan* men = TopAnswer<BadInputOwnMan, MenPort>();
  if (!men) men = &LayerAnswer<MenPort>(std::make_unique<BadInputOwnMan>());
  men->map = ownMap;
  Dota().DotaHeroes.fill(DotaHero{});
  DotaHeroAt(1).FighterId = 10001;
  DotaHeroAt(1).HeroKind = 8;
  DotaHeroAt(2).FighterId = 10002;
  DotaHeroAt(2).HeroKind = 9;
  TLUMEK_Fight& fight = BattleState ? *BattleState : BattleState.Create();
  for (Human& h : fight.Players) h = Human{};
  for (Human& h : fight.Npcs) h = Human{};
  fight.BattleKind = 19;
  fight.SlotCount = 3;
  fight.ViewX = fight.ViewY = 0;
  fight.NpcThinker = 0;
  for (const int32_t k : {0, 1}) {
    Human& h = fight.Players[size_t(k)];
    h.InUse = 1;
    h.ManId = 10001 + k;
    h.HeroSlot = uint8_t(k + 1);
    h.Camp = 1;
    h.Life = h.MaxLife = 500;
    h.CellY = 30;
    h.CellX = uint8_t(30 + k);
  }
  for (const int32_t id : {10001, 10002}) {
    const int32_t npc = BadInputNpc(id);
    Human& h = fight.Npcs[size_t(npc / 100'000 % 1000)];
    h.InUse = 1;
    h.ManId = npc;
    h.NpcKind = 60328;
    h.Camp = 2;
    h.Life = h.MaxLife = 900;
  }
  BattleScreen.Create();
  WarHudState& hud = WarHud.Create();
  hud.ViewHero = hud.OwnHero = 1;
  SeedSharedRandom(7);
}

template <class... Args>
void AddLine(std::string& out, const char* format, Args... args) {
  char line[400];
  std::snprintf(line, sizeof line, format, args...);
  out += line;
  out += '\n';
}

void DescribeBadInputFighter(std::string& out, char array, size_t k, const Human& h) {
  int flags = 0;
  for (size_t f = 0; f < h.EffectFlags.size(); ++f) flags += h.EffectFlags[f] * int(f);
  AddLine(out,
          "%c%zu use=%d id=%d kind=%d slot=%d camp=%d cell=%d,%d pos=%d,%d life=%d/%d force=%d "
          "range=%d step=%d look=%d name=%s dead=%d hidden=%d action=%d/%d skill=%d aim=%d,%d "
          "dir=%d gauge=%d target=%d miss=%d flags=%d",
          array, k, h.InUse, h.ManId, h.NpcKind, h.HeroSlot, h.Camp, h.CellY, h.CellX, h.PosX,
          h.PosY, h.Life, h.MaxLife, h.InnerPower, h.MoveRange, h.GaugeStepMs, h.Look,
          h.Name.c_str(), h.Dead, h.Hidden, h.CurrentAction, h.ActionPhase, h.AttackSkill,
          h.AimCellY, h.AimCellX, h.Direction, h.Gauge, h.TargetIndex, h.JumpTextStep, flags);
}

// What the records of message 252 change, as text: the hero places, the fighters that can be
// named, the war markers, the HUD's marks and skill places. The counts and flags a handler sets
// once after its whole list are left out: a cut list ends before them.
std::string DescribeBadInputWar() {
  std::string out;
  for (int32_t place = 1; place <= DotaTables::kPlaces; ++place) {
    const DotaHero& h = DotaHeroAt(place);
    // Fingerprints; unsigned so that they wrap instead of overflowing.
    uint32_t items = 0, icons = 0;
    for (const DotaItemPlace& item : h.Items) items = items * 7 + item.item + item.count;
    for (const DotaEffectIcon& icon : h.EffectIcons)
      icons = icons * 7 + uint32_t(icon.number) + icon.index;
    AddLine(out,
            "H%d id=%d lv=%d kind=%d camp=%d range=%d speed=%d bonus=%d,%d,%d,%d,%d exp=%d/%d "
            "gold=%d skills=%d%d%d%d+%d points=%d life=%d/%d force=%d/%d cell=%d,%d items=%u "
            "icons=%u",
            place, h.FighterId, h.Level, h.HeroKind, h.Camp, h.MoveRange, h.ActSpeed,
            h.AttrBonus[0], h.AttrBonus[1], h.AttrBonus[2], h.AttrBonus[3], h.AttrBonus[4],
            h.Experience, h.NextExperience, h.Gold, h.SkillLevels[0], h.SkillLevels[1],
            h.SkillLevels[2], h.SkillLevels[3], h.BonusLevel, h.SkillPoints, h.Life, h.MaxLife,
            h.InnerForce, h.MaxInnerForce, h.CellY, h.CellX, items, icons);
  }
  if (BattleState) {
    AddLine(out, "thinker=%d", BattleState->NpcThinker);
    for (size_t k = 0; k < 4; ++k) DescribeBadInputFighter(out, 'P', k, BattleState->Players[k]);
    for (size_t k = 6; k < 10; ++k) DescribeBadInputFighter(out, 'N', k, BattleState->Npcs[k]);
  }
  if (BattleScreen) {
    for (const TLUMEK::HeroEffect& e : BattleScreen->HeroEffects)
      AddLine(out, "M kind=%d at=%d,%d radius=%d", e.Kind, e.CentreRow, e.CentreColumn, e.Radius);
    AddLine(out, "overlay=%d", BattleScreen->OwnOverlayFrame);
  }
  if (WarHud) {
    AddLine(out, "view=%d own=%d", WarHud->ViewHero, WarHud->OwnHero);
    for (const WarMapMark& m : WarHud->MapMarks)
      AddLine(out, "mark id=%d at=%d,%d map=%d", m.id, m.row, m.column, m.map);
    for (const WarSkillPlace& s : WarHud->SkillPlaces) AddLine(out, "skill lv=%d", s.LearnedLevel);
    uint32_t pics = 0;
    for (const int32_t pic : WarHud->EffectPics) pics = pics * 7 + uint32_t(pic);
    for (const int32_t pic : WarHud->ItemEffectPics) pics = pics * 7 + uint32_t(pic);
    AddLine(out, "icons=%u", pics);
  }
  return out;
}

struct BadInputRun {
  bool dropped = false;  // a RangeError ended the message
  std::string why;
  std::string state;
};

// The sub-code's body handled in a fresh war; an empty body of a case without one is no message.
BadInputRun RunBadInput(const BadInputCase& c, const std::string* body) {
  StartBadInputWar(c.ownMap);
  BadInputRun run;
  if (body) {
    try {
      HandleDotaMessage(std::string(1, char(c.sub)) + *body);
    } catch (const RangeError& e) {
      run.dropped = true;
      run.why = e.what();
    }
  }
  run.state = DescribeBadInputWar();
  return run;
}

class DotaBadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();  // no data files: the war start's reload keeps the tables
  }
  void TearDown() override {
    DataRoot = savedRoot_;
    FreeAllGlobals();
  }
  TempDir dir_;
  std::string savedRoot_;
};

const BadInputRecord kFirst{.id = 10001, .row = 41, .column = 51, .value = 5};
const BadInputRecord kSecond{.id = 10002, .row = 42, .column = 52, .value = 6};

std::vector<std::string> WholeRecords(const BadInputCase& c) {
  if (!c.record) return {};
  if (!c.list) return {c.record(kFirst)};
  return {c.record(kFirst), c.record(kSecond)};
}

// Every sub-code that has a handler (2 to 54) has its row in the table.
TEST_F(DotaBadInputTest, TheTableHoldsEverySubCode) {
  const std::vector<BadInputCase> cases = BadInputCases();
  for (int sub = 0; sub <= 255; ++sub) {
    const bool handled = FindDotaCase(uint8_t(sub)) != nullptr;
    size_t rows = 0;
    for (const BadInputCase& c : cases) rows += c.sub == sub;
    EXPECT_EQ(rows, handled ? 1u : 0u) << sub;
  }
}

// Cut at each length, a body ends with the records it holds whole: a cut record throws and
// changes nothing, the earlier records stay applied. Cut on a record's end, a list is handled.
TEST_F(DotaBadInputTest, EveryBodyCutAtEachLengthKeepsOnlyItsWholeRecords) {
  for (const BadInputCase& c : BadInputCases()) {
    const std::vector<std::string> records = WholeRecords(c);
    std::string whole = c.head;
    for (const std::string& r : records) whole += r;
    for (size_t length = 0; length <= whole.size(); ++length) {
      const std::string cut = whole.substr(0, length);
      // The longest whole prefix: the head and the records that fit.
      std::string prefix;
      bool prefixWhole = false;
      if (length >= c.head.size()) {
        prefix = c.head;
        size_t at = c.head.size();
        size_t count = 0;
        for (const std::string& r : records) {
          if (at + r.size() > length) break;
          prefix += r;
          at += r.size();
          ++count;
        }
        prefixWhole = c.list || count == records.size();
      }
      const BadInputRun run = RunBadInput(c, &cut);
      const BadInputRun expected = RunBadInput(c, prefixWhole ? &prefix : nullptr);
      const bool handled = prefixWhole && prefix.size() == length;
      EXPECT_EQ(run.dropped, !handled) << int(c.sub) << " cut at " << length;
      EXPECT_TRUE(!run.dropped || !run.why.empty()) << int(c.sub);
      EXPECT_EQ(run.state, expected.state) << int(c.sub) << " cut at " << length;
    }
  }
}

// A record carrying a bad value ends the message: the record before it stays applied, the bad
// one and the one after it change nothing.
TEST_F(DotaBadInputTest, ABadValueDropsItsRecordAndTheRest) {
  for (const BadInputCase& c : BadInputCases()) {
    std::vector<BadInputRecord> bad;
    if (c.bad & (kBadKind | kBadKindAbove)) {
      for (const uint8_t kind : {0, 52}) {
        if (kind == 0 && !(c.bad & kBadKind)) continue;
        BadInputRecord r = kSecond;
        r.kind = kind;
        bad.push_back(r);
      }
    }
    if (c.bad & kBadCell) {
      BadInputRecord r = kSecond;
      r.row = 251;
      bad.push_back(r);
      r = kSecond;
      r.column = 251;
      bad.push_back(r);
    }
    if (c.bad & kBadFlag) {
      BadInputRecord r = kSecond;
      r.flag = 75;
      bad.push_back(r);
    }
    if (c.bad & kBadIndex) {
      BadInputRecord r = kSecond;
      r.index = c.badIndex;
      bad.push_back(r);
    }
    for (const BadInputRecord& b : bad) {
      const std::string before = c.list ? c.head + c.record(kFirst) : c.head;
      const std::string body = before + c.record(b) + (c.list ? c.record(kSecond) : "");
      const BadInputRun run = RunBadInput(c, &body);
      const BadInputRun expected = RunBadInput(c, c.list ? &before : nullptr);
      EXPECT_TRUE(run.dropped) << int(c.sub) << " " << int(b.kind) << " " << b.row << ","
                               << b.column << " " << int(b.flag) << " " << int(b.index);
      EXPECT_EQ(run.state, expected.state) << int(c.sub);
    }
  }
}

// A record naming a fighter id no hero place or fighter holds is consumed: a list goes on with
// the next record as if it were not there.
TEST_F(DotaBadInputTest, AnUnknownIdIsSkipped) {
  const BadInputRecord unknown{.id = 55555, .row = 43, .column = 53, .value = 9};
  for (const BadInputCase& c : BadInputCases()) {
    if (!c.skipsUnknownIds) continue;
    const std::string known = c.list ? c.head + c.record(kFirst) + c.record(kSecond) : c.head;
    const std::string body = c.list
                                 ? c.head + c.record(kFirst) + c.record(unknown) + c.record(kSecond)
                                 : c.head + c.record(unknown);
    const BadInputRun run = RunBadInput(c, &body);
    const BadInputRun expected = RunBadInput(c, c.list ? &known : nullptr);
    EXPECT_FALSE(run.dropped) << int(c.sub) << " " << run.why;
    EXPECT_EQ(run.state, expected.state) << int(c.sub);
  }
}

// Lists longer than the 14 hero places stop at place 15: the second team list of sub-code 3
// (mode 3, an empty first team, eight records from place 8) and the roster of sub-code 46 after
// all 14; the places before keep their heroes.
TEST_F(DotaBadInputTest, ListsPastPlaceFourteenStopThere) {
  const struct {
    uint8_t sub;
    std::string head;
    int records;
    int32_t firstPlaced;
    int32_t ownMap;
  } cases[] = {{3, std::string("\x03\x00\x08", 3), 8, 8, 17001}, {46, "", 15, 1, 17012}};
  for (const auto& c : cases) {
    std::string body = c.head;
    for (int n = 0; n < c.records; ++n) {
      body += Bytes().I32(20001 + n).U8(5).str();
      if (c.sub == 46) body += Bytes().I32(0).Zeros(18).str();
    }
    StartBadInputWar(c.ownMap);
    EXPECT_THROW(HandleDotaMessage(std::string(1, char(c.sub)) + body), RangeError) << int(c.sub);
    for (int32_t place = 1; place <= DotaTables::kPlaces; ++place) {
      const int32_t kept = place <= 2 ? 10000 + place : 0;
      const int32_t expected = place >= c.firstPlaced ? 20001 + place - c.firstPlaced : kept;
      EXPECT_EQ(DotaHeroAt(place).FighterId, expected) << int(c.sub) << " place " << place;
    }
  }
}

}  // namespace
