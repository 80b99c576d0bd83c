// The equipment slot lists: the own role's pieces from which the player picks one to upgrade,
// drill or exchange. Each line keeps its piece in LineSlots; the hole lists' hover shows the
// piece's drilled holes against its limit.
#pragma once

#include <cstdint>

// Kind 1, 37407..37417 and 37419 open the titled list (their filter takes no piece); 37512..37515
// list the proficiency gear of series kind - 37511. Any other kind resets the list unshown.
void ShowEquipmentChoice(int32_t kind);

// Option procedures, with the 1-based line.
void UpgradeSpecialGear(int32_t line);
void DrillEquipmentHole(int32_t line);
void DrillMaterialHole(int32_t line);
void ExchangeMaterial(int32_t line);
// Hover procedure of the two hole lists, with the 0-based line index.
void ShowSlotHoleCount(int32_t index);
