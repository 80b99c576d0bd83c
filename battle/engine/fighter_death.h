// What a death clears of a fighter, shared by the battle's death check and the records that
// empty a fighter leaving the field.
#pragma once

struct Human;

// Life 0, dead, and the action, gauge, aim and hurt or heal effects it had gone.
void ClearDeadFighter(Human& h);
