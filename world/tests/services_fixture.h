// The scene controller over the own role, with a services hook that records what the effect
// interpreter, the services, the game host and battle entry ask of the subsystems above.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "world/ports/board_games_port.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/scene/battle_setup.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/stage_tables.h"
#include "world/tests/role_fixture.h"

// One object answers for all the subsystems above the scene, so a test reads their orders in one
// place. Questions return a field the test can set or a fixed plain answer, orders are recorded,
// and the few with empty bodies are ignored. Nothing here calls back into the scene by itself.
struct FakeServices final : public EventsPort,
                            public BattleStagePort,
                            public BattlePort,
                            public SocietyPort,
                            public HousingPort,
                            public SkillsPort,
                            public MenPort,
                            public RolePort,
                            public ChatPort,
                            public BoardGamesPort,
                            public SeaPort,
                            public WarPort,
                            public TradePort,
                            public ItemsPort,
                            public ShellPort {
  // The name is built from the number, so art 12 gives "art12" and a test can foresee it without
  // any name table.
  std::string GetKFName(int32_t art) override { return "art" + std::to_string(art); }
  void SetNpc(const Twb_NPC*, bool) override {}
  void SetTitle(const std::string&) override {}
  // Keeps the latest speech; an earlier one is replaced.
  void ShowSpeech(const std::vector<std::string>& p) override { pages = p; }
  void SetAnswers(const std::vector<std::string>&) override {}
  void SetText(const std::string&) override {}
  void ShowWithCallback(std::function<void(int32_t)> callback, bool) override {
    // The callback is kept and not run, so the question stays open until the test calls answer
    // with a choice. A second question replaces the first, and calling answer before any question
    // throws.
    answer = std::move(callback);
  }
  void ShowDialogue(const std::vector<SpeakerPage>&) override {}
  // Setups are kept as copies, so a test can look at them after the caller's own is gone.
  void TLUMEK_SetSetup(const BattleSetup& s) override { setups.push_back(s); }
  void LeaveBattle() override { ++battlesLeft; }
  // Returns 0 on each tick until the test sets battleOver, so a battle goes on as long as the test
  // wants.
  uint8_t BattleTick() override { return battleOver; }
  void DrawBattle() override { ++battleFrames; }
  int32_t HeadquartersOwner(int32_t) override { return headquartersOwner; }
  bool HeadquartersAtWar(int32_t) override { return false; }
  void RecordMartialConfirmed(bool ok) override { recordAnswers.push_back(ok); }
  void SetMessageDisplayMode(int32_t) override {}
  bool LogHoldsLine(const std::string& text) override {
    // The whole line must match, not a part of it. The test fills held beforehand, as nothing in
    // this class adds to it.
    return std::find(held.begin(), held.end(), text) != held.end();
  }
  void HideSystemButtons() override {}
  void ShowSystemButtons() override {}
  // Reading the request doesn't clear it. It stands until ClearGameStop() is called, so a test can
  // tell whether the stop was taken up.
  bool GameStopRequested() override { return gameStop; }
  void ClearGameStop() override { gameStop = false; }
  void OpenFactionRaceForm(int32_t school) override { raceForms.push_back(school); }
  int32_t BattleModel(int32_t) override { return 0; }
  // This and the fixed answers below describe a role with nothing in its way: not blocked, not
  // fainted, without horse, porter or ship manager.
  bool BattleEntryFlag(int32_t) override { return false; }
  bool FactionBlocked() override { return false; }
  bool RoleFainted() override { return false; }
  bool HasHorse() override { return false; }
  bool PetWithYou() override { return petWithYou; }
  ::PetState Pets() override { return pets; }
  bool MercenaryWithYou() override { return mercenaryWithYou; }
  bool PorterHired() override { return false; }
  bool ShipManagerExists() override { return false; }
  void ClearBattleResult() override {}
  void TLUMEK_Fight_SetUp(const BattleStateSetup& s) override { states.push_back(s); }
  uint32_t Prestige() const override { return prestige; }
  uint8_t LevelByte() override { return levelByte; }
  PetSharkState PetShark() const override { return shark; }
  bool SeaFlag() override { return seaFlag; }
  // Both sea questions read the same field, so a test switches them together.
  bool SeaWarFlag() override { return seaFlag; }
  // The first call returns true and later ones false, since exchange hands back the old value and
  // leaves the flag set. A test can set boatRequested beforehand to have the very first request
  // refused.
  bool RequestOwnBoat() override { return !std::exchange(boatRequested, true); }
  int32_t CurrentShipKind() override { return shipKind; }
  bool ShipLanding() override { return false; }
  bool AmusementHallOpen() override { return hallOpen; }

  // The windows, menus and handlers the services ask for, each as "Name arguments".
  void ShowSelectionList(const ListMenu& m) override {
    // The menu is kept with its contents, and the call is noted as well so that its place among
    // the other calls can be checked.
    menus.push_back(m);
    Call("ShowSelectionList");
  }
  void OpenPostOffice() override { Call("OpenPostOffice"); }
  void AskTarget() override { Call("AskTarget"); }
  void BuyLicence() override { Call("BuyLicence"); }
  void ShowEscortGoods() override { Call("ShowEscortGoods"); }
  void ShowItemForm() override { Call("ShowItemForm"); }
  // Arguments follow the name with spaces between them, so mode 2 is kept as "SetViewMode 2".
  void SetViewMode(int32_t mode) override { Call("SetViewMode", {mode}); }
  void OpenMercenaryList() override { Call("OpenMercenaryList"); }
  void OpenSharkMenu() override { Call("OpenSharkMenu"); }
  void OpenSharkRaceMenu() override { Call("OpenSharkRaceMenu"); }
  void OpenMercenaryHire() override { Call("OpenMercenaryHire"); }
  void OpenJailList(int32_t mode, int32_t jail) override { Call("OpenJailList", {mode, jail}); }
  void OpenPetStore() override { Call("OpenPetStore"); }
  void OpenPointExchange() override { Call("OpenPointExchange"); }
  void OpenPetSkillChoice() override { Call("OpenPetSkillChoice"); }
  void OpenNpcRace() override { Call("OpenNpcRace"); }
  void OpenSlotMachine(int32_t event) override { Call("OpenSlotMachine", {event}); }
  bool ShowSelectNumForm() override {
    Call("ShowSelectNumForm");
    // The call is recorded even when windowsShown is false, so a test can see that the window was
    // asked for and then follow the path where it did not open.
    return windowsShown;
  }
  bool ShowNumGiftForm() override {
    Call("ShowNumGiftForm");
    return windowsShown;
  }
  bool ShowZoneStoreResForm() override {
    Call("ShowZoneStoreResForm");
    return windowsShown;
  }
  void StartLanding() override { Call("StartLanding"); }
  void OpenMainSelection(int32_t a, int32_t b) override { Call("OpenMainSelection", {a, b}); }
  void ShowChampionPage(int32_t lineCount, int32_t kind) override {
    Call("ShowChampionPage", {lineCount, kind});
  }
  void ConfirmDeleteRole(int32_t kind) override { Call("ConfirmDeleteRole", {kind}); }
  void OpenEminentFightChoice(int32_t kind, int32_t mode) override {
    Call("OpenEminentFightChoice", {kind, mode});
  }
  void OpenDotaStore() override { Call("OpenDotaStore"); }
  void OpenGameBoard() override { Call("OpenGameBoard"); }
  void OpenNpcTalk(int32_t npc) override { Call("OpenNpcTalk", {npc}); }
  void BombBoatConfirmed() override { Call("BombBoatConfirmed"); }
  void SetTalkNpc(int32_t npc) override { Call("SetTalkNpc", {npc}); }
  void SetOrgBidKind(int32_t kind) override { Call("SetOrgBidKind", {kind}); }
  void SendOrgBid(bool confirmed, int32_t price) override {
    // The bool is written as a number: a confirmed bid of 500 reads "SendOrgBid 1 500".
    Call("SendOrgBid", {confirmed, price});
  }
  void LoadZoneLayout(int32_t map) override { Call("LoadZoneLayout", {map}); }
  void SelectZoneModel(uint8_t model, uint8_t b1, uint8_t b2) override {
    // The bytes become int32_t in the list and so are written as numbers, as in "SelectZoneModel 3
    // 1 2".
    Call("SelectZoneModel", {model, b1, b2});
  }
  void SetupZoneScene() override { Call("SetupZoneScene"); }
  void BuildWalkMask() override { Call("BuildWalkMask"); }
  void ShowPracticeWindow() override { Call("ShowPracticeWindow"); }
  void ShowGoldStoveWindow() override { Call("ShowGoldStoveWindow"); }
  void CloseQuizForm() override { Call("CloseQuizForm"); }
  // Joins the name and its arguments to one line and adds it to calls, whose order is the order of
  // the requests. Without arguments the line is the bare name. Tests compare these texts, so a
  // changed format here breaks their expectations.
  void Call(const std::string& name, std::initializer_list<int32_t> args = {}) {
    std::string text = name;
    for (int32_t a : args) text += " " + std::to_string(a);
    calls.push_back(text);
  }

  std::vector<int32_t> raceForms;
  std::vector<std::string> pages, held;
  std::vector<bool> recordAnswers;  // RecordMartialConfirmed's answers
  // Empty until the first question is shown.
  std::function<void(int32_t)> answer;  // the open question's callback
  std::vector<BattleSetup> setups;
  std::vector<BattleStateSetup> states;
  std::vector<std::string> calls;
  std::vector<ListMenu> menus;
  int battlesLeft = 0;
  int battleFrames = 0;
  uint8_t battleOver = 0;
  int32_t headquartersOwner = 0;
  bool mercenaryWithYou = false;
  uint32_t prestige = 0;
  uint8_t levelByte = 0;
  PetSharkState shark;
  bool seaFlag = false;
  bool hallOpen = false;
  bool gameStop = false;  // the chat's stop request for the running game
  bool boatRequested = false;
  int32_t shipKind = 0;
  bool windowsShown = true;  // the windows that finish the effect on closing were shown
  bool petWithYou = false;
  ::PetState pets;
};

// Puts the scene controller and the recorded services on top of RoleTest's world. A test queues
// effects with Push() or arms events, calls Run(), and then reads services, the queue or the role.
class ServicesTest : public RoleTest {
 protected:
  void SetUp() override {
    // Must come first: link, used below, is null before it, and the services are layered after the
    // role's own recorders, with which they share several ports.
    RoleTest::SetUp();
    scene = &SceneCtrl.Create();
    services =
        &LayerAnswer<EventsPort, BattleStagePort, BattlePort, SocietyPort, HousingPort, SkillsPort,
                     MenPort, RolePort, ChatPort, BoardGamesPort, SeaPort, WarPort, TradePort,
                     ItemsPort, ShellPort>(std::make_unique<FakeServices>());
    // Lists opened through the role's link land in the same calls as the services' own windows, so
    // their order to each other can be checked. The lambda reads services through the fixture and
    // must not be called once the fixture is gone.
    link->lists = [this](const std::string& call) { services->calls.push_back(call); };
    StageTables.Create().onlineTime = 1200;
  }
  // Queues an effect of the kind with its value and param.
  TRusk_Effect& Push(uint8_t kind, int32_t value = 0, int32_t param = 0,
                     EffectSource source = nullptr) {
    // The effect is queued but not run. The returned reference lets a test fill further fields
    // before Run().
    TRusk_Effect& effect = scene->PushEffect(source);
    effect.Type = kind;
    // The names are shifted by one: value goes to Param, and param to Param2.
    effect.Param = value;
    effect.Param2 = param;
    return effect;
  }
  // Runs the head effect as the tick does.
  void Run() { scene->RunEffect(); }
  // Each event id opens with one effect that finishes at once, so an event run shows in the
  // queue.
  static void ArmEvents(std::initializer_list<int32_t> events) {
    // Created only when missing, so events armed by an earlier call stay armed.
    if (!Rusk_Event) Rusk_Event.Create();
    for (int32_t e : events) {
      // Event and effect share one number: arming 12 gives event 12 the single effect 12. The
      // number indexes both tables, so it must lie within each, and whatever effect list the event
      // had is replaced.
      Rusk_Event->EventTable.Items[size_t(e)].EffectIds = {e};
      Rusk_Event->EffectTable.Items[size_t(e)].Type = 4;
      Rusk_Event->EffectTable.Items[size_t(e)].Id = e;
    }
  }
  // The events whose effects the queue holds, in queue order.
  std::vector<int32_t> RanEvents() const {
    std::vector<int32_t> events;
    for (int32_t i = 0; i < scene->EffectCount(); ++i) {
      // Effects with event id 0 are left out, so an event 0 would not show. An event appears once
      // for each of its queued effects, which for the armed ones means once per run.
      if (scene->Effect(i).EventId != 0) events.push_back(scene->Effect(i).EventId);
    }
    return events;
  }

  Twb_SceneCtrl* scene = nullptr;
  FakeServices* services = nullptr;
};
