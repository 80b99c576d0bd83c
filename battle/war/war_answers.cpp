/*
 * Answers the war port's calls by passing them on to the war HUD, the war shop and the tournament
 * windows, so that callers need to know only the port. InstallWarAnswers hands one answering
 * object to the port layer, and from then on calls made through the port arrive here. The object
 * keeps no state of its own: it looks up the HUD, its chat bar or a window at the time of each
 * call, so these may come and go while it stays installed. Most answers are a single call; the few
 * others change an argument's type or order, or report whether there was something to act on.
 */
#include "battle/war/war_answers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/port.h"
#include "battle/tournaments/famous_fight_form.h"
#include "battle/tournaments/contest_history_forms.h"
#include "battle/tournaments/contest_windows.h"
#include "battle/tournaments/faction_race_form.h"
#include "battle/tournaments/npc_race_form.h"
#include "battle/tournaments/wugon_race_form.h"
#include "battle/tournaments/wcg_windows.h"
#include "battle/tournaments/championship_menu.h"
#include "battle/tournaments/championship_menu_openers.h"
#include "battle/tournaments/eminent_fight_select.h"
#include "battle/tournaments/famous_buy_item.h"
#include "battle/tournaments/famous_sel_npc.h"
#include "battle/tournaments/king_box.h"
#include "battle/tournaments/king_form.h"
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

// Several methods bear the name of the free function they call, as CloseWarShop does. There the
// leading :: is needed: without it the name would find the method itself, which would call itself
// without end.
class WarAnswers final : public WarPort {
 public:
  // The four chat bar calls share one pattern: they act on the bar if it is shown, and return
  // whether it was. False tells the caller that nothing took the request, so it can be handled
  // elsewhere.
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
    // WarHud is tested first because the HUD state may not exist, in which case nobody is aiming.
    // Only an armed attack or an armed skill counts; every other click mode answers false.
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
  // Asks for the HUD's window, WarHudForm, and not for its state, WarHud, which WarHudAiming
  // tests. The two are separate globals, so one answer does not stand for the other.
  bool WarHudExists() const override { return bool(WarHudForm); }
  // ---- Famous-family battles ----
  int32_t FamousFightCamp(std::array<Twb_GrBasic*, 3>& buttons) const override {
    // The array is passed on by reference, so buttons that the called function puts into it reach
    // the caller along with the returned camp.
    return FamousFightChosenCamp(buttons);
  }

  // The contest schedule and history windows (battle/tournaments).
  void ShowWugonRace(uint8_t part, const std::string& body) override {
    ShowWugonRaceAnswer(part, body);
  }
  void ShowWugonHistory(uint16_t held, uint16_t asked, const std::string& body) override {
    ShowWugonHistoryAnswer(held, asked, body);
  }
  uint16_t FactionRaceContest() const override { return FactionRaceSchool(); }
  void ShowFactionRace(uint8_t part, const std::string& body) override {
    ShowFactionRaceAnswer(part, body);
  }
  void ShowFactionHistory(uint16_t contest, uint16_t held, const std::string& body,
                          uint16_t asked) override {
    // The order differs from the port's: there the body comes before asked, here asked comes
    // before the body. Held and asked are both 16-bit numbers, so swapping them would compile
    // without an error.
    ShowFactionHistoryAnswer(contest, held, asked, body);
  }
  void ShowNpcRace(uint8_t sub, const std::string& body) override { ShowNpcRaceAnswer(sub, body); }
  void SetNpcRaceLines(const std::vector<std::string>& lines) override {
    SetNpcRaceFormLines(lines);
  }
  // The school is cut to 16 bits, so it has to lie in 0 to 65535; 65537, for example, would arrive
  // as 1.
  void OpenFactionRaceForm(int32_t school) override { ::OpenFactionRaceForm(uint16_t(school)); }
  void OpenNpcRace() override { OpenNpcRaceForm(); }
  void HideContestWindowsForBattle() override { ::HideContestWindowsForBattle(); }
  // ---- Cross-server battles ----
  void ChampionNpcClick(int32_t npc) override { WcgChampionNpcClick(npc); }
  void CloseMatchWindows() override { CloseWcgWindows(); }

  // The championship menu (Ttal_Pop_5).
  void ShowChampionship(int32_t lines, int32_t kind) override { ::ShowChampionship(lines, kind); }
  void ShowChampionPage(int32_t lines, int32_t kind) override { ::ShowChampionPage(lines, kind); }
  void CloseChampionshipMenu() override { ::CloseChampionshipMenu(); }
  // The famous-family battle's war-loot shop and hireling chooser, the duel-role chooser.
  void OpenFamousItemShop() override { OpenFamousBuyItem(); }
  void OpenFamousNpcChoice() override { OpenFamousSelNpc(); }
  void OpenEminentFightChoice(int32_t side, int32_t mode) override {
    OpenEminentFightSelect(side, mode);
  }
  // The champion king's sign-up window and prize box.
  void RefreshKingForm(bool create) override { ::RefreshKingForm(create); }
  void FillKingBox(int32_t count) override { ::FillKingBox(count); }
  void CloseKingBox() override { ::CloseKingBox(); }
  // Contest prizes, hero choice and sign-up result.
  void ShowPrizes(const std::vector<uint16_t>& prizes, uint8_t place) override {
    ShowContestPrizes(prizes, place);
  }
  // Tells whether the window object exists at the moment; it creates nothing, which is left to
  // OpenHeroRoleWindow.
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

// Ownership of the object passes to the port layer. This has to run before a call through the war
// port can reach the functions above, as the shop's port test does first.
void InstallWarAnswers() {
  AdoptAnswer<WarPort>(std::make_unique<WarAnswers>());
}
