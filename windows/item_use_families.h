// The item-use families that answer with a window, a list, a question, a prompt, a map target,
// a tool or a request of their own. Item use claims their ids in its id switches and hands the
// piece to one operation per family (ItemUseGameLink::UseFamily), which the windows' own
// subsystems fill.
#pragma once

#include <cstdint>

enum class ItemFamily : uint8_t {
  kNone,
  // Choice and server lists.
  kChoiceListById, kChoiceListBySlot, kGuardianChoiceList, kTreasureBoxChoiceList,
  kSlotChoiceList, kAncientWeaponChoiceList, kContestChoiceList, kChoiceList10, kChoiceList11,
  kPartyChoiceList, kGuardianLists, kServerList121, kServerList110, kServerList102,
  kEquipmentChoice,
  // Selection lists filled by item use.
  kMaterialWeaponList, kMaterialExchangeList, kMaterialHoleList, kEquipmentHoleList,
  kAncientWeaponAttributes, kTeleportMemoryList, kOwlSearchList, kBindingBookList,
  kProfessionList, kTreasureBookList, kRestoreManualList, kDoublingMaterialList, kSharkGearList,
  // Feature windows.
  kBeautifyCardReader, kStallWindow, kTradeStallWindow, kQuizWindow, kLogoutStudy,
  kGuardianDeity, kFlowerWindow, kSkyLantern, kFaceOff, kMazeMapFocus, kOrgStock, kLittleGhost,
  kStoneMaker, kPortableBank, kCostumeList, kCostumeListBySource, kRepairBox, kBonusForm,
  kTreasurePrompt, kNpcTalk, kAlchemyHelp, kPortableMenus, kMiniGame, kLearnPointReset,
  kSchoolManual, kDrillWindow,
  // Skill books and manuals.
  kOilBook, kTrainingBook2, kBookB, kTrainingBook0, kTrainingBook1, kArtManual,
  // Questions.
  kClassicKey, kClassicGoldKey, kUltimateKey, kGraduationToken, kLifeGraduationToken,
  kRestoreDoll, kSunflowerManual, kLearnMinus10k, kLearnPlus10k, kLearnMinus25k, kLearnPlus25k,
  kLearnStore, kLearnDraw, kAuraStore, kAuraDraw, kDollWagon, kMemoryBooks, kMiddleMemoryBooks,
  // Prompts.
  kFireworkText, kWishText, kFindPerson, kHuntTarget, kTeleportPlaces, kPetFeeding,
  kReinforcement,
  // Map targets.
  kPlacedItem, kPickWithCursor71, kPickWithCursor70, kBusyCursor56, kThrowItem, kSnowman,
  kSandCastle, kPlantItem, kCampfire, kRoastMeat, kFireworkEffect,
  // Tools of the advanced skills.
  kWorkTool, kSeed, kMapWorkTool, kFishingRod, kSeaFishingRod, kItemActionTool, kProspecting,
  kSowing, kRestoreList, kInviteToWork, kTrainingItem, kSkillBookTraining,
  // Composition tools.
  kComposeCategories, kComposeChooser, kComposeChooserPlain, kPoisonBowl, kHengshanChooser,
  // Direct requests.
  kGameTableByte, kGameTable4, kGameTableItem, kShipItem, kItemCommand152, kBeggarService,
  kItemRequest138, kTeamItem, kItemRequest64, kLandCommand,
  // The command panel's function 8019, which item 37466 opens, and the spar challenge's target
  // pick of item 33780.
  kPanelFunction8019, kSparChallenge,
};

// The id switch (1..5, or 22 for step 22 of the dispatch) that claims the id for a family, and
// the family; kNone when no family of that switch holds the id.
ItemFamily FamilyOf(uint16_t id, int32_t idSwitch);
