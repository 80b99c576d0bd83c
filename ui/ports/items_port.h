// What Items answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/port.h"

struct UsePiece;
class TVorn_Form;
class Twb_Form;
class Twb_GrBasic;
class Twb_Man;

struct BoxStoredItem {
  uint16_t id = 0, value = 0;
  uint8_t kind = 0;
  uint16_t count = 0;
  std::string name;  // at most 20 bytes
};

// A piece by its key.
struct ItemKey {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
};

enum class ItemFamily : uint8_t {
  kNone,
  // Choice and server lists.
  kChoiceListById,
  kChoiceListBySlot,
  kGuardianChoiceList,
  kTreasureBoxChoiceList,
  kSlotChoiceList,
  kAncientWeaponChoiceList,
  kContestChoiceList,
  kChoiceList10,
  kChoiceList11,
  kPartyChoiceList,
  kGuardianLists,
  kServerList121,
  kServerList110,
  kServerList102,
  kEquipmentChoice,
  // Selection lists filled by item use.
  kMaterialWeaponList,
  kMaterialExchangeList,
  kMaterialHoleList,
  kEquipmentHoleList,
  kAncientWeaponAttributes,
  kTeleportMemoryList,
  kOwlSearchList,
  kBindingBookList,
  kProfessionList,
  kTreasureBookList,
  kRestoreManualList,
  kDoublingMaterialList,
  kSharkGearList,
  // Feature windows.
  kBeautifyCardReader,
  kStallWindow,
  kTradeStallWindow,
  kQuizWindow,
  kLogoutStudy,
  kGuardianDeity,
  kFlowerWindow,
  kSkyLantern,
  kFaceOff,
  kMazeMapFocus,
  kOrgStock,
  kLittleGhost,
  kStoneMaker,
  kPortableBank,
  kCostumeList,
  kCostumeListBySource,
  kRepairBox,
  kBonusForm,
  kTreasurePrompt,
  kNpcTalk,
  kAlchemyHelp,
  kPortableMenus,
  kMiniGame,
  kLearnPointReset,
  kSchoolManual,
  kDrillWindow,
  // Skill books and manuals.
  kOilBook,
  kTrainingBook2,
  kBookB,
  kTrainingBook0,
  kTrainingBook1,
  kArtManual,
  // Questions.
  kClassicKey,
  kClassicGoldKey,
  kUltimateKey,
  kGraduationToken,
  kLifeGraduationToken,
  kRestoreDoll,
  kSunflowerManual,
  kLearnMinus10k,
  kLearnPlus10k,
  kLearnMinus25k,
  kLearnPlus25k,
  kLearnStore,
  kLearnDraw,
  kAuraStore,
  kAuraDraw,
  kDollWagon,
  kMemoryBooks,
  kMiddleMemoryBooks,
  // Prompts.
  kFireworkText,
  kWishText,
  kFindPerson,
  kHuntTarget,
  kTeleportPlaces,
  kPetFeeding,
  kReinforcement,
  // Map targets.
  kPlacedItem,
  kPickWithCursor71,
  kPickWithCursor70,
  kBusyCursor56,
  kThrowItem,
  kSnowman,
  kSandCastle,
  kPlantItem,
  kCampfire,
  kRoastMeat,
  kFireworkEffect,
  // Tools of the advanced skills.
  kWorkTool,
  kSeed,
  kMapWorkTool,
  kFishingRod,
  kSeaFishingRod,
  kItemActionTool,
  kProspecting,
  kSowing,
  kRestoreList,
  kInviteToWork,
  kTrainingItem,
  kSkillBookTraining,
  // Composition tools.
  kComposeCategories,
  kComposeChooser,
  kComposeChooserPlain,
  kPoisonBowl,
  kHengshanChooser,
  // Direct requests.
  kGameTableByte,
  kGameTable4,
  kGameTableItem,
  kShipItem,
  kItemCommand152,
  kBeggarService,
  kItemRequest138,
  kTeamItem,
  kItemRequest64,
  kLandCommand,
  // The command panel's function 8019, which item 37466 opens, and the spar challenge's target
  // pick of item 33780.
  kPanelFunction8019,
  kSparChallenge,
};

enum class ListOption : uint8_t {
  kConfirmShipPurchase,
  kBackToShipyard,
  kTakeOneSectGood,
  kAskSectGoodCount,
  kShowListItemInfo,
  kShowSectGoodTip,
  kUseMedicineChest,
  kTakeOneHerb,
  kAskHerbCount,
  kShowHerbTip,
  kHarbourMenu,
  kSectGoodsMenu,
  kConfirmAutoConnectWarning,
  kChooseMonthsToConvert,
  kHundredBagMenu,
};

class ItemsPort {
 public:
  virtual ~ItemsPort() = default;
  // A fresh inlay window in its strengthening mode (an open one is closed first).
  virtual void OpenInlayStrengthening() { NotBuilt("OpenInlayStrengthening"); }

  virtual void CloseDialogueWindows() {}

  // Made, laid out in the mode and hidden; false when one is open already.
  virtual bool OpenBonusForm(uint8_t /*mode*/) { return false; }
  virtual void EnterReferrerAccount(bool /*confirmed*/, const std::string& /*text*/) {}
  virtual void EnterReferrerName(bool /*confirmed*/, const std::string& /*text*/) {}

  virtual bool JewelBoxExists() const { return false; }
  // Created, registered and filled from the box list; ignored while the box is open.
  virtual void OpenJewelBox(const std::string& /*list*/) {}
  // Removed from the window manager and freed.
  virtual void FreeJewelBox() {}

  // Tmev_ApplyStrongBox in mode 0, created and registered when absent.
  virtual void ShowStrongBoxDialog() {}
  // Tmev_SaveStuffForm, the storage and porter window: shown in mode 0; the server's fee for one
  // piece of the item it is storing, which the window's own questions follow.
  virtual void ShowPorter() {}
  virtual void StorageFeeAnswered(uint16_t /*item*/, int32_t /*fee*/) {}

  // TVorn_Treasure.ShowTreasure and TVorn_Bonus.SetMode (mode 3).
  virtual bool TreasurePromptOpen() const { return false; }
  virtual void ShowTreasure(const std::string& /*body*/) {}
  virtual bool BonusFormOpen() const { return false; }
  virtual void ShowBonusBundles(const std::string& /*body*/) {}
  // TVorn_SuperPiLi, the extra bag, in mode 0, 1 or 2; the item window's current mode.
  virtual uint8_t ItemWindowMode() const { return 0; }
  virtual void OpenExtraBag(uint8_t /*mode*/, const std::string& /*body*/) {}

  // TWex_Inlay.SetResult while the inlay window is open.
  virtual void SetInlayResult(uint8_t /*a*/, uint8_t /*b*/) {}
  // ---- The stored-items list (the shared selection list) ----
  // Set up and shown as the box of the kind with the entries; Rewrite changes the line of
  // entry n (1-based) and the count text after a withdrawal.
  virtual void ShowBoxStoreList(uint8_t /*boxKind*/,
                                const std::vector<BoxStoredItem>& /*entries*/) {}
  virtual void RewriteBoxStoreLine(int32_t /*entry*/, const BoxStoredItem& /*item*/,
                                   int32_t /*listed*/) {}

  // Whether a widget held with the right button drags an item icon that the manager draws at
  // the mouse: the shortcut-bar, inventory and equipment pictures.
  virtual bool DragsItemIcon(const Twb_GrBasic* /*source*/) const { return false; }
  // Cursor kinds 70 and 71 on another character: its item effect, the quick slot cleared and
  // the item removed; false when the object is no other character.
  virtual bool UseItemOnMan(void* /*object*/, int32_t /*kind*/, uint16_t /*item*/) { return false; }
  virtual void HideItemWindow() {}
  // The inventory is shown in that layout (1 with the waist pouch, 2 without).
  virtual bool InventoryShownInLayout(int32_t /*layout*/) const { return false; }
  virtual bool ChooserBusy() const { return false; }
  virtual void ClearChooserBusy() {}
  // The second composition chooser's next step, the pending bag slot set to state 3 first.
  virtual void ChooserNextStep() {}
  // The special-gear kind of an item id by the fixed id lists; -1 for every other id.
  virtual int32_t SpecialGearKind(uint16_t /*id*/) const { return -1; }
  // Fills and shows the item information pop-up for a piece (its id, 16-bit value and count
  // byte) centred on a screen position; price -1 leaves the item's own price rules. And hides it.
  virtual void ShowItemInfo(uint16_t /*item*/, uint16_t /*value*/, int32_t /*price*/, int32_t /*x*/,
                            int32_t /*y*/, uint8_t /*count*/) {}
  virtual void HideItemInfo() {}

  // The storage window, created and registered when missing, at page 0.
  virtual void OpenStorageWindow() {}

  // `line` is the 1-based line number, or the 0-based index for hover options; 0 for buttons.
  virtual void Run(ListOption /*option*/, TVorn_Form& /*list*/, int32_t /*line*/) {}

  // ---- Item actions of later parts ----
  // The item action menu, opened with its text: the item's name, "#@#" and the offered range;
  // false when one is already open.
  virtual bool OpenItemActionMenu(const std::string& /*text*/) { return false; }
  // Item use by the right button on a quick-use slot.
  virtual void UseQuickSlot(int32_t /*slot*/) {}
  // Drops a bag piece to the ground.
  virtual void DropBagItem(int32_t /*bag*/, int32_t /*slot*/) {}

  // A family's operation; false when the family lets the dispatch go on with its general
  // checks (as some do when their window has nothing to show).
  virtual bool UseFamily(ItemFamily /*family*/, const UsePiece& /*piece*/) { return true; }

  // ---- Stores, cards and small menus ----
  virtual bool CardReaderOpen() const { return false; }
  virtual void OpenCardReader() {}  // TTal_ReadBeatifyCard
  virtual bool RepairBoxOpen() const { return false; }
  virtual void OpenRepairBox(uint16_t /*id*/, uint8_t /*count*/) {}  // Ttal_RepairBox
  // The resource search's list procedure.
  virtual void ChooseOwlSearch(int32_t /*line*/) {}
  virtual void FindPersonEntered(bool /*ok*/, const std::string& /*text*/) {}
  // The inventory window's mode flag (the quiz window opens in mode 4 with it).
  virtual bool InventoryModeFlag() const { return false; }

  // The composition chooser filled for a station's number and queued to be shown.
  virtual void ShowCompositionChooser(uint16_t /*npcNo*/) { NotBuilt("ShowCompositionChooser"); }

  // The piece selected in the item window.
  virtual ItemKey ItemWindowSelection() const { return {}; }
  // The item window switches to the waist pouch's page layout (picked up again).
  virtual void ShowPouchLayout() {}

  // The composition choosers: the categories of an NPC, the recipes of a group.
  virtual void ShowComposeCategories(int32_t /*npc*/) {}
  virtual void ShowComposeRecipes(int32_t /*group*/) {}

  // The destination window: whether it is open, and opening it for a standing vehicle.
  virtual bool DestinationOpen() const { return false; }
  virtual void OpenDestination(uint16_t /*vehicle*/, int32_t /*line*/, int32_t /*station*/) {}

  virtual void ShowEquipmentChoice(int32_t /*kind*/) { NotBuilt("ShowEquipmentChoice"); }
  virtual void OpenCartTicket(int32_t /*station*/) { NotBuilt("OpenCartTicket"); }
  virtual void OpenCartSchedule(int32_t /*station*/) { NotBuilt("OpenCartSchedule"); }
  // The appearance, the pet, the inlay and the strongbox windows.
  virtual void OpenFaceOff(int32_t /*roleKind*/, int32_t /*look*/) { NotBuilt("OpenFaceOff"); }
  virtual void OpenPetStore() { NotBuilt("OpenPetStore"); }
  virtual void OpenPetSkillChoice() { NotBuilt("OpenPetSkillChoice"); }
  virtual void OpenInlay() { NotBuilt("OpenInlay"); }
  virtual void ShowStrongBox(int32_t /*mode*/) { NotBuilt("ShowStrongBox"); }
  // The own horse's name window, created and registered on first use, shown.
  virtual void OpenHorseNameWindow() {}
  // Entering a battle: the composition choosers are freed and the quick-use slot the cursor
  // refers to is filled again.
  virtual void CloseCompositionForBattle() { NotBuilt("CloseCompositionForBattle"); }
};
