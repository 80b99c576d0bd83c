// What the effect interpreter, the NPC services, battle entry and the game host call of the
// subsystems that are not built yet: the battle screen and state, the event pack's script
// calls, the talk window and the service windows, houses, ships and the table games. Each
// operation is one callee, under its own name; until its subsystem installs an implementation
// in ServicesLink, the default writes "not built: <name>" to the client log and does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"

class SceneServicesLink {
 public:
  virtual ~SceneServicesLink() = default;

  // ---- The event pack's script calls ----
  virtual void RunEvent(int32_t /*event*/, void* /*source*/) { NotBuilt("RunEvent"); }
  virtual std::string GetText(int32_t /*textId*/) {
    NotBuilt("GetText");
    return std::string();
  }
  // A hosted game's outcome: 1 runs the success event, 0 the failure event, others nothing.
  virtual void GameEnded(int32_t /*result*/) { NotBuilt("GameEnded"); }
  // The event object's battle entry of an effect: its model (0 none) and its flag.
  virtual int32_t BattleModel(int32_t /*effectIndex*/) {
    NotBuilt("BattleModel");
    return 0;
  }
  virtual bool BattleEntryFlag(int32_t /*effectIndex*/) {
    NotBuilt("BattleEntryFlag");
    return false;
  }
  virtual void RefreshEventObject(void* /*source*/) { NotBuilt("RefreshEventObject"); }
  // The kind of the event object in a slot (3 a monster); the hunter manager's target value.
  virtual int32_t EventObjectKind(int32_t /*objectIndex*/) {
    NotBuilt("EventObjectKind");
    return 0;
  }
  virtual int32_t HunterTargetValue() {
    NotBuilt("HunterTargetValue");
    return 0;
  }

  // ---- The talk window ----
  virtual void TalkPages(void* /*source*/, const std::string& /*title*/,
                         const std::vector<std::string>& /*pages*/) {
    NotBuilt("TalkPages");
  }
  virtual void TalkQuestion(void* /*source*/, const std::string& /*title*/,
                            const std::string& /*text*/,
                            const std::vector<std::string>& /*answers*/) {
    NotBuilt("TalkQuestion");
  }
  virtual void TalkSpeakerPages(const std::vector<SpeakerPage>& /*pages*/) {
    NotBuilt("TalkSpeakerPages");
  }
  virtual std::string TalkCurrentText() {
    NotBuilt("TalkCurrentText");
    return std::string();
  }

  // ---- The battle screen and state ----
  virtual void TLUMEK_SetSetup(const BattleSetup& /*setup*/) { NotBuilt("TLUMEK_SetSetup"); }
  // The limit records of an event model from "rol\Lim.mrg"; the screen's model flag after.
  virtual bool TLUMEK_LoadLimits(int32_t /*model*/) {
    NotBuilt("TLUMEK_LoadLimits");
    return false;
  }
  // The battle state's set-up values of a battle the server starts.
  virtual void TLUMEK_Fight_SetUp(const BattleStateSetup& /*setup*/) {
    NotBuilt("TLUMEK_Fight_SetUp");
  }
  virtual void LeaveBattle() { NotBuilt("LeaveBattle"); }
  virtual bool HeadquartersAtWar(int32_t /*n*/) {
    NotBuilt("HeadquartersAtWar");
    return false;
  }
  virtual int32_t HeadquartersOwner(int32_t /*n*/) {
    NotBuilt("HeadquartersOwner");
    return 0;
  }
  // Modes 6 (zones) and 8 (homes) load their layout again after a battle, the own man on a
  // free cell.
  virtual void ReloadLayoutAfterBattle(int32_t /*mode*/) { NotBuilt("ReloadLayoutAfterBattle"); }
  // The race zones: the zone layout of a map with the own man on a free layout cell, a model
  // placed on it, the zone's scene and its walk mask.
  virtual void LoadZoneLayout(int32_t /*map*/) { NotBuilt("LoadZoneLayout"); }
  virtual void SelectZoneModel(uint8_t /*model*/, uint8_t /*byte1*/, uint8_t /*byte2*/) {
    NotBuilt("SelectZoneModel");
  }
  virtual void SetupZoneScene() { NotBuilt("SetupZoneScene"); }
  virtual void BuildWalkMask() { NotBuilt("BuildWalkMask"); }

  // ---- The own role's later parts ----
  virtual bool PorterHired() {
    NotBuilt("PorterHired");
    return false;
  }
  virtual void CancelPorter() { NotBuilt("CancelPorter"); }
  virtual bool PetWithYou() {
    NotBuilt("PetWithYou");
    return false;
  }
  virtual PetState Pets() {
    NotBuilt("Pets");
    return PetState();
  }
  virtual bool MercenaryWithYou() {
    NotBuilt("MercenaryWithYou");
    return false;
  }
  // The own man's horse and whether he rides it; the character manager keeps the horse to
  // make it again after a change of map area.
  virtual bool HasHorse() {
    NotBuilt("HasHorse");
    return false;
  }
  virtual bool Riding() {
    NotBuilt("Riding");
    return false;
  }
  virtual void KeepHorseForChange() { NotBuilt("KeepHorseForChange"); }
  virtual void ToggleRiding() { NotBuilt("ToggleRiding"); }
  virtual bool GameMasterFlag() {
    NotBuilt("GameMasterFlag");
    return false;
  }
  // The command panel's or the housing handler's stop-game flag; cleared after an abort.
  virtual bool GameStopRequested() {
    NotBuilt("GameStopRequested");
    return false;
  }
  virtual void ClearGameStop() { NotBuilt("ClearGameStop"); }
  virtual bool RoleFainted() {
    NotBuilt("RoleFainted");
    return false;
  }
  // The own role's two battle-result fields cleared before an event battle.
  virtual void ClearBattleResult() { NotBuilt("ClearBattleResult"); }
  // The faction manager's block flag: the schools' contests take no sign-ups.
  virtual bool FactionBlocked() {
    NotBuilt("FactionBlocked");
    return false;
  }
  virtual std::string GetKFName(int32_t /*art*/) {
    NotBuilt("GetKFName");
    return std::string();
  }
  virtual void LoadPracticeCursor(int32_t /*value*/) { NotBuilt("LoadPracticeCursor"); }
  virtual void ShowStudyWindow(void* /*source*/) { NotBuilt("ShowStudyWindow"); }
  virtual RoleExtras OwnRoleExtras() {
    NotBuilt("OwnRoleExtras");
    return RoleExtras();
  }
  virtual void ClearSlotFlag() { NotBuilt("ClearSlotFlag"); }

  // ---- The message window, the control bar and the command panel ----
  virtual void SetMessageDisplayMode(int32_t /*mode*/) { NotBuilt("SetMessageDisplayMode"); }
  // The message log already holds the line: some notices are not repeated.
  virtual bool LogHoldsLine(const std::string& /*text*/) {
    NotBuilt("LogHoldsLine");
    return false;
  }
  // The six system buttons and the important-notice window, hidden or shown later.
  virtual void HideSystemButtons() { NotBuilt("HideSystemButtons"); }
  virtual void ShowSystemButtons() { NotBuilt("ShowSystemButtons"); }
  // The shared selection list, set up, filled and shown.
  virtual void ShowSelectionList(const ListMenu& /*menu*/) { NotBuilt("ShowSelectionList"); }
  virtual void SetTalkNpc(int32_t /*npc*/) { NotBuilt("SetTalkNpc"); }
  // The command panel's sea flag (a sea war runs) and its sea-war sign-up flag.
  virtual bool SeaFlag() {
    NotBuilt("SeaFlag");
    return false;
  }
  virtual bool SeaWarFlag() {
    NotBuilt("SeaWarFlag");
    return false;
  }
  // The control bar's prepared request text, sent unchanged.
  virtual void SendPreparedRequest() { NotBuilt("SendPreparedRequest"); }
  virtual bool AmusementHallOpen() {
    NotBuilt("AmusementHallOpen");
    return false;
  }
  // The option procedures of the service menus and the continuations of their boxes.
  virtual void InnerPillChosen(int32_t /*line*/) { NotBuilt("InnerPillChosen"); }
  virtual void InnerPillConvertChosen(int32_t /*line*/, int32_t /*lastHeld*/) {
    NotBuilt("InnerPillConvertChosen");
  }
  virtual void ItemEffectQueryChosen(int32_t /*line*/) { NotBuilt("ItemEffectQueryChosen"); }
  virtual void SeaHeadquartersMenuChosen(int32_t /*line*/) {
    NotBuilt("SeaHeadquartersMenuChosen");
  }
  virtual void ConfessionBoardChosen(int32_t /*line*/) { NotBuilt("ConfessionBoardChosen"); }
  virtual void ClearConfessionSelection() { NotBuilt("ClearConfessionSelection"); }
  virtual void HeavenlyWeaponChosen(int32_t /*line*/) { NotBuilt("HeavenlyWeaponChosen"); }
  virtual void ToolGroupChosen(int32_t /*line*/) { NotBuilt("ToolGroupChosen"); }
  virtual void ToolGroupHovered(int32_t /*index*/) {}
  virtual void SiegeSideChosen(int32_t /*line*/) { NotBuilt("SiegeSideChosen"); }
  virtual void BombBoatConfirmed() { NotBuilt("BombBoatConfirmed"); }
  virtual void ShowEquipmentChoice(int32_t /*kind*/) { NotBuilt("ShowEquipmentChoice"); }

  // ---- Houses, ships ----
  virtual bool IsBuiltHouseMap(int32_t /*map*/) {
    NotBuilt("IsBuiltHouseMap");
    return false;
  }
  virtual HouseDoor HouseDoorOf(int32_t /*houseMap*/) {
    NotBuilt("HouseDoorOf");
    return HouseDoor();
  }
  virtual bool ShipManagerExists() {
    NotBuilt("ShipManagerExists");
    return false;
  }
  virtual int32_t CurrentShipKind() {
    NotBuilt("CurrentShipKind");
    return 0;
  }
  virtual bool ShipLanding() {
    NotBuilt("ShipLanding");
    return false;
  }
  virtual void StartLanding() { NotBuilt("StartLanding"); }
  // The own boat's request flag set; false when it was set already.
  virtual bool RequestOwnBoat() {
    NotBuilt("RequestOwnBoat");
    return false;
  }
  virtual void SetBoardGameFlag() { NotBuilt("SetBoardGameFlag"); }

  // ---- Service windows ----
  virtual void OpenEventStore() { NotBuilt("OpenEventStore"); }
  virtual void ShowRankingBoard(int32_t /*board*/) { NotBuilt("ShowRankingBoard"); }
  virtual void OpenFactionRaceForm(int32_t /*school*/) { NotBuilt("OpenFactionRaceForm"); }
  virtual void ConfirmRecordMartialArt(const std::string& /*question*/) {
    NotBuilt("ConfirmRecordMartialArt");
  }
  // The OK/cancel box of a school whose wedding makes the role leave it (layout 0 or 1).
  virtual void ConfirmLeaveSchoolForMarriage(int32_t /*layout*/) {
    NotBuilt("ConfirmLeaveSchoolForMarriage");
  }
  // Either of the two per-role switches that close service 136.
  virtual bool RoleSettingsBarService136() {
    NotBuilt("RoleSettingsBarService136");
    return false;
  }
  // The command panel's continuations of the marriage services: the picked partner of a
  // proposal, and the OK/cancel boxes of a divorce and a forced divorce.
  virtual void ProposalTargetPicked() { NotBuilt("ProposalTargetPicked"); }
  virtual void ConfirmDivorce() { NotBuilt("ConfirmDivorce"); }
  virtual void ConfirmForcedDivorce() { NotBuilt("ConfirmForcedDivorce"); }
  // The picked man to watch (36), or to ask the server about (219).
  virtual void WatchTargetPicked() { NotBuilt("WatchTargetPicked"); }
  virtual void SendWatchManRequest() { NotBuilt("SendWatchManRequest"); }
  virtual void OpenCartTicket(int32_t /*station*/) { NotBuilt("OpenCartTicket"); }
  virtual void OpenCartSchedule(int32_t /*station*/) { NotBuilt("OpenCartSchedule"); }
  // The advanced-skill controller's porter order kind.
  virtual void SetPorterOrderKind(int32_t /*kind*/) { NotBuilt("SetPorterOrderKind"); }
  // Post office, escort jobs, bank and prize hunters.
  virtual void OpenPostOffice() { NotBuilt("OpenPostOffice"); }
  virtual void HandInPostGoods() { NotBuilt("HandInPostGoods"); }
  virtual void ShowEscortGoods() { NotBuilt("ShowEscortGoods"); }
  virtual void SendEscortQuery() { NotBuilt("SendEscortQuery"); }
  virtual void OfferParcelJob() { NotBuilt("OfferParcelJob"); }
  virtual void HandInEscortGoods() { NotBuilt("HandInEscortGoods"); }
  virtual void OfferEscortJob() { NotBuilt("OfferEscortJob"); }
  virtual void AskDeposit() { NotBuilt("AskDeposit"); }
  virtual void SetBankMode(int32_t /*mode*/) { NotBuilt("SetBankMode"); }
  virtual void ShowBankItemStore() { NotBuilt("ShowBankItemStore"); }
  virtual void AskTransferName() { NotBuilt("AskTransferName"); }
  virtual void AskBountyName() { NotBuilt("AskBountyName"); }
  virtual void BuyBountyLicence() { NotBuilt("BuyBountyLicence"); }
  virtual void ShowSkillDeletion() { NotBuilt("ShowSkillDeletion"); }
  virtual void OpenLottery() { NotBuilt("OpenLottery"); }
  // Mercenaries, the jail list, the appearance and the pet windows.
  virtual void OpenMercenaryList() { NotBuilt("OpenMercenaryList"); }
  virtual void OpenMercenaryHire(const std::vector<MercenaryOffer>& /*offers*/) {
    NotBuilt("OpenMercenaryHire");
  }
  virtual void OpenJailList(int32_t /*mode*/) { NotBuilt("OpenJailList"); }
  // The jail of a school, kept by the jail list; the number the rescue request names.
  virtual int32_t JailOf(uint8_t /*school*/) {
    NotBuilt("JailOf");
    return 0;
  }
  virtual void OpenFaceOff(int32_t /*roleKind*/, int32_t /*look*/) { NotBuilt("OpenFaceOff"); }
  virtual void OpenPetStore() { NotBuilt("OpenPetStore"); }
  virtual void OpenPetSkillChoice() { NotBuilt("OpenPetSkillChoice"); }
  virtual void OpenPointExchange() { NotBuilt("OpenPointExchange"); }
  virtual void FillOfflineStudyList() { NotBuilt("FillOfflineStudyList"); }
  // Races, championships and the eminent fights.
  virtual void OpenNpcRace() { NotBuilt("OpenNpcRace"); }
  virtual void OpenEminentFightChoice(int32_t /*kind*/, int32_t /*mode*/) {
    NotBuilt("OpenEminentFightChoice");
  }
  virtual void ShowChampionPage(int32_t /*page*/, int32_t /*option*/) {
    NotBuilt("ShowChampionPage");
  }
  virtual void OpenFamousItemShop() { NotBuilt("OpenFamousItemShop"); }
  virtual void OpenFamousNpcChoice() { NotBuilt("OpenFamousNpcChoice"); }
  virtual void OpenDotaStore() { NotBuilt("OpenDotaStore"); }
  // Slot machines, prize draws and number windows; the last two finish the effect on closing.
  virtual void OpenSlotMachine(int32_t /*event*/) { NotBuilt("OpenSlotMachine"); }
  virtual void FillPrizeLists() { NotBuilt("FillPrizeLists"); }
  virtual void ShowSelectNumForm() { NotBuilt("ShowSelectNumForm"); }
  virtual void ShowNumGiftForm() { NotBuilt("ShowNumGiftForm"); }
  virtual void OpenBallChoice() { NotBuilt("OpenBallChoice"); }
  // The NPC talk window of an NPC (its kind by the battle screen's talk mode).
  virtual void OpenNpcTalk(int32_t /*npc*/) { NotBuilt("OpenNpcTalk"); }
  // The zone-store result window; it finishes the effect when it closes.
  virtual void ShowZoneStoreResult() { NotBuilt("ShowZoneStoreResult"); }
  virtual void OpenMainSelection(int32_t /*a*/, int32_t /*b*/) { NotBuilt("OpenMainSelection"); }
  virtual void ConfirmDeleteRole(int32_t /*kind*/) { NotBuilt("ConfirmDeleteRole"); }
  virtual void OpenSharkMenu() { NotBuilt("OpenSharkMenu"); }
  virtual void OpenSharkRaceMenu() { NotBuilt("OpenSharkRaceMenu"); }
  virtual void OpenMallStore() { NotBuilt("OpenMallStore"); }
  virtual void OpenInlay() { NotBuilt("OpenInlay"); }
  virtual void ShowStrongBox(int32_t /*mode*/) { NotBuilt("ShowStrongBox"); }
  virtual void ShowBoardGames() { NotBuilt("ShowBoardGames"); }
  // The organisation bid: its kind, and the price the number box gives.
  virtual void SetOrgBidKind(int32_t /*kind*/) { NotBuilt("SetOrgBidKind"); }
  virtual void SendOrgBid(bool /*confirmed*/, int32_t /*price*/) { NotBuilt("SendOrgBid"); }

  // ---- The game host: the quiz window of game 17, and the practice and gold-stove windows
  // at a game's end ----
  virtual void FreeQuizWindow() { NotBuilt("FreeQuizWindow"); }
  virtual void ShowPracticeWindow() { NotBuilt("ShowPracticeWindow"); }
  virtual void ShowGoldStoveWindow() { NotBuilt("ShowGoldStoveWindow"); }

  // ---- The dice games (scene mode 4) ----
  virtual void DrawDiceGame() { NotBuilt("DrawDiceGame"); }
  virtual void DiceMouseDown(int32_t /*button*/, int32_t /*y*/, int32_t /*x*/) {
    NotBuilt("DiceMouseDown");
  }
  virtual void DiceMouseUp(int32_t /*y*/, int32_t /*x*/) { NotBuilt("DiceMouseUp"); }
  virtual void DiceMouseMove(int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("DiceMouseMove");
  }

 protected:
  // Writes "not built: <name>" to the client log.
  static void NotBuilt(const char* name);
};

inline Global<SceneServicesLink> ServicesLink;

// The installed link, or the logging defaults.
SceneServicesLink& Services();
