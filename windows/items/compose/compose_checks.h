// The checks that the compose button and automatic composing share, and the questions they ask
// on behalf of the open chooser.
#pragma once

#include <cstdint>

#include "base/compose_recipes.h"

class TRusk_ComChooseForm2;

// The item whose holder may compose some recipes from the material store.
inline constexpr uint16_t kMaterialStoreKey = 58099;

// The stage controller's upgradable-weapon records 1..20 in use.
int32_t CountSpecialItemRecords();
bool HoldsTalisman();
// The own rank in the own organisation is not enough for the recipe.
bool OrgRankRefused(const ComposeRecipe& recipe);
// The material store holds every material of record `record` (for its holder, on the recipes
// it serves).
bool StoreCovers(const ComposeRecipe& recipe, int32_t record);
// 0 the skills suffice; 1 a martial art falls short; 2 another skill does.
int32_t SkillShortfall(const ComposeRecipe& recipe);
// The skill and carried-weight checks of both ways of composing: true when one refused (a
// martial art falling short also stops automatic composing).
bool SkillsOrWeightRefuse(TRusk_ComChooseForm2& chooser, const ComposeRecipe& recipe);
// A listed product without a recipe: nothing to check or send; a log line says so.
void WriteComposeLog(int32_t productId);
// The shared OK/cancel question, answered to the chooser that is open then.
void AskChooser(const char* question, void (TRusk_ComChooseForm2::*answer)(bool ok));
