// The world around the account windows in their tests: a data folder of the test's own, the
// connection and the request builder (whose queued requests the test reads), the window manager
// with the shared boxes, and fakes of the game that record what the windows tell it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_dir.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "windows/items/scene_numbers.h"

class FakeAccount : public RolePort,
                    public ShellPort,
                    public MenPort,
                    public BattleStagePort,
                    public SkillsPort,
                    public SocietyPort {
 public:
  uint32_t StoredValuePoints() const override { return points; }
  uint32_t OnlineUnits() const override { return onlineUnits; }
  void EndWaiting() override { Call("end waiting"); }
  void OpenNewInfo() override { Call("new info"); }
  void OpenChildMenu(uint8_t kind) override { Call("child window " + std::to_string(kind)); }
  void OpenWebPage(const std::string& address) override { Call("web " + address); }
  std::vector<MapPerson> CharactersOnOwnMap() const override { return characters; }
  void ToggleGmDisplay(bool mapAndNpcs) override;
  void WatchBattle(int32_t playerId) override;

  void Call(const std::string& what) { calls.push_back(what); }
  std::vector<std::string> Take();

  uint32_t points = 0;
  uint32_t onlineUnits = 0;
  std::vector<MapPerson> characters;
  std::vector<std::string> calls;
};

// The item side's cancel of the battle's pending command, kept with the account's calls.
class CancellingItemSide : public BattleStagePort {
 public:
  explicit CancellingItemSide(FakeAccount& account) : account_(account) {}
  void CancelBattleCommand() override { account_.Call("cancel battle command"); }

 private:
  FakeAccount& account_;
};

class FakeKit : public ShellPort, public BattlePort, public ChatPort, public MenPort {
 public:
  KitStage Stage() const override { return {true, stage}; }
  bool BattleRunning() const override { return battle; }
  bool GameMaster() const override { return gameMaster; }
  void AddNotice(const std::string& text, int32_t colour) override;
  void ClearMessageLog() override { notices.push_back("(log cleared)"); }
  bool FindPlayerByName(const std::string& name, KitPlayer& player) const override;
  std::vector<KitPlayer> KnownPlayers() const override;

  int32_t stage = 3;
  bool battle = false;
  bool gameMaster = false;
  std::map<std::string, int32_t> players;  // name -> id
  std::vector<std::string> notices;
};

class FakeNet : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return own; }
  OwnManPlace own{1234567, 100, 480, 320};
};

class AccountTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every request queued so far, code first, and forgets them.
  std::vector<std::string> TakeSent();
  // One frame and tick of the window manager.
  void Frame();
  // The message box's text, or empty when it is not open.
  std::string MessageShown() const;

  FakeClock clock;
  TempDir dir;
  FakeAccount* account = nullptr;
  FakeKit* kit = nullptr;
  FakeNet* net = nullptr;

 private:
  std::string savedDataRoot_, savedMainRoot_;
};
