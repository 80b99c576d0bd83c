#include "battle/war/war_answers.h"

#include <memory>

#include "base/port.h"
#include "battle/war/war_hero_queries.h"
#include "ui/ports/war_port.h"

namespace {

class WarAnswers final : public WarPort {
 public:
  void ClearWarKind19Data() override { ClearWarHeroTable(); }
  bool WarHudMember(int32_t id) const override { return IsWarHudMember(id); }
  std::string HeroNameOf(int32_t playerId) const override { return WarHeroNameOf(playerId); }
  std::optional<WarHeroTargeting> HeroTargeting() const override { return WarHeroTargetingNow(); }
  bool HeroItemSlotFree(int32_t manId) const override { return WarHeroItemSlotFree(manId); }
};

}  // namespace

void InstallWarAnswers() {
  AdoptAnswer<WarPort>(std::make_unique<WarAnswers>());
}
