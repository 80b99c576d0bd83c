// A kit that hands what a test watches to the test's own fake of another link: the notices, the
// battle state, the end of the scene's effect and leaving the stage. A hook left empty answers
// as the kit's default does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/kit_link.h"

class KitRelay : public KitGameLink {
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

// The relay installed in KitLink, installing one when the kit there is not a relay.
inline KitRelay& InstallKitRelay() {
  if (auto* relay = dynamic_cast<KitRelay*>(KitLink.get())) return *relay;
  return KitLink.Adopt(std::make_unique<KitRelay>());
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
