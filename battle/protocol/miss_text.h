// The miss text that bounces over a fighter, shown by battle message 239 and the war mode alike.
#pragma once

struct Human;

// "未命中" over the fighter, shifted by (110, -12) from its drawing place, from the first step.
void ShowMissText(Human& fighter);
