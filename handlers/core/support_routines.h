// The life-skill school, proficiency-boost and socket answers that message 190 hands on.
#pragma once

#include <cstdint>
#include <string>

// Message 190 sub-codes 20, 21 and 52, with the sub-code.
void HandleLifeNpcSchool(uint8_t sub, const std::string& data);
// Message 190 sub-codes 24 to 29.
void HandleProficiencyBoostEnded(const std::string& data, uint8_t sub);
// Message 190 sub-code 50.
void HandleSocketResult(const std::string& data);

// The stage controller's routines around entering a battle: the first clean-up stops the work a
// battle interrupts (training, a hired book boy, the holy-beast and championship windows); the
// second hides the open pop-up windows, closes the practice, text-input and cross-server
// windows and, when the auction window was open, tells the player his goods are kept.
void StopWorkForBattle();
void ShowPkAuctionNotice();
// Mail 26.101: the running battle robs an escort; nothing outside a battle.
void MarkEscortRobbery();
// Up to `count` free pieces of the item, bag slot by bag slot, go into quick-use slots; the
// shortcut page shown before stays shown.
void FillQuickSlots(uint16_t id, int32_t count);
