// Small rules and values that windows of several parts ask for by item id, map or art: the
// practice list of map 10718, the items whose per-piece value matters, shuffled number texts
// for quizzes, the texts of attribute weapons and the art choice for them, the third rebirth's
// arts, the practice values, and the use of a carried quick-use item on another man.
#pragma once

#include <cstdint>
#include <string>

class Twb_Man;
class Twb_Role;

bool IsMap10718(uint16_t map);
// The arts that may be practised on map 10718.
bool IsTrialMapArt(uint16_t art);
// Items whose per-piece value matters (special gear of kind 2 too); the second server mode
// takes some ranges out.
bool IsListedValueItem(uint16_t id);
// "1" to "n" in a random order, joined: mode 0 plain, mode 1 each right-aligned in two
// characters; any other mode gives an empty text.
std::string ShuffleNumberText(int32_t n, int32_t mode);
// The text of attribute 1 or 2 of an equipment-attribute record (1..4) or a weapon-attribute
// record (1..40): "属性:" with the kind's name and amount; "尚未设定武器属性" for a kind
// without a name or a record outside the table.
std::string EquipAttrText(int32_t record, int32_t attribute);
// The same text of one (kind, amount) pair, the art naming the kind-11 attribute's art.
std::string AttributePairText(uint8_t kind, int32_t amount, uint16_t art);
std::string WeaponAttrText(int32_t record, int32_t attribute);
// After worn equipment is confirmed: the weapon's record with a kind-11 attribute and no art
// chosen opens selection list 23 with the record's value.
void AskWeaponArtIfUnset();
// Weapon-attribute records 1..20 that hold an item.
uint8_t CountWeaponAttrRecords();
// The arts that the third rebirth needs: groups A, B and C each met by one art.
bool HasTripleArtMastery();
// The value (16-bit) and the record (0..15, 255 none) of a practice record by group and skill;
// group 0 takes any group (for the value, the first record with a value).
uint16_t GetSkillValueByPair(const Twb_Role& role, uint8_t group, uint8_t skill);
uint8_t GetSkillSlotByPair(const Twb_Role& role, uint8_t group, uint8_t skill);
// The carried quick-use item dropped on another man: [152][150][operation][0][item byte][id].
void SendQuickItemOnMan(const Twb_Man& man, uint8_t operation, uint8_t itemByte);
