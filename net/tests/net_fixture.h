// A game link that tests fill in and read back, and a fixture that installs it with a fresh
// connection on a fake clock; every global is freed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "net/commute.h"
#include "net/session_key.h"
#include "tests/support/bytes.h"
#include "tests/support/fake_clock.h"
#include "tests/support/kit_relay.h"
#include "tests/support/net_peer.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"

// One object answers all seven ports, so a test has a single place for its state. Some fields are
// inputs the getters return, others record the calls made, and race is both. The getters read the
// fields on every call, so a test may change them between two sends.
struct TestLink : public MenPort,
                  public RolePort,
                  public ShellPort,
                  public SkillsPort,
                  public ChatPort,
                  public BattleStagePort,
                  public SocietyPort {
  bool battle = false, atOnce = false;
  // Tests fill this as id, map, x, y.
  OwnManPlace own;
  std::array<uint8_t, 8> identity{};
  int32_t points = 0;
  RaceProgress race;
  // Keyed by race kind and checkpoint number.
  std::map<std::pair<int32_t, int32_t>, RaceCheckpoint> checkpoints;
  std::vector<int32_t> visible;
  std::vector<uint8_t> actions;
  std::vector<std::pair<uint16_t, uint8_t>> skillFlags;
  std::vector<int32_t> clearedSlots;
  int gmTimerMarks = 0;
  std::string prefix, version = "1.0.0.1";
  int32_t serverNumber = 0;
  int pendingWalksCleared = 0;
  std::vector<std::string> notices, logLines;

  bool OwnManSendsAtOnce() const override { return atOnce; }
  OwnManPlace OwnMan() const override { return own; }
  std::array<uint8_t, 8> OwnIdentity() const override { return identity; }
  int32_t RemainingPoints() const override { return points; }
  RaceProgress Race() const override { return race; }
  // Writes the field that Race() returns, so progress made by one walk is seen by the next.
  void SetRace(const RaceProgress& r) override { race = r; }
  RaceCheckpoint Checkpoint(int32_t kind, int32_t number) const override {
    const auto it = checkpoints.find({kind, number});
    // An unknown checkpoint gives a value-initialized RaceCheckpoint instead of an error.
    return it == checkpoints.end() ? RaceCheckpoint{} : it->second;
  }
  std::vector<int32_t> VisibleManIds(size_t limit) const override {
    // The smaller of the two counts keeps the end iterator inside the vector when fewer men are
    // visible than the limit allows.
    return {visible.begin(), visible.begin() + std::min(limit, visible.size())};
  }
  void PlayOwnManAction(uint8_t action, int32_t) override { actions.push_back(action); }
  // The first entry for the skill wins; without one the caller's own flag comes back unchanged.
  uint8_t SkillFlag(uint16_t skill, uint8_t flag) const override {
    for (const auto& [s, f] : skillFlags) {
      if (s == skill) return f;
    }
    return flag;
  }
  void ClearObserveSlot(int32_t kind) override { clearedSlots.push_back(kind); }
  void SetHqRequestFlag() override { ++gmTimerMarks; }
  std::string AccountPrefix() const override { return prefix; }
  std::string ClientVersion() const override { return version; }
  int32_t ServerNumber() const override { return serverNumber; }
  void ClearPendingWalk() override { ++pendingWalksCleared; }
  // The kit's notices and battle state, which the fixture's kit relay reads here.
  virtual void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  void AddLogLine(const std::string& text, int32_t channel, int32_t, int32_t) override {
    // Channel and text are joined, so one string comparison checks both, as in "12:" followed by
    // the line.
    logLines.push_back(std::to_string(channel) + ":" + text);
  }
};

// The kit's notices and battle state come from the installed test link.
inline KitRelay& RelayToTestLink() {
  KitRelay& kit = InstallKitRelay();
  kit.notice = [](const std::string& text, int32_t colour) {
    if (auto* link = TopAnswer<TestLink, ShellPort>()) link->AddNotice(text, colour);
  };
  kit.battle = [] {
    const TestLink* link = TopAnswer<TestLink, ShellPort>();
    return link && link->battle;
  };
  return kit;
}

class NetFixture : public testing::Test {
 protected:
  // Members are initialized in the order they are declared, so the fake clock and the link are in
  // place before the connection is created. The layer takes ownership of the link, and link_ only
  // refers to it.
  NetFixture()
      : link_(LayerAnswer<MenPort, RolePort, ShellPort, SkillsPort, ChatPort, BattleStagePort,
                          SocietyPort>(std::make_unique<TestLink>())),
        commute_(Commute.Create()) {
    RelayToTestLink();
  }
  // The body runs before the members are destroyed, so clock_ still exists while the globals are
  // being freed.
  ~NetFixture() override { FreeAllGlobals(); }

  // Every message the pump has framed so far, decoded as the server reads them.
  std::deque<std::string> SentMessages() {
    NetPeer peer;
    peer.UseKey(CurrentSessionKey());
    peer.Feed(commute_.PendingOutput());
    // A frame that cannot be decoded fails the test here instead of just being absent from the
    // result.
    EXPECT_EQ(peer.undecodable, 0);
    return peer.messages;
  }

  // Has to stay the first member, because the order of declaration decides that it is set up
  // before the connection.
  FakeClock clock_;
  TestLink& link_;
  Twb_Commute& commute_;
};
