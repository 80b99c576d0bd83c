// Sub-code 4 starts the war: the data files are read again, the battle screen may be entered,
// and the heroes' summaries, vitals and positions fill their places.
#include <span>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_blocks.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_entry.h"
#include "battle/war/dota_files.h"
#include "battle/war/dota_tables.h"
#include "net/msg_fields.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/men_port.h"

namespace {

// Start byte 1 enters the war's own map, 2..6 the own map's battle, others no battle.
void EnterDotaBattleByStart(uint8_t start) {
  if (start == 1) return EnterDotaBattle(kDotaStartMap);
  if (start >= 2 && start <= 6) EnterDotaBattle(Reach<MenPort>().OwnMan().map * 100);
}

void ReadDotaStartRecord(MsgFieldReader& body) {
  const int32_t id = body.Int();
  const int32_t place = DotaHeroPlace(id);
  DotaHero hero = place != 0 ? DotaHeroAt(place) : DotaHero{};
  ReadDotaSummary(body, hero);
  ReadDotaVitals(body, hero);
  ReadDotaPosition(body, hero);
  if (place == 0) return;
  DotaHeroAt(place) = hero;
  if (id < BattleFighters::kNpcIdBase && BattleState) NotBuilt("SetUpHeroFighter");
}

void RunDotaWarStart(MsgFieldReader& body, uint8_t) {
  LoadDotaTables();
  EnterDotaBattleByStart(body.Byte());
  while (!body.AtEnd()) ReadDotaStartRecord(body);
  if (BattleScreen) BattleScreen->FieldDataArrived = 1;
  if (TLUMEK_Fight* fight = BattleState.get()) {
    fight->CountFighters();
    fight->CountCamps();
    fight->PlayersMoved = fight->ResultCheckRequest = fight->RosterChanged = 1;
  }
  if (Reach<BattleStagePort>().WarHudExists() && DotaHeroPlace(Reach<MenPort>().OwnMan().id))
    NotBuilt("FillSkillPlaces");
}

// Three numbers the client has no use for.
void RunDotaIgnored(MsgFieldReader& body, uint8_t) {
  body.Int();
  body.Word();
  body.Int();
}

constexpr DotaCase kDotaStartCases[] = {{4, RunDotaWarStart}, {25, RunDotaIgnored}};

}  // namespace

std::span<const DotaCase> DotaStartCases() {
  return kDotaStartCases;
}
