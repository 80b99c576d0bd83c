// The own role's rule checks that item use asks before it sends: battle situations, the battle
// items and their costs, the safe area of a battle map, uniform and scene-barred gear, and the
// conditions of the special-art books and manuals.
#pragma once

#include <cstdint>
#include <string>

class Twb_Role;

// May an item be used here and now: the barred scenes, the map's own rule, escort goods, carts,
// ships, parties, battles and led horses. A refusal shows its notice and answers false.
bool CanUseItemHere(const Twb_Role& role);
// The running battle bars the listed items (ask only while a battle runs).
bool IsItemBarredInBattle();

// Kinds 0..4 of the battle situation an item needs; true when refused, its text shown.
bool CheckItemUseScene(int32_t kind);
// The refusal of a battle item 58603-58635; empty when it may be used.
std::string CheckBattleItemUse(uint16_t id);
// The own side stands in the safe area of a battle map 9606-9613.
bool IsInBattleSafeArea();
// Uniform gear; id 0 asks whether the role wears any.
bool IsUniformGear(uint16_t id);
// Gear that may not be put on in the special scenes 1706-1721.
bool IsSceneBarredGear(uint16_t id);
// One of the 50 skill entries holds the art at the level or above (level 0: holds it at all).
bool HasArtAtLevel(uint16_t art, uint16_t level);
// The refusal of a special-art book 58652-58661 or 58998; empty when it may be read.
std::string CheckSpecialBookUse(uint16_t id);
// The refusal of learning an art from its manual (the art id as decimal text); empty when
// allowed.
std::string CheckManualLearn(const std::string& art);
