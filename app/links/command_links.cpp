/*
 * Serves the command panel: it gathers the game's state into one value for the panel to read, and
 * carries out the panel's orders on windows, the role and the network. The link object holds no
 * data, since reads and writes go straight to the globals and to the shared porter record.
 * InstallCommandLink puts the object in place; until then the panel does not reach this code.
 */
#include "app/links/command_links.h"

#include <memory>

#include "app/account/delete_role_form.h"
#include "app/account/month_card_form.h"
#include "app/account/select_recharge_form.h"
#include "app/game_set.h"
#include "app/settings_files.h"
#include "app/stage_ctrl.h"
#include "base/errors.h"
#include "features/events/holy_beast.h"
#include "gfx/wb_tpu_chin.h"
#include "handlers/families/family_seams.h"
#include "handlers/families/race/race_family_state.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/jpg_anim.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_link.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/inlay_form.h"
#include "windows/items/storage_form.h"
#include "windows/skills/high_level_skill_state.h"
#include "windows/skills/pill_effect_list.h"
#include "world/men/followers/hunter.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/services/high_level_skill.h"

namespace {

// Indexes into GameSet->Options, where a nonzero entry means the switch is on.
constexpr size_t kSafeTradeOption = 8, kPetTradeOption = 15, kMasterOption = 20;

// Returns a reference to the shared record, so the setters below change what World() reports on
// its next call.
PorterState& PorterHolder() {
  return HighLevelSkillValues().porter;
}

// Builds the window on first use and hands it to MenuHandler, then reuses it. Callers must test
// MenuHandler first: without it a missing window is not created, and the last line would
// dereference an empty holder.
template <class Window>
Window& Registered(Global<Window>& window) {
  if (!window && MenuHandler) MenuHandler->AddForm(&window.Create());
  return *window;
}

// The per-role settings, the own role and the windows of the shell are known; the stage
// controller's later flags and the windows of later subsystems answer with the defaults.
class ShellCommandLink : public CommandGameLink {
 public:
  // Takes a fresh snapshot on each call. Fields whose source is absent keep the defaults of
  // PanelWorld, so it can be asked before the settings or the role exist.
  PanelWorld World() const override {
    PanelWorld world;
    if (GameSet) {
      world.safeTradeSwitch = GameSet->Options[kSafeTradeOption] != 0;
      world.petTradeSwitch = GameSet->Options[kPetTradeOption] != 0;
      world.masterSwitch = GameSet->Options[kMasterOption] != 0;
    }
    if (const Twb_Man* own = GetOwnMan()) world.petFollows = own->pet != nullptr;
    if (wb_Role1) world.mercenaryFollows = wb_Role1->selectedMercenary != 0;
    world.porterState = PorterHolder().hire;
    world.servantHired = PorterHolder().servantHired;
    world.ownsStrongBox = HighLevelSkillController && HighLevelSkillController->strongBoxOwned;
    world.priceWindowOpen = bool(HolyFeedPrompt);
    // A city's headquarters counts as upgraded once its holy beast has a series.
    for (size_t i = 0; i < RaceFamily().holyBeasts.size(); ++i) {
      // Entry i sets bit i: series in entries 0 and 2 add 1 and 4, giving 5. One byte has room for
      // indexes 0 to 7 only.
      if (RaceFamily().holyBeasts[i].series != 0) world.hqUpgradeFlags |= uint8_t(1u << i);
    }
    return world;
  }
  void SetServantHired(bool hired) override { PorterHolder().servantHired = hired; }
  void ClearPorter() override { PorterHolder().Clear(); }
  void SetPorterState(uint8_t state) override { PorterHolder().hire = state; }
  CommandPages ShortcutPages() override {
    if (!GameSet) return {};
    // Hands out addresses inside GameSet, not copies, so they must not be used after GameSet is
    // replaced or freed.
    return {&GameSet->Pages, &GameSet->CurrentPage};
  }
  void OpenPanelWindow(PanelWindow window, int32_t arg) override {
    switch (window) {
      case PanelWindow::kLeaveSchool:
      case PanelWindow::kDeleteRole:
        // Leaving the school and deleting the role share this window; arg tells Confirm which
        // purpose is being confirmed.
        if (!DeleteRoleForm && MenuHandler) MenuHandler->AddForm(&DeleteRoleForm.Create());
        if (DeleteRoleForm) DeleteRoleForm->Confirm(arg);
        return;
      case PanelWindow::kMonthCard:
        if (MenuHandler) Registered(MonthCardForm).Open();
        return;
      case PanelWindow::kRechargeChooser:
        if (MenuHandler) Registered(SelectRechargeForm).Open();
        return;
      case PanelWindow::kCastrationAnim:
        TB_JPGAnim::Open(0);
        // The procedure is hung on the end of the animation instead of being called here, and only
        // after Open, when JpgAnim can be tested.
        if (JpgAnim) JpgAnim->OnEnd = [](int32_t) { CastrationProcedure(); };
        return;
      case PanelWindow::kDailyLogin:
        return DailyLogin().ShowForm();
      case PanelWindow::kMall:
        return ItemMall().OpenStore();
      case PanelWindow::kPorterStorage:
        return ChoosePorterStorage(arg);
      case PanelWindow::kInlay:
        return OpenInlayWindow(uint8_t(arg));
      case PanelWindow::kBuyUpPrice:
        return OpenHolyFeedPrompt();
      case PanelWindow::kPillEffects:
        if (SelectionList) ShowPillEffectList(*SelectionList);
        return;
      case PanelWindow::kLightEffects:
        if (SelectionList) ShowLightShadowList(*SelectionList);
        return;
      default:
        // Kinds without a case go to the base class, so a new PanelWindow value still gets the
        // default answer.
        return CommandGameLink::OpenPanelWindow(window, arg);
    }
  }
  void SendNickname(const std::string& text) override {
    if (auto* sender = RoleSender()) sender->SendNickname(text);
  }
  // The renderer reads the script's fonts and the setting is saved; a set that cannot be read
  // (logged) leaves the fonts shown and the setting is saved all the same.
  void ApplyTextScript(uint8_t traditional) override {
    try {
      // Only InOutError is caught; another exception would pass on to the caller.
      SetFontSetting(traditional);
    } catch (const InOutError&) {
      SaveGameSetting();
    }
  }
  void EndGame() override {
    if (StageCtrl) StageCtrl->QuitGame();
  }
  // An inviter in an action set by others cannot take the answer.
  bool InviterBusy(int32_t inviterId) const override {
    const Twb_Man* inviter = ManManager ? ManManager->GetManById(inviterId) : nullptr;
    // An inviter who is not found counts as free.
    return inviter && inviter->Busy();
  }
  void FightMonster(void* monster) override {
    // The pointer arrives without a type, so DrawnAs must yield a hunter before it is clicked; a
    // null result is ignored.
    if (Twb_Hunter* hunter = DrawnAs<Twb_Hunter>(monster, MapObjectKind::kHunter))
      hunter->OnClick();
  }
  void EndHeartCircle() override {
    if (!ManManager) return;
    // ClearAffection takes the index in the manager, not the role id; a negative index means the
    // own role is not there.
    if (const int32_t own = ManManager->GetIndexById(OwnRoleId()); own >= 0) {
      ManManager->ClearAffection(own);
    }
  }
};

}  // namespace

void InstallCommandLink() {
  CommandLink.Adopt(std::make_unique<ShellCommandLink>());
}
