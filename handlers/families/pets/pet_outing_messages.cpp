// Message 183, sub-codes 33, 34, 40 to 44 and 50 to 55: the pet's errands, outings and training
// under way, the little ghost's window, and the poison mines of a battle.
#include <algorithm>
#include <string>

#include "base/errors.h"
#include "base/now_time.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/pets/pet_messages.h"
#include "windows/items/use/ghost_form.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"
#include "world/role/pet_records.h"

namespace {

// kErrandKinds sizes both text tables below and bounds the errand kinds, which are used as kind -
// 1 in the tables and in skillJobs.
constexpr uint8_t kErrandKinds = 6, kPlaying = 99, kFirstTraining = 100;
constexpr int32_t kMineColour = 2;

constexpr const char* kErrandStartTexts[kErrandKinds] = {
    "你的宠物正在贩卖物品",   "你的宠物正在购买物品", "你的宠物正在寄放物品",
    "你的宠物正拿物品去修复", "你的宠物正在送物品",   "你的宠物正在寻人"};
constexpr const char* kErrandSkillNames[kErrandKinds] = {
    "贩卖物品技能", "购买物品技能", "寄放物品技能", "修复物品技能", "送东西技能", "寻人技能"};

// The flag of an errand kind: 1 to 6 the errands, 99 the outing (which also takes the pet out),
// 100 and above the training; other kinds none.
void SetErrandFlag(Tvwo_Pet& pet, uint8_t kind) {
  if (kind >= 1 && kind <= kErrandKinds) {
    // Kinds count from 1 and the flags from 0, so kind 3 sets skillJobs[2].
    pet.skillJobs[size_t(kind - 1)] = 1;
  } else if (kind == kPlaying) {
    pet.fixedJob = 1;
    pet.outWandering = 1;
  } else if (kind >= kFirstTraining) {
    pet.training = 1;
  }
}

void ErrandStarted(FamilyBody& body) {
  const int32_t elapsed = body.Int();
  const uint8_t kind = body.Byte();
  // errandStart is the local time at which this message came, and jobTimeDone below is the time
  // the message itself reports; both are renewed together.
  if (PetLoadStore) PetLoadStore->errandStart = wb_NowTime;
  if (Tvwo_Pet* pet = OwnPetObject()) {
    pet->jobTimeDone = uint32_t(elapsed);
    SetErrandFlag(*pet, kind);
  }
  // Kinds 7 to 98 and 0 set no flag and show no text.
  if (kind >= 1 && kind <= kErrandKinds) PetNotice(kErrandStartTexts[kind - 1], 0);
  if (kind == kPlaying) PetNotice("你的宠物正在游玩", 0);
  if (kind >= kFirstTraining) PetNotice("你的宠物正在修行", 0);
}

void TrainingResult(FamilyBody& body) {
  const uint8_t result = body.Byte();
  // The failure text stands unless the result is 1.
  std::string text = "Q宝修行失败";
  if (result == 1) {
    // The byte for what was learnt is read only after a success.
    const uint8_t what = body.Byte();
    const std::string learnt = ChosenPetName() + "已成功修练到";
    // 0 is the skill of the pet's job; 1 to 6 are the errand skills, so 2 takes
    // kErrandSkillNames[1]. Anything higher leaves the notice empty.
    if (what == 0) {
      const int32_t kind = wb_Role1 ? wb_Role1->GetPetId() : 0;
      text = learnt + PetJobName(PetJob(kind)) + "的职业技能";
    } else if (what <= kErrandKinds) {
      text = learnt + kErrandSkillNames[what - 1];
    } else {
      text.clear();
    }
  }
  PetNotice(text, 0);
  // The training ends whatever the result, so both flags are cleared even after a failure.
  if (Tvwo_Pet* pet = OwnPetObject()) {
    pet->training = 0;
    pet->workingAway = 0;
  }
}

bool OnItemErrand(const Tvwo_Pet& pet) {
  for (uint8_t flag : pet.skillJobs) {
    if (flag != 0) return true;
  }
  return false;
}

void WentOut(FamilyBody& body) {
  const int32_t id = body.Id();
  const uint16_t state = body.Word();
  // Only a pet with the outing flag set and no item errand running is announced as gone out to
  // play.
  if (Tvwo_Pet* own = OwnPetObject(); own && !OnItemErrand(*own) && own->fixedJob != 0) {
    PetNotice("Q宝出去游玩了.......", 0);
    own->outWandering = 1;
  }
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  // State 0 takes the pet object away from the man; any other state keeps it and marks it as away.
  if (state == 0) return RemovePet(*man);
  if (man->pet) man->pet->workingAway = 1;
}

void CameBack(FamilyBody& body) {
  const int32_t id = body.Id();
  const uint16_t state = body.Word();
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  if (state == 0) return RemovePet(*man);
  if (!man->pet) return;
  // The opposite of WentOut: the pet is no longer away, and returning marks that it is on its way
  // back.
  man->pet->workingAway = 0;
  man->pet->returning = 1;
}

void BackFromErrand(FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t result = body.Byte();
  // The kind byte is read only with result 1. The 0 used otherwise is a kind for which
  // SetErrandFlag does nothing.
  const uint8_t kind = result == 1 ? body.Byte() : 0;
  Twb_Man* man = ManOnMap(id);
  if (!man || !man->pet) return;
  Tvwo_Pet& pet = *man->pet;
  // Result 1 puts the pet on the errand named by kind, result 2 ends its absence, and other
  // results change nothing.
  if (result == 1) {
    pet.workingAway = 1;
    pet.fixedJobReady = 1;
    SetErrandFlag(pet, kind);
  } else if (result == 2) {
    pet.workingAway = 0;
    pet.fixedJobReady = 0;
  }
}

void TrainingStarted() {
  if (Tvwo_Pet* pet = OwnPetObject()) pet->training = 1;
}

void Visited(FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t kind = body.Byte();
  if (Tvwo_Pet* pet = OwnPetObject()) {
    pet->returnFaceShown = 1;
    pet->returnTime = wb_NowTime;
  }
  std::string text = PlayerNameById(id);
  if (kind == 1) text += "的Q宝托送东西给你";
  if (kind == 2) text += "的Q宝已找到你的行踪";
  PetNotice(text, 0);
  PetNotice(text, 0);
}

// ---- The little ghost ----

void GhostValue(FamilyBody& body) {
  // The value is read first, in the width its kind calls for, and only then is the window opened.
  // An unknown kind or a body cut short therefore opens nothing.
  const uint8_t kind = body.Byte();
  int32_t value = 0;
  switch (kind) {
    case 1:
      value = body.Word();
      break;
    case 3:
    case 4:
      value = body.Byte();
      break;
    case 2:
    case 5:
    case 6:
      value = body.Int();
      break;
    default:
      return;  // an unknown value opens no window
  }
  TB_DevilForm::Open();
  // Open does not guarantee a window here, so the pointer is tested before use.
  if (!GhostForm) return;
  TB_DevilForm& ghost = *GhostForm;
  switch (kind) {
    case 1:
      // The casts lose nothing: kind 1 was read as a word, kinds 3 and 4 as single bytes.
      return ghost.SetAge(uint16_t(value));
    case 2:
      return ghost.SetPoints(value);
    case 3:
      return ghost.SetHunger(uint8_t(value));
    case 4:
      return ghost.SetSpecialSkill(uint8_t(value));
    case 5:
      return ghost.SetExp(value);
    case 6:
      return ghost.SetMaxPoints(value);
    default:
      return;
  }
}

void GhostName(FamilyBody& body) {
  // The window keeps the first ten bytes as the ghost's name and shows the whole text.
  const std::string name(body.Rest());
  TB_DevilForm::Open();
  if (GhostForm) GhostForm->SetName(name);
}

// ---- Poison mines ----

struct MineEntry {
  uint16_t value;
  uint8_t row, column;
};

MineEntry ReadMine(FamilyBody& body) {
  const uint16_t value = body.Word();
  const uint8_t row = body.Byte();
  const uint8_t column = body.Byte();
  // Row and column index the mine field, so both must be below kSide; a mine outside stops the
  // message with an error.
  if (row >= BattleMines::kSide || column >= BattleMines::kSide) {
    throw RangeError("mine at row " + std::to_string(row) + ", column " + std::to_string(column));
  }
  return {value, row, column};
}

void MinesLaid(FamilyBody& body) {
  if (!BattleState) return;
  BattleMines& mines = BattleState->Mines;
  // The message names no owner. All mines in it get the camp of the fighter in slot 0.
  const uint8_t camp = BattleState->Players[0].Camp;
  while (!body.AtEnd()) {
    const MineEntry entry = ReadMine(body);
    mines.Cell(entry.row, entry.column) = {entry.value, camp};
    // The mark takes the column first, while Cell takes the row first.
    mines.marked.push_back({entry.column, entry.row});
  }
  mines.refresh = 1;
}

void MinesRemoved(FamilyBody& body) {
  if (!BattleState) return;
  BattleMines& mines = BattleState->Mines;
  while (!body.AtEnd()) {
    const MineEntry entry = ReadMine(body);
    mines.Cell(entry.row, entry.column) = {};
    for (BattleMines::MarkedCell& cell : mines.marked) {
      if (cell.row != entry.row || cell.column != entry.column) continue;
      // The mark is reset in place and not erased, so the list keeps its length and the other
      // marks their positions. At most one mark is reset for each mine removed.
      cell = {};
      break;
    }
  }
}

void MineSteppedOn(FamilyBody& body) {
  const int32_t id = body.Id();
  const Twb_Player* player = HeldPlayer(id);
  if (!player) return;
  // The notice needs only a held player; the flag below also needs a running battle.
  PetNotice(GetPlayerName(*player) + "踩到蛊毒地雷", kMineColour);
  if (!BattleState) return;
  // The count is limited to the slots that exist, so a larger PlayerCount cannot lead the loop
  // past the end of Players.
  const int32_t counted = std::min<int32_t>(BattleState->PlayerCount, TLUMEK_Fight::kPlayerSlots);
  for (int32_t i = 0; i < counted; ++i) {
    Human& fighter = BattleState->Players[size_t(i)];
    if (fighter.ManId != id) continue;
    fighter.MineFlag = 1;
    return;
  }
}

}  // namespace

void RunPetOutingCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 33:
      return ErrandStarted(body);
    case 34:
      return TrainingResult(body);
    case 40:
      return WentOut(body);
    case 41:
      return CameBack(body);
    case 42:
      return BackFromErrand(body);
    case 43:
      return TrainingStarted();
    case 44:
      return Visited(body);
    default:
      return;
  }
}

void RunLittleGhostCase(uint8_t sub, FamilyBody& body) {
  if (sub == 50) return GhostValue(body);
  GhostName(body);
}

void RunPoisonMineCase(uint8_t sub, FamilyBody& body) {
  // Sub-codes 52 and 53 are handled alike. What is left after 54 is 55, because the dispatcher
  // passes only 52 to 55 here.
  if (sub == 52 || sub == 53) return MinesLaid(body);
  if (sub == 54) return MinesRemoved(body);
  MineSteppedOn(body);
}
