/*
 * Points the two show hooks at the functions that aim the light and make the caption.
 */
#include "world/skills/show_effect_hooks.h"

#include "world/skills/cooperate_light.h"
#include "world/skills/pure_show.h"
#include "world/skills/show_hooks.h"

void InstallShowEffectHooks() {
  ShowHooks.aimLight = AimPlayingLight;
  ShowHooks.makeCaption = CreateShowCaption;
}
