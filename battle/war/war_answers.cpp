#include "battle/war/war_answers.h"

#include <memory>

#include "base/port.h"
#include "battle/tournaments/king_box.h"
#include "battle/tournaments/king_form.h"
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
  // The champion king's sign-up window and prize box.
  void RefreshKingForm(bool create) override { ::RefreshKingForm(create); }
  void FillKingBox(int32_t count) override { ::FillKingBox(count); }
  void CloseKingBox() override { ::CloseKingBox(); }
};

}  // namespace

void InstallWarAnswers() {
  AdoptAnswer<WarPort>(std::make_unique<WarAnswers>());
}
