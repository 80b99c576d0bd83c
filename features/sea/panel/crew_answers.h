// What the sea's port answers ask of the sailing panel's life and its crew half; each does
// nothing (or answers "none") while no panel exists.
#pragma once

#include <cstdint>
#include <string_view>

bool SailingPanelExists();
// Created, registered with the window manager and focused.
void OpenSailingPanel();
void ShowSailingPanel(bool visible);
void SailingPanelReadParts(std::string_view parts);
void SetSailingPanelShipType(uint8_t type);
void SailingPanelMessage(std::string_view payload);
void SailingPanelSpendAmmunition(uint8_t kind);
// The own man's cannon post (10..16); 0 none.
uint8_t SailingPanelCannonPost();
void SailingPanelShotAnimation();
void SetSailingPanelDurability(uint16_t durability);
void SailingPanelBoardingBattle(int32_t attacker, int32_t defender);
// The panel ends when the player enters a map outside the sea maps 9800..9899.
void CloseSailingPanelOffSea(uint16_t map);
// The leave-port request flag set; false when it was set already. Without a panel nothing holds
// the request back.
bool RequestLeavePort();
