// One fighter of the depth-sorted field with what stands on and around it, and the per-frame
// duties its drawing carries.
#pragma once

#include <cstdint>

class BattleCanvas;
class TLUMEK;
class TLUMEK_Fight;

// How the sprite of a draw slot is drawn: not at all, by DrawFighter in a layer (0 players,
// 1 NPCs, 2 boats) or by DrawMercenary in its owner's look.
struct EntrySprite {
  enum Kind : uint8_t { kNone, kFighter, kMercenary };
  Kind kind = kNone;
  uint8_t layer = 0;
};

// The sprite rules of draw slot `slot` (checked by the caller), in their order; a dead boat's
// record stops acting and starts sinking.
EntrySprite EntrySpriteOf(TLUMEK_Fight& fight, int32_t slot);

void DrawFighterEntryOn(TLUMEK& stage, TLUMEK_Fight& fight, int32_t slot, BattleCanvas& canvas);
