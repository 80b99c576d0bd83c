// The sprite models drawn for a man beside or instead of his figure: his disguise, the mount of
// a man on the rank list, a companion figure, an accessory, a back item and the status icon.
#pragma once

#include <cstdint>

class Twb_Man;

// The figure of a disguised man with the first (0) or second (1) sprite set: his normal figure
// for the actions that keep it, his teleport effect while it runs, else the disguise model (a
// look up to 10000, a sprite model above).
void DrawDisguisedMan(Twb_Man& man, int32_t viewX, int32_t viewY, uint8_t spriteSet,
                      int32_t action);
// The man on his mount: kind 1 rides model 10772, kinds 2-4 model 10773 (10774 and 10775 for
// figure bytes above 99); other kinds draw nothing. His teleport effect replaces it while it runs.
void DrawMountedMan(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t mountKind,
                    uint8_t spriteSet, int32_t action);
void DrawManCompanionFigure(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t action);
// Accessory kinds 1, 2, 13, 14 and 15; others draw nothing.
void DrawManAccessory(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t kind, int32_t action);
// Back-item kinds 1-6, placed beside him by his facing.
void DrawManBackItem(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t kind, int32_t action);
// Icon 1-6 of the man manager's icon strips, its frame the manager's icon clock; others none.
void DrawManStatusIcon(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t icon);

// The screen point of back-item kind `kind` for a man facing `facing` at (x, y).
struct ModelPlace {
  int32_t model = 0;  // 0: nothing is drawn
  int32_t x = 0, y = 0;
};
ModelPlace BackItemPlace(int32_t kind, uint8_t facing, int32_t x, int32_t y);
ModelPlace AccessoryPlace(int32_t kind, int32_t x, int32_t y);
int32_t MountModel(int32_t mountKind, uint8_t figure);
