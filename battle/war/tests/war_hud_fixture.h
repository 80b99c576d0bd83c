// The war HUD's input as the tests drive it: the own hero (man 10001) viewed in place 1 of a
// kind-19 battle in a match, hero kind 8 with skills on S (area), D (passive), F (area, not
// learned) and G (area, dear), the own map, the notices and the requests sent.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "world/role/own_role.h"

class WarHudInputGame : public MenPort, public ChatPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = map}; }
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  int32_t map = 17001;
  std::vector<std::string> notices;
};

class WarHudInputFixture {
 public:
  static constexpr int32_t kOwnId = 10001;
  static constexpr uint8_t kArea = 2, kPassive = 1;

  void MakeWar() {
    game = &LayerAnswer<MenPort, ChatPort>(std::make_unique<WarHudInputGame>());
    Commute.Create();
    MsgSender.Create();
    wb_Role1.Create().matchBattleFlag = 1;
    fight = &BattleState.Create();
    fight->BattleKind = 19;
    fight->GridSize = 250;
    Human& own = fight->Players[0];
    own.ManId = kOwnId;
    own.TurnGranted = 1;
    own.CellY = 40;
    own.CellX = 40;
    DotaHeroKind& kind = Dota().DotaHeroDef[7];
    kind.AttackRange = 3;
    // Place p (1..4), level v: skill 4079 + p, needing hero level 2 v - 1.
    const uint8_t types[] = {kArea, kPassive, kArea, kArea};
    const uint16_t costs[] = {50, 0, 50, 500};
    for (size_t s = 0; s < 4; ++s)
      for (size_t v = 0; v < 5; ++v) {
        DotaSkillDef& def = kind.Skills[s][v];
        def.SkillId = int32_t(4080 + s);
        def.SkillType = types[s];
        def.ForceCost = costs[s];
        def.Cooldown = 10;
        def.NeedLevel = uint8_t(2 * v + 1);
        def.Range = 4;
      }
    hero = &DotaHeroAt(1);
    hero->FighterId = kOwnId;
    hero->HeroKind = 8;
    hero->Level = 3;
    hero->SkillLevels = {1, 1, 0, 2};
    hero->SkillPoints = 1;
    hero->InnerForce = 100;
    DotaHeroAt(2) = *hero;
    DotaHeroAt(2).FighterId = 10002;
    hud = &WarHud.Create();
    hud->ViewHero = hud->OwnHero = 1;
    hud->ClickMode = WarHudState::kNormal;
    FillSkillPlaces(*hud);
    wb_NowTime = 100000;
  }
  void EndWar() {
    wb_NowTime = 0;
    FreeAllGlobals();
  }

  // Whether a cancelling field click came since the last call.
  bool TakeCancel() {
    const bool cancelled = fight->MouseDown == 1 && fight->MouseButton == 1;
    fight->MouseDown = fight->MouseButton = 0;
    return cancelled;
  }
  std::vector<std::string> TakeNotices() { return std::exchange(game->notices, {}); }
  static std::string Learn(uint8_t entry) { return Bytes().U8(0xD1).U8(0x0B).U8(entry).str(); }

  WarHudInputGame* game = nullptr;
  TLUMEK_Fight* fight = nullptr;
  DotaHero* hero = nullptr;
  WarHudState* hud = nullptr;
};
