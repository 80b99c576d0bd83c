// The option procedures and continuations of the lists, questions and prompts that item use
// opens: the teleport memory menu, the secret manuals, the professions and their tools, the pet
// feeding amount, the restoring doll, the enchanting gear list, the ancient weapon's attributes,
// the shark gear list and the violet-oil answer of the skill books.
#pragma once

#include <cstdint>

// Line 1 remembers the place (asked first), line 2 uses the teleport art.
void ChooseTeleportMemory(int32_t line);
// Uses the secret manual in bag-3 slot tag.
void ConfirmSecretManual(bool ok, uint32_t tag);
// A profession chosen: the item in use is used and the list refilled with its tools.
void ChooseProfession(int32_t line);
// A tool line of the chosen profession: tool work, an item target or a composition chooser.
void ChooseProfessionTool(int32_t line);
// The pet feeding amount: at most 250 and at most the pieces held.
void FeedingAmountEntered(bool ok, int32_t amount);
// Uses the restoring doll in bag-3 slot tag.
void ConfirmRestoreDoll(bool ok, uint32_t tag);
// The restoring doll from quick slot tag: the doll held is used, else the slot is erased.
void ConfirmRestoreDollFromBar(bool ok, uint32_t tag);
void ChooseEnchantGear(int32_t line);
void EnchantGearConfirmed(bool ok, uint32_t tag);
void ShowEnchantTip(int32_t index);
void ChooseAncientWeaponAttribute(int32_t line);
void ChooseSharkGear(int32_t line);
// The violet-oil question of the skill books kept in the OK/cancel box.
void UseVioletOil(bool ok);

// The tools of profession 1..11, line 1 or 2: their texts and what they do.
enum class ToolAction : uint8_t { kNothing, kTool, kTarget, kCompose };
struct ProfessionTool {
  const char* text = nullptr;  // nullptr: the profession has no such line
  ToolAction action = ToolAction::kNothing;
  uint16_t item = 0;
};
ProfessionTool ToolOf(int32_t profession, int32_t line);
// The name of profession 1..11; empty outside.
const char* ProfessionName(int32_t profession);
