/*
 * Gives the battle screen's picture sets plain pictures made in memory, then puts buildings in use
 * and returns the layout records that point at them.
 */
#include "bench/full_field_pieces.h"

#include <memory>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/draw_list.h"

namespace {

struct GreyChips : Twb_Mem8bit {
  GreyChips() {
    AllocatePixels(960, 82);
    for (int32_t i = 0; i < 960 * 82; ++i) Pixels[i] = 0x8410;
  }
};

}  // namespace

void GiveGreyChipSets(TLUMEK& stage) {
  for (size_t i = 0; i < kFightPictureCount; ++i) {
    stage.FightPictures[i] =
        std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
    stage.FightPictures[i]->Picture = std::make_unique<GreyChips>();
  }
}

std::vector<HeadquartersListEntry> StandLayoutPieces(TLUMEK_Fight& fight, uint8_t grid) {
  std::vector<HeadquartersListEntry> layout(kDrawObjects);
  for (int32_t n = 0; n < kDrawObjects; ++n) {
    // The pieces outnumber the buildings, so piece 1501 comes back to building 0. The fields below
    // depend on m alone, so a second visit writes the same values.
    const int32_t m = n % TLUMEK_Fight::kBuildings;
    BattleObject& o = fight.BattleObjects[size_t(m)];
    o.InUse = 1;
    o.Kind = 45100;
    o.Row = uint16_t(m % (grid + 1));
    // The division drops the remainder before the 40 is applied: with grid 49, building 120 gets
    // row 20 and column 2 * 40 = 80.
    o.Col = uint16_t(m / (grid + 1) * 40);
    o.State = uint8_t(m % 7 == 0 ? 2 : 0);
    o.UnderAim = uint8_t(m % 3 == 0);
    layout[size_t(n)] = {m, 0, (n * 29) % 2000, (n * 31) % 1500};
  }
  return layout;
}
