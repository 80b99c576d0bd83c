// Battle kind 8's large objects under the aim, in the attack reach and in the area of the
// pending action: only enemy objects with a rectangle are ever marked.
#include <algorithm>

#include "battle/engine/battle_state.h"
#include "battle/engine/sea_monsters.h"

namespace {

constexpr uint8_t kAttackCommands[] = {2, 3, 27};

bool Covers(const LargeObject& e, int32_t row, int32_t column) {
  return e.Row - e.Rows + 1 <= row && row <= e.Row && e.Col - e.Cols + 1 <= column &&
         column <= e.Col;
}

// The object a marked cell puts in reach: one of another camp than the own fighter's.
LargeObject* EnemyLargeObjectAt(TLUMEK_Fight& s, int32_t row, int32_t column) {
  const int32_t i = s.FindLargeObjectAt(row, column);
  if (i == -1 || s.LargeObjects[size_t(i)].Camp == s.Players[0].Camp) return nullptr;
  return &s.LargeObjects[size_t(i)];
}

}  // namespace

int32_t TLUMEK_Fight::LargeObjectsInPlay() const {
  return std::clamp(LargeObjectCount, 0, kLargeObjects);
}

int32_t TLUMEK_Fight::FindLargeObjectAt(int32_t row, int32_t column) const {
  if (BattleKind != kSeaBattle) return -1;
  for (int32_t i = LargeObjectsInPlay() - 1; i >= 0; --i) {
    const LargeObject& e = LargeObjects[size_t(i)];
    if (e.InUse && Covers(e, row, column)) return i;
  }
  return -1;
}

void TLUMEK_Fight::MarkLargeObjectsUnderAim() {
  if (BattleKind != kSeaBattle) return;
  for (int32_t i = 0; i < LargeObjectsInPlay(); ++i) {
    LargeObject& e = LargeObjects[size_t(i)];
    if (e.InUse) e.UnderAim = Covers(e, AimY, AimX) ? 1 : 0;
  }
}

void TLUMEK_Fight::MarkLargeObjectInRange(int32_t row, int32_t column) {
  if (BattleKind != kSeaBattle) return;
  const bool attacking = std::ranges::find(kAttackCommands, PendingCommand) !=
                         std::end(kAttackCommands);
  if (!attacking || Players[0].CurrentAction != 0) {
    for (int32_t i = 0; i < LargeObjectsInPlay(); ++i) LargeObjects[size_t(i)].InAttackRange = 0;
    return;
  }
  if (CellRecordAt(row, column).RangeMark == 0) return;
  if (LargeObject* e = EnemyLargeObjectAt(*this, row, column)) e->InAttackRange = 1;
}

void TLUMEK_Fight::MarkLargeObjectInEffect(int32_t row, int32_t column) {
  if (BattleKind != kSeaBattle || CellRecordAt(row, column).EffectMark == 0) return;
  if (LargeObject* e = EnemyLargeObjectAt(*this, row, column)) e->InEffectMark = 1;
}

void TLUMEK_Fight::ClearLargeObjectEffectMarks() {
  if (BattleKind != kSeaBattle) return;
  for (int32_t i = 0; i < LargeObjectsInPlay(); ++i) LargeObjects[size_t(i)].InEffectMark = 0;
}
