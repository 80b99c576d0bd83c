/*
 * Thin calls through to the one panel in CtrlBoat, so that callers need not know its class or
 * whether it exists.
 */
#include "features/sea/panel/crew_answers.h"

#include <string>
#include <utility>

#include "features/sea/panel/ctrl_boat.h"
#include "ui/form_drop.h"

bool SailingPanelExists() {
  return bool(CtrlBoat);
}

void OpenSailingPanel() {
  RegisteredForm(CtrlBoat).Focus();
}

void ShowSailingPanel(bool visible) {
  ShowWindow(CtrlBoat.get(), visible);
}

void SailingPanelReadParts(std::string_view parts) {
  if (CtrlBoat) CtrlBoat->ReadParts(parts);
}

void SetSailingPanelShipType(uint8_t type) {
  if (CtrlBoat) CtrlBoat->ShipType = type;
}

void SailingPanelMessage(std::string_view payload) {
  if (CtrlBoat) CtrlBoat->HandleShipMessage(payload);
}

void SailingPanelSpendAmmunition(uint8_t kind) {
  if (CtrlBoat) CtrlBoat->SpendAmmunition(kind);
}

uint8_t SailingPanelCannonPost() {
  // The stored post counts only while HoldsCannon is set; without that flag the answer is 0
  // whatever number is kept.
  return CtrlBoat && CtrlBoat->HoldsCannon ? CtrlBoat->OwnCannonPost : 0;
}

void SailingPanelShotAnimation() {
  if (CtrlBoat) CtrlBoat->StartShotAnimation();
}

void SetSailingPanelDurability(uint16_t durability) {
  if (CtrlBoat) CtrlBoat->Durability = durability;
}

void SailingPanelBoardingBattle(int32_t attacker, int32_t defender) {
  if (CtrlBoat) CtrlBoat->StartBoardingBattle(attacker, defender);
}

void CloseSailingPanelOffSea(uint16_t map) {
  // Both bounds belong to the sea: 9799 and 9900 close the panel, 9800 and 9899 keep it.
  if ((map < 9800 || map > 9899) && CtrlBoat) CtrlBoat->Close();
}

bool RequestLeavePort() {
  // The exchange sets the flag and hands back its old value, so a repeated call answers false
  // while the flag stays set.
  return !CtrlBoat || !std::exchange(CtrlBoat->LeavePortRequested, true);
}
