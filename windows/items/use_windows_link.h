// What the item-use families that open windows ask of windows not built yet: the skills' practice,
// study, refining, help and reset windows, the events' quiz and NPC talk, the trade's stalls and
// portable menus, the organisations' flower, lantern and stock windows, the prize draw, the
// repair box, the card reader, the owl's search, the command panel's text continuations and the
// own role's later parts. The defaults open nothing.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

class UseWindowsGameLink {
 public:
  virtual ~UseWindowsGameLink() = default;

  // ---- Skills ----
  virtual void OpenDrillWugon(uint8_t /*mode*/) {}  // Ttal_DrillWugon, created once
  virtual void FillLogoutStudy() {}                 // TWex_LogoutStudy.FillSkillList
  virtual void OpenStoneMaker() {}                  // Tmev_StoneMaker, created once
  virtual void OpenExplainForm() {}                 // Tmev_ExplainForm, created once
  // TClrLearnPt opened; true when its confirmed flag is set.
  virtual bool OpenLearnPointReset() { return false; }
  virtual void LearnPointResetStep2() {}
  // The art name table's entry (0..21) of the secret manuals.
  virtual std::string ManualArtName(int32_t /*index*/) const { return {}; }
  // The advanced-skill object's named effect of items 58372-58383; empty when none runs.
  virtual std::string RunningNamedEffect(uint16_t /*id*/) const { return {}; }

  // ---- Events ----
  virtual void OpenQuizWindow(uint8_t /*mode*/) {}  // TWex_NormalForm, shown with no question
  virtual bool NpcTalkOpen() const { return false; }
  // TVorn_NpcTalk: created with the talk kind and registered when missing, then SetTalk with no
  // text and the choice (0 the first talk).
  virtual void OpenNpcTalkOfKind(uint8_t /*talkKind*/, uint8_t /*choice*/) {}

  // ---- Trade ----
  virtual void OpenStallWindow(bool /*tradeStall*/) {}  // TK_ / TB_StallInOutItemForm
  virtual void OpenPortableBank() {}                    // Tmev_VIBank
  virtual void OpenPortableMenu(uint16_t /*id*/) {}     // Tmev_VIBodyGuard, Tmev_VIExpress

  // ---- Organisations ----
  virtual void OpenFlowerWindow(uint16_t /*id*/) {}  // Tvwo_GiveFlowerForm
  virtual void OpenSkyLantern(uint16_t /*id*/) {}    // Tvwo_AirLightForm, reset, first page
  virtual bool OrgStockOpen() const { return false; }
  virtual void OpenOrgStock() {}  // TVorn_ItemForm in mode 2, ShowStock

  // ---- Prize draws ----
  virtual void SetLabaSlot(int32_t /*slot*/) {}  // TWOP_Laba's remembered slot, when it exists

  // ---- Stores, cards and small menus ----
  virtual bool CardReaderOpen() const { return false; }
  virtual void OpenCardReader() {}  // TTal_ReadBeatifyCard
  virtual bool RepairBoxOpen() const { return false; }
  virtual void OpenRepairBox(uint16_t /*id*/, uint8_t /*count*/) {}  // Ttal_RepairBox
  // The resource search's list procedure.
  virtual void ChooseOwlSearch(int32_t /*line*/) {}

  // ---- The command panel, the main window and the own man ----
  virtual bool RestrictedClient() const { return false; }
  virtual void FireworkTextEntered(bool /*ok*/, const std::string& /*text*/) {}
  virtual void WishTextEntered(bool /*ok*/, const std::string& /*text*/) {}
  virtual void FindPersonEntered(bool /*ok*/, const std::string& /*text*/) {}
  virtual void HuntTargetEntered(bool /*ok*/, const std::string& /*text*/) {}
  // The role's hunt item.
  virtual void SetHuntItem(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  // The inventory window's mode flag (the quiz window opens in mode 4 with it).
  virtual bool InventoryModeFlag() const { return false; }
  // The own man's portable-bank flag set and its bank item slot.
  virtual void SetPortableBankSlot(int32_t /*slot*/) {}
  // The command panel's mini-game flag.
  virtual void SetMiniGameFlag() {}

  // ---- The own role's later parts ----
  // A travel item may be used now (shows its own refusal when not).
  virtual bool CanUseTeleportItem() { return true; }
};

inline Global<UseWindowsGameLink> UseWindowsLink;

UseWindowsGameLink& UseWindows();
