// What the parts of item use share: the piece with its definition and the battle situation,
// the answers a family gives the dispatch, and the shared endings (use, hide, remember).
#pragma once

#include <cstdint>

#include "base/item_table.h"
#include "windows/items/use/use_piece.h"
#include "world/men/man_manager.h"

// What the dispatch does after a family: stop, go on to its next step, hand the item to the
// kind fallback, or run the general checks again from step 20 or 21.
enum class UseNext : uint8_t { kDone, kGoOn, kKindFallback, kFromStep20, kFromStep21 };

struct UseContext {
  UsePiece piece;
  const ItemDef* def = nullptr;  // the empty record for an id without a definition
  bool defined = false;
  bool battle = false;
  uint8_t battleKind = 0;  // 0 outside a battle
};

UseContext MakeUseContext(const UsePiece& piece);

// A refusal notice of colour 0; kDone.
UseNext Refuse(const char* text);
// The use request for the piece (bag 3 as it is, bag 4 marked busy first).
void UsePieceNow(const UsePiece& piece);
// The inventory window queued for hiding.
void HideInventory();
// The piece into the command panel's remembered piece.
void RememberPiece(const UsePiece& piece);
// The role takes up the piece as its tool; from the shortcut bar, tool use stays blocked (and
// the composition windows undrawn) until the server answers it.
void TakeUpTool(const UsePiece& piece);
// The festive items' firework on the map at the mouse.
void FireAtMouse();
// The carried item of cursor kinds 70 and 71 pressed on another man drawn in the frame: he
// receives its effect (11 or 18), the quick slot it came from is cleared and one piece leaves
// the bags; false for any other object or kind.
bool UseCarriedItemOnMan(void* object, int32_t kind, uint16_t item);

// The own man: in a party, leading it, his role kind and look byte (his map: OwnManMap).
bool OwnManInParty();
bool OwnManLeadsParty();
uint8_t OwnManRoleKind();
uint8_t OwnManLook();
bool OwnManRides();
// Role kinds and looks 11-18 and 138-145 are merchants.
bool IsMerchantKind(uint8_t kind);
// The group checks of the scene, the ship (not from the shortcut bar) and the work tools, with
// their refusal; true when refused.
bool GroupChecksRefuse(const UseContext& use);

// The families of items used directly (switches 1-5 and the advanced-skill pills); kGoOn for
// ids the switch does not hold.
UseNext UseDirectly(const UseContext& use, int32_t idSwitch);
// Timed-effect items (use class 6).
void UseTimedEffectItem(const UseContext& use);
// The handling by the item's kind, then the use class 1 handling (the shortcut bar's own
// fallback for a piece it used).
void UseByKind(const UseContext& use);
void UseByKindFromBar(const UseContext& use);
// Medicines and pills; false when the use class 1 handling does not follow.
bool UseMedicine(const UseContext& use);
// Kind 25: the book's reading, not within 5000 ms of the last.
void UseBook(const UseContext& use);
// Kind 30: the use conditions, the battle ids and the firework of 58424.
void UseConditionItem(const UseContext& use);
// Kind 34: ids 16121-16125 taken up as the advanced skill's tool; false when refused.
bool UseSkillTool(const UseContext& use);
// The worn weapon is one of the ancient weapons of the upgradable records 1..20.
bool WearsAncientWeapon();
