// The scene controller over the own role, with a services hook that records what the effect
// interpreter, the services, the game host and battle entry ask of the subsystems above.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "world/scene_ctrl.h"
#include "world/scene_services_link.h"
#include "world/stage_tables.h"
#include "world/tests/role_fixture.h"

struct FakeServices final : SceneServicesLink {
  void RunEvent(int32_t event, void*) override { events.push_back(event); }
  std::string GetText(int32_t id) override { return "text" + std::to_string(id); }
  void GameEnded(int32_t result) override { gameResults.push_back(result); }
  std::string GetKFName(int32_t art) override { return "art" + std::to_string(art); }
  void TalkPages(void*, const std::string&, const std::vector<std::string>& p) override {
    pages = p;
  }
  void TLUMEK_SetSetup(const BattleSetup& s) override { setups.push_back(s); }
  void LeaveBattle() override { ++battlesLeft; }
  bool IsBuiltHouseMap(int32_t) override { return true; }
  int32_t HeadquartersOwner(int32_t) override { return 0; }
  bool HeadquartersAtWar(int32_t) override { return false; }
  void ConfirmRecordMartialArt(const std::string& question) override { questions.push_back(question); }
  void SetMessageDisplayMode(int32_t) override {}
  bool LogHoldsLine(const std::string& text) override {
    return std::find(held.begin(), held.end(), text) != held.end();
  }
  void HideSystemButtons() override {}
  void ShowSystemButtons() override {}
  bool GameMasterFlag() override { return false; }
  bool GameStopRequested() override { return false; }
  void OpenFactionRaceForm(int32_t school) override { raceForms.push_back(school); }
  int32_t BattleModel(int32_t) override { return 0; }
  bool BattleEntryFlag(int32_t) override { return false; }
  int32_t EventObjectKind(int32_t) override { return 0; }
  bool FactionBlocked() override { return false; }
  bool RoleFainted() override { return false; }
  bool HasHorse() override { return false; }
  bool PetWithYou() override { return petWithYou; }
  PetState Pets() override { return pets; }
  bool MercenaryWithYou() override { return false; }
  bool PorterHired() override { return false; }
  bool ShipManagerExists() override { return false; }
  void ClearBattleResult() override {}
  void LoadPracticeCursor(int32_t) override {}

  std::vector<int32_t> events, gameResults, raceForms;
  std::vector<std::string> pages, questions, held;
  std::vector<BattleSetup> setups;
  int battlesLeft = 0;
  bool petWithYou = false;
  PetState pets;
};

class ServicesTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    scene = &SceneCtrl.Create();
    services = &ServicesLink.Adopt(std::make_unique<FakeServices>());
    StageTables.Create().onlineTime = 1200;
  }
  // Queues an effect of the kind with its value and param.
  TRusk_Effect& Push(uint8_t kind, int32_t value = 0, int32_t param = 0, void* source = nullptr) {
    TRusk_Effect& effect = scene->PushEffect(source);
    effect.Type = kind;
    effect.Param = value;
    effect.Param2 = param;
    return effect;
  }
  // Runs the head effect as the tick does.
  void Run() { scene->RunEffect(); }

  Twb_SceneCtrl* scene = nullptr;
  FakeServices* services = nullptr;
};
