// What the war HUD's keys, clicks, skills and discarding share: the viewed and own hero, the
// shop areas, the cancelling field click and the requests [0xD1][sub-code]...
#pragma once

#include <cstdint>

class RequestBytes;
class TLUMEK_Fight;
struct DotaHero;

// The battle's command selector and the command it carries out both become the command.
void SelectWarCommand(TLUMEK_Fight& fight, uint8_t command);
// The action command selected with the own fighter's plain attack at the hero's attack range.
void SetWarPlainAttack(TLUMEK_Fight& fight, uint8_t attackRange);

// A battle state of kind 19 exists.
bool InWarBattle();
// The own man is on a map of family B (17011-17090).
bool OnWarFamilyB();
// The HUD's viewed hero, nullptr without a HUD or a viewed hero.
DotaHero* ViewedWarHero();
// The viewed hero is the own man's: the HUD's input acts only then.
bool OwnHeroViewed();
void WarNotice(const char* text);
// Cancels the pending battle command: a field click with the right button at (x, y).
void CancelWarCommand(int32_t x, int32_t y);
// A war request [0xD1][sub-code]... with the sub-code given.
RequestBytes WarRequest(uint8_t subCode);
void SendWarRequest(RequestBytes& request);
// The own fighter stands where the war's shops refuse attacks and skills; a click there on map
// 17339 says why.
bool InWarShopArea(bool click);
// The item place 1..6 under the screen point, 0 none.
int32_t WarItemPlaceAt(int32_t x, int32_t y);
// A click on the item places: the minimap item waits for a minimap click, another is used.
void UseWarItemAt(int32_t x, int32_t y);
