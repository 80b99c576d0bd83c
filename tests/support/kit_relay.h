// A kit that hands what a test watches to the test's own fake of another link: the notices, the
// battle state, the end of the scene's effect and leaving the stage. A hook left empty answers
// as the kit's default does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"

class KitRelay : public BattlePort,
                 public ShellPort,
                 public ChatPort,
                 public ScenePort,
                 public BattleStagePort {
 public:
  std::function<void(const std::string&, int32_t)> notice;
  std::function<bool()> battle;
  std::function<int32_t()> battleKind, battleNumber;
  std::function<void()> effectFinished, stageLeft;

  void AddNotice(const std::string& text, int32_t colour) override {
    if (notice) notice(text, colour);
  }
  bool BattleRunning() const override { return battle && battle(); }
  int32_t BattleKind() const override { return battleKind ? battleKind() : 0; }
  int32_t BattleNumber() const override { return battleNumber ? battleNumber() : 0; }
  void FinishSceneEffect() override {
    if (effectFinished) effectFinished();
  }
  void LeaveStage() override {
    if (stageLeft) stageLeft();
  }
};

// The topmost relay installed, put back over the fakes installed since (they may answer the
// relayed operations themselves), or a new one over the ports of its operations.
inline KitRelay& InstallKitRelay() {
  if (KitRelay* relay = TopAnswer<KitRelay, ChatPort>()) {
    const void* object = dynamic_cast<const void*>(static_cast<ChatPort*>(relay));
    RaiseAnswer<ChatPort>(object);
    RaiseAnswer<BattlePort>(object);
    RaiseAnswer<BattleStagePort>(object);
    RaiseAnswer<ScenePort>(object);
    RaiseAnswer<ShellPort>(object);
    return *relay;
  }
  return LayerAnswer<ChatPort, BattlePort, BattleStagePort, ScenePort, ShellPort>(
      std::make_unique<KitRelay>());
}

// Installs a relay whose battle state is the fake battle's: whether it runs, and its kind and
// number where the fake has them.
template <class Battle>
KitRelay& RelayBattle(Battle& battle) {
  KitRelay& kit = InstallKitRelay();
  kit.battle = [&battle] { return battle.BattleRunning(); };
  if constexpr (requires { battle.BattleKind(); }) {
    kit.battleKind = [&battle] { return int32_t(battle.BattleKind()); };
  }
  if constexpr (requires { battle.BattleNumber(); }) {
    kit.battleNumber = [&battle] { return battle.BattleNumber(); };
  }
  return kit;
}

// Installs a relay whose notices go to the fake's AddNotice.
template <class Fake>
KitRelay& RelayNotices(Fake& fake) {
  KitRelay& kit = InstallKitRelay();
  kit.notice = [&fake](const std::string& text, int32_t colour) { fake.AddNotice(text, colour); };
  return kit;
}
