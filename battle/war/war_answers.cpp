#include "battle/war/war_answers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/port.h"
#include "battle/tournaments/hero_role_form.h"
#include "battle/tournaments/hero_roles.h"
#include "battle/tournaments/join_race_form.h"
#include "battle/tournaments/prize_form.h"
#include "battle/war/war_hero_queries.h"
#include "battle/war/war_hud_chat.h"
#include "battle/war/war_hud_form.h"
#include "battle/war/war_hud_input.h"
#include "battle/war/war_hud_state.h"
#include "battle/war/war_shop.h"
#include "ui/ports/war_port.h"

namespace {

class WarAnswers final : public WarPort {
 public:
  bool WarBarTakesTarget(int32_t id) override {
    Twb_WarChatEdit* chat = ShownWarChatEdit();
    if (chat) chat->SetTalkTarget(id);
    return chat != nullptr;
  }
  bool WarBarTakesName(const std::string& name) override {
    Twb_WarChatEdit* chat = ShownWarChatEdit();
    if (chat) chat->SetTalkTargetByName(true, name);
    return chat != nullptr;
  }
  bool WarBarTakesChannel(int32_t channel) override {
    Twb_WarChatEdit* chat = ShownWarChatEdit();
    if (chat) chat->SelectChannel(channel);
    return chat != nullptr;
  }
  bool WarBarTakesFocus() override {
    Twb_WarChatEdit* chat = ShownWarChatEdit();
    if (chat) chat->TakeButtonChannel();
    return chat != nullptr;
  }
  void WarHudKey(uint16_t key) override { WarHudKeyPressed(key); }
  bool WarHudAiming() const override {
    return WarHud && (WarHud->ClickMode == WarHudState::kAttackArmed ||
                      WarHud->ClickMode == WarHudState::kSkillArmed);
  }
  std::optional<WarItemChoice> TakePendingItemChoice() override { return TakePendingWarItem(); }
  void LeaveWarLearnMode() override { LeaveLearnMode(); }
  // NPC service 156 on map 17011: the shop of kind 0.
  void OpenDotaStore() override { OpenWarShop(0); }
  void CloseWarShop() override { ::CloseWarShop(); }
  void ClearWarKind19Data() override { ClearWarHeroTable(); }
  bool WarHudMember(int32_t id) const override { return IsWarHudMember(id); }
  std::string HeroNameOf(int32_t playerId) const override { return WarHeroNameOf(playerId); }
  std::optional<WarHeroTargeting> HeroTargeting() const override { return WarHeroTargetingNow(); }
  bool HeroItemSlotFree(int32_t manId) const override { return WarHeroItemSlotFree(manId); }
  void ShowWarHud() override { ::ShowWarHud(); }
  void FreeWarHud() override { ::FreeWarHud(); }
  bool WarHudExists() const override { return bool(WarHudForm); }
  // Contest prizes, hero choice and sign-up result.
  void ShowPrizes(const std::vector<uint16_t>& prizes, uint8_t place) override {
    ShowContestPrizes(prizes, place);
  }
  bool HeroRoleWindowExists() const override { return bool(SelectNpcRole); }
  void OpenHeroRoleWindow(uint8_t flag) override { ::OpenHeroRoleWindow(flag); }
  std::string HeroRoleName(int32_t row) const override { return ::HeroRoleName(row); }
  std::string HeroSkillName(int32_t row) const override { return ::HeroSkillName(row); }
  std::string MasterSkillName(int32_t row) const override { return ::MasterSkillName(row); }
  void ShowAccount(const std::string& account, const std::string& password) override {
    ShowRaceAccount(account, password);
  }
};

}  // namespace

void InstallWarAnswers() {
  AdoptAnswer<WarPort>(std::make_unique<WarAnswers>());
}
