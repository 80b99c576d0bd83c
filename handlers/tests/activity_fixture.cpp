/*
 * Runs message 50 in tests while recorders answer the chat, skill, role and prize-game ports.
 * SetUp lays them over the social fixture's world, and they all hold a reference to the fixture's
 * one activity record: they write notices and calls into it as text and read the game-master
 * switch and the open games from it. A test sends a payload with Activity or Dropped, then takes
 * the recorded texts and compares them.
 */
#include "handlers/tests/activity_fixture.h"

#include <memory>
#include <utility>

#include "base/file_log.h"
#include "handlers/core/receive_dispatch.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "world/ports/prize_games_port.h"
#include "world/scene/stage_tables.h"

namespace {

std::string ActivityNum(int64_t n) {
  return std::to_string(n);
}

// One object answers three ports, which is why SetUp names all three in a single LayerAnswer call.
class ActivityChat : public ChatPort, public SkillsPort, public RolePort {
 public:
  explicit ActivityChat(ActivityRecord& r) : r_(r) {}
  void AddNotice(const std::string& text, int32_t colour) override {
    // Colour 0 is left out to keep the common expectation short: "Hi" in colour 2 is recorded as
    // "Hi@2".
    r_.notices.push_back(colour == 0 ? text : text + "@" + ActivityNum(colour));
  }
  void ShowChoiceList(int32_t kind, const std::string& data) override {
    r_.calls.push_back("ShowChoiceList " + ActivityNum(kind) + " " + data);
  }
  std::string GetKFName(int32_t art) override { return "Art" + ActivityNum(art); }
  bool OwnRoleGameMaster() const override { return r_.gameMaster; }

 private:
  ActivityRecord& r_;
};

class GamesRecorder : public PrizeGamesPort {
 public:
  explicit GamesRecorder(ActivityRecord& r) : r_(r) {}
  // Each game owns the bit of its number, so game 3 is tested with 8. The mask is eight bits wide
  // and has room for games 0 to 7.
  bool Exists(PrizeGame game) const override { return r_.openGames & (1u << uint8_t(game)); }
  void Create(PrizeGame game) override {
    Call("Create " + ActivityNum(uint8_t(game)));
    r_.openGames |= uint8_t(1u << uint8_t(game));
  }
  void BringToFront(PrizeGame game) override { Call("BringToFront " + ActivityNum(uint8_t(game))); }
  void StartSpin(PrizeGame game, uint8_t target, uint32_t) override {
    Call("StartSpin " + ActivityNum(uint8_t(game)) + " " + ActivityNum(target));
  }
  void RaiseSpinCount(PrizeGame game) override { Call("RaiseSpinCount " + ActivityNum(uint8_t(game))); }
  void ResetSpin(PrizeGame game) override { Call("ResetSpin " + ActivityNum(uint8_t(game))); }
  void HoverShowsPrizeInfo(PrizeGame game) override {
    Call("HoverShowsPrizeInfo " + ActivityNum(uint8_t(game)));
  }
  void ShowDoubleUp(uint8_t result, uint32_t) override { Call("ShowDoubleUp " + ActivityNum(result)); }
  void LoadPokeBoard(uint16_t game, int32_t board, const std::array<uint8_t, 100>& cells) override {
    // Of the hundred cells only the first and the last are recorded, enough to show that both ends
    // of the board arrived. The board number is stored as well, because PokeBoardNumber answers
    // with it.
    Call("LoadPokeBoard " + ActivityNum(game) + " " + ActivityNum(board) + " " + ActivityNum(cells[0]) +
         " " + ActivityNum(cells[99]));
    r_.pokeGameId = board;
  }
  int32_t PokeBoardNumber() const override { return r_.pokeGameId; }
  void OpenPokeCell(uint8_t x, uint8_t y) override {
    Call("OpenPokeCell " + ActivityNum(x) + " " + ActivityNum(y));
  }
  void SetPokeCounters(uint8_t b, uint8_t c) override {
    Call("SetPokeCounters " + ActivityNum(b) + " " + ActivityNum(c));
  }
  void AllowPoke() override { Call("AllowPoke"); }
  void CloseGame() override { Call("CloseGame"); }
  void SetKeyCount(int32_t key, int32_t count) override {
    Call("SetKeyCount " + ActivityNum(key) + " " + ActivityNum(count));
  }
  void SetBoxResult(const std::string& text, uint8_t count) override {
    Call("SetBoxResult " + text + " " + ActivityNum(count));
  }
  void SetOwnBoxCount(uint16_t count) override { Call("SetOwnBoxCount " + ActivityNum(count)); }
  void Show() override { Call("Show"); }

 private:
  void Call(const std::string& call) const { r_.calls.push_back(call); }
  ActivityRecord& r_;
};

}  // namespace

void ActivityCaseTest::SetUp() {
  SocialTest::SetUp();
  LayerAnswer<ChatPort, SkillsPort, RolePort>(std::make_unique<ActivityChat>(activity));
  LayerAnswer<PrizeGamesPort>(std::make_unique<GamesRecorder>(activity));
  StageTables.Create();
}

void ActivityCaseTest::Activity(const std::string& payload) {
  DispatchLogged(50, payload);
}

// The logs are opened in a fresh folder, so a line found there can only come from this payload.
bool ActivityCaseTest::Dropped(const std::string& payload) {
  TempDir folder;
  OpenClientLogs(folder.Path() + "/");
  DispatchLogged(50, payload);
  // The name is taken while the log is open, and the file is read after the logs are closed. A
  // file that cannot be read counts as not dropped.
  const std::string file = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  return platform::ReadWholeFile(file, log) && log.find("message 50") != std::string::npos;
}

// The exchange leaves an empty list behind, so the next check sees only what came after this one.
Strings ActivityCaseTest::TakeActivityNotices() {
  return std::exchange(activity.notices, {});
}

Strings ActivityCaseTest::TakeActivityCalls() {
  return std::exchange(activity.calls, {});
}
