/*
 * Gives the calls of the link their fallback bodies: a call logs its own name through NotBuilt
 * and, where a result is due, returns false, 0 or an empty object, so its caller carries on as if
 * the thing asked about were absent. Callers come in through Services(), which picks the installed
 * object or else one shared fallback. A subclass that overrides only some calls still lands here
 * for the rest. Arguments are dropped and nothing is remembered between calls, so no order of
 * calls matters to these bodies.
 */
#include "world/scene_services_link.h"

#include "base/file_log.h"

namespace {

// Writes one line per call and keeps no record of names already written, so a call repeated each
// frame repeats its line too. The name must not be null, because a std::string is built around it.
void NotBuilt(const char* name) {
  WriteClientLog(std::string("not built: ") + name);
}

}  // namespace

// The parameter names stand in comments so that the unused parameters raise no warning while the
// signature still overrides and matches the declaration.
void SceneServicesLink::RunEvent(int32_t /*event*/, void* /*source*/) {
  NotBuilt("RunEvent");
}

// The empty result looks the same as a text that exists but is empty; only the log line tells the
// two apart.
std::string SceneServicesLink::GetText(int32_t /*textId*/) {
  NotBuilt("GetText");
  return {};
}

void SceneServicesLink::GameEnded(int32_t /*result*/) {
  NotBuilt("GameEnded");
}

// Whatever the effect index, the answer is 0, which a caller reads as an effect without a battle
// model.
int32_t SceneServicesLink::BattleModel(int32_t /*effectIndex*/) {
  NotBuilt("BattleModel");
  return 0;
}

bool SceneServicesLink::BattleEntryFlag(int32_t /*effectIndex*/) {
  NotBuilt("BattleEntryFlag");
  return false;
}

void SceneServicesLink::RefreshEventObject(void* /*source*/) {
  NotBuilt("RefreshEventObject");
}

void SceneServicesLink::TalkPages(void* /*source*/, const std::string& /*title*/, const std::vector<std::string>& /*pages*/) {
  NotBuilt("TalkPages");
}

void SceneServicesLink::TalkQuestion(void* /*source*/, const std::string& /*title*/, const std::string& /*text*/, const std::vector<std::string>& /*answers*/) {
  NotBuilt("TalkQuestion");
}

void SceneServicesLink::TalkSpeakerPages(const std::vector<SpeakerPage>& /*pages*/) {
  NotBuilt("TalkSpeakerPages");
}

std::string SceneServicesLink::TalkCurrentText() {
  NotBuilt("TalkCurrentText");
  return {};
}

// The record is not copied, so nothing of it is left for a later TLUMEK_LoadLimits or LeaveBattle
// to use.
void SceneServicesLink::TLUMEK_SetSetup(const BattleSetup& /*setup*/) {
  NotBuilt("TLUMEK_SetSetup");
}

// False stands for the model flag being clear, the same answer a caller gets for a model without
// limits.
bool SceneServicesLink::TLUMEK_LoadLimits(int32_t /*model*/) {
  NotBuilt("TLUMEK_LoadLimits");
  return false;
}

void SceneServicesLink::LeaveBattle() {
  NotBuilt("LeaveBattle");
}

bool SceneServicesLink::HeadquartersAtWar(int32_t /*n*/) {
  NotBuilt("HeadquartersAtWar");
  return false;
}

int32_t SceneServicesLink::HeadquartersOwner(int32_t /*n*/) {
  NotBuilt("HeadquartersOwner");
  return 0;
}

bool SceneServicesLink::PorterHired() {
  NotBuilt("PorterHired");
  return false;
}

void SceneServicesLink::CancelPorter() {
  NotBuilt("CancelPorter");
}

bool SceneServicesLink::PetWithYou() {
  NotBuilt("PetWithYou");
  return false;
}

bool SceneServicesLink::MercenaryWithYou() {
  NotBuilt("MercenaryWithYou");
  return false;
}

// Zero units of 75 s, so a caller that turns the counter into time gets 0 s online.
int32_t SceneServicesLink::OnlineCounter() {
  NotBuilt("OnlineCounter");
  return 0;
}

bool SceneServicesLink::RoleFainted() {
  NotBuilt("RoleFainted");
  return false;
}

void SceneServicesLink::ClearBattleResult() {
  NotBuilt("ClearBattleResult");
}

// False means not blocked, so this answer by itself holds back no sign-up.
bool SceneServicesLink::FactionBlocked() {
  NotBuilt("FactionBlocked");
  return false;
}

void SceneServicesLink::SetMessageDisplayMode(int32_t /*mode*/) {
  NotBuilt("SetMessageDisplayMode");
}

void SceneServicesLink::HideSystemButtons() {
  NotBuilt("HideSystemButtons");
}

void SceneServicesLink::ShowSystemButtons() {
  NotBuilt("ShowSystemButtons");
}

void SceneServicesLink::LoadKongFuPictures() {
  NotBuilt("LoadKongFuPictures");
}

void SceneServicesLink::ShowStudyWindow(void* /*source*/) {
  NotBuilt("ShowStudyWindow");
}

std::string SceneServicesLink::GetKFName(int32_t /*art*/) {
  NotBuilt("GetKFName");
  return {};
}

void SceneServicesLink::LoadPracticeCursor(int32_t /*value*/) {
  NotBuilt("LoadPracticeCursor");
}

bool SceneServicesLink::IsBuiltHouseMap(int32_t /*map*/) {
  NotBuilt("IsBuiltHouseMap");
  return false;
}

bool SceneServicesLink::ShipManagerExists() {
  NotBuilt("ShipManagerExists");
  return false;
}

void SceneServicesLink::OpenEventStore() {
  NotBuilt("OpenEventStore");
}

void SceneServicesLink::ShowRankingBoard(int32_t /*board*/) {
  NotBuilt("ShowRankingBoard");
}

void SceneServicesLink::OpenFactionRaceForm(int32_t /*school*/) {
  NotBuilt("OpenFactionRaceForm");
}

void SceneServicesLink::ConfirmRecordMartialArt(const std::string& /*question*/) {
  NotBuilt("ConfirmRecordMartialArt");
}

void SceneServicesLink::OpenCartTicket(int32_t /*station*/) {
  NotBuilt("OpenCartTicket");
}

void SceneServicesLink::OpenCartSchedule(int32_t /*station*/) {
  NotBuilt("OpenCartSchedule");
}

void SceneServicesLink::DrawDiceGame() {
  NotBuilt("DrawDiceGame");
}

// The order here is y before x, as in DiceMouseUp, while DiceMouseMove takes x before y. All are
// int32_t, so swapped arguments compile without a word; an override has to keep each order as
// declared.
void SceneServicesLink::DiceMouseDown(int32_t /*button*/, int32_t /*y*/, int32_t /*x*/) {
  NotBuilt("DiceMouseDown");
}

void SceneServicesLink::DiceMouseUp(int32_t /*y*/, int32_t /*x*/) {
  NotBuilt("DiceMouseUp");
}

void SceneServicesLink::DiceMouseMove(int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  NotBuilt("DiceMouseMove");
}

bool SceneServicesLink::HasHorse() {
  NotBuilt("HasHorse");
  return false;
}

bool SceneServicesLink::Riding() {
  NotBuilt("Riding");
  return false;
}

void SceneServicesLink::KeepHorseForChange() {
  NotBuilt("KeepHorseForChange");
}

bool SceneServicesLink::GameMasterFlag() {
  NotBuilt("GameMasterFlag");
  return false;
}

// With no stop reported here, a caller has no abort to carry out, and ClearGameStop below has no
// flag to reset.
bool SceneServicesLink::GameStopRequested() {
  NotBuilt("GameStopRequested");
  return false;
}

void SceneServicesLink::ClearGameStop() {
  NotBuilt("ClearGameStop");
}

// Kind 0 differs from 3, so no slot passes for a monster.
int32_t SceneServicesLink::EventObjectKind(int32_t /*objectIndex*/) {
  NotBuilt("EventObjectKind");
  return 0;
}

int32_t SceneServicesLink::HunterTargetValue() {
  NotBuilt("HunterTargetValue");
  return 0;
}

void SceneServicesLink::ReloadLayoutAfterBattle(int32_t /*mode*/) {
  NotBuilt("ReloadLayoutAfterBattle");
}

void SceneServicesLink::ToggleRiding() {
  NotBuilt("ToggleRiding");
}

int32_t SceneServicesLink::CurrentShipKind() {
  NotBuilt("CurrentShipKind");
  return 0;
}

void SceneServicesLink::ConfirmLeaveSchoolForMarriage(int32_t /*layout*/) {
  NotBuilt("ConfirmLeaveSchoolForMarriage");
}

// False means neither switch is set, so service 136 is not closed on this account.
bool SceneServicesLink::RoleSettingsBarService136() {
  NotBuilt("RoleSettingsBarService136");
  return false;
}

void SceneServicesLink::ShowToolGroupList() {
  NotBuilt("ShowToolGroupList");
}

void SceneServicesLink::SetPorterOrderKind(int32_t /*kind*/) {
  NotBuilt("SetPorterOrderKind");
}

void SceneServicesLink::ProposalTargetPicked() {
  NotBuilt("ProposalTargetPicked");
}

void SceneServicesLink::ConfirmDivorce() {
  NotBuilt("ConfirmDivorce");
}

void SceneServicesLink::ConfirmForcedDivorce() {
  NotBuilt("ConfirmForcedDivorce");
}

void SceneServicesLink::WatchTargetPicked() {
  NotBuilt("WatchTargetPicked");
}

void SceneServicesLink::SendWatchManRequest() {
  NotBuilt("SendWatchManRequest");
}

// The empty braces use the member initialisers of PetState, so all four flags come back false: no
// pet away, boarded or holding goods, and slots still free.
PetState SceneServicesLink::Pets() {
  NotBuilt("Pets");
  return {};
}

// Answers that the line is not in the log yet, so a notice that is skipped when already logged is
// not skipped.
bool SceneServicesLink::LogHoldsLine(const std::string& /*text*/) {
  NotBuilt("LogHoldsLine");
  return false;
}

// The choice is made anew at each call, so an object installed later takes effect from the next
// call on. For the same reason a caller should not keep the reference, which may name the fallback
// or an object freed since.
SceneServicesLink& Services() {
  static SceneServicesLink defaults;
  return ServicesLink ? *ServicesLink : defaults;
}
