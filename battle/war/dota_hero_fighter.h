// A hero of the war's table as a player fighter of the battle.
#pragma once

#include <cstdint>

class TLUMEK_Fight;

// The player record a hero's id takes: 0 for the own man, else the first of 1..249 whose id is
// 0; -1 when none is free.
int32_t HeroFighterIndex(const TLUMEK_Fight& state, int32_t id, int32_t ownId);
// Player record k from hero place 1..14: its ids, figure, name, camp, cell, life, inner force,
// gauge and move range; `occupy` adds a living fighter's occupancy on its cell. A negative life,
// maximum life or inner force throws RangeError before the record changes.
void SetUpHeroFighter(TLUMEK_Fight& state, int32_t k, int32_t place, bool occupy);
// The same with the fighter taking `id` in place of the place's id.
void SetUpHeroFighterAs(TLUMEK_Fight& state, int32_t k, int32_t place, int32_t id, bool occupy);
