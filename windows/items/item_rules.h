// The rules that many item operations share: the item classes that
// may not be stored, the generic and the id-specific use preconditions, the contents list of
// package items with its choice request, and the continuations of item use's confirmation
// boxes. Refusals are notice lines of colour 0.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class TVorn_Form;

// False for the item classes that may not be stored or traded: 4, 5, 8, 9, 12 in mode 0, the
// same without 9 in mode 1; true otherwise and for other modes.
bool IsItemKindStorable(uint16_t id, int32_t mode);
// The generic use precondition: food and satiety (with its notice), then the skill, need and
// role-kind requirements (silent).
bool CanRoleUseItem(uint16_t id);
// The weight and the count of a list of (item id, count) pairs; negative totals become 0.
void SumItemList(const std::vector<std::pair<uint16_t, int32_t>>& pairs, int32_t& weight,
                 int32_t& count);
// The id-specific use precondition; false for ids it does not list.
bool CheckItemUsable(uint16_t id, uint16_t value, uint8_t count);
// Fills the selection list with the item's contents ("name x count") and shows it in the mode;
// a chosen line sends SendContentChoice.
void ShowItemContents(TVorn_Form& list, uint8_t mode, uint16_t id);
// [0xA2][0x33][id:2][line:1].
void SendContentChoice(uint16_t id, int32_t line);

// Continuations of item use's confirmation boxes: on OK each uses the bag-3 piece at the slot
// (the tag), then does its own part.
void ConfirmUse(bool ok, int32_t slot);
void ConfirmUseStoreAura(bool ok, int32_t slot);
void ConfirmUseDrawAura(bool ok, int32_t slot);
void ConfirmUseFromPanel(bool ok, int32_t slot);
void ConfirmUseLearnPoints(bool ok, int32_t slot);
void ConfirmUseLearnMinus10k(bool ok, int32_t slot);
void ConfirmUseLearnPlus10k(bool ok, int32_t slot);
void ConfirmUseLearnMinus25k(bool ok, int32_t slot);
void ConfirmUseLearnPlus25k(bool ok, int32_t slot);
// The box picture of the chosen line: mode 0 for line 0, 2 for line 1.
void ConfirmShowPictureByLine(bool ok, int32_t line, int32_t slot);
void ConfirmShowPicture1(bool ok, int32_t slot);
void ConfirmShowPicture3(bool ok, int32_t slot);
