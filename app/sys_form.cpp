/*
 * Builds the system menu and carries out its commands. The constructor turns the kButtons table
 * into widgets whose clicks run a member function and then cancel the pending battle command. The
 * actions keep little state of their own: they go through ports to the game, flip switches in
 * GameSet or open other windows. Leaving the game takes a detour through the confirmation box,
 * whose answer arrives in ConfirmLeaveGame.
 */
#include "app/sys_form.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/account/chg_passwd_form.h"
#include "app/account/special_form.h"
#include "app/control_bar_settings.h"
#include "app/game_set.h"
#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "gfx/simplified_chinese.h"
#include "net/commute.h"
#include "ui/kit_draw.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/channel_forms.h"
#include "windows/items/scene_numbers.h"

namespace {

constexpr uint16_t kJailMap = 1802;
// Converts the shell's online units to seconds: 100 units are 7500 seconds, shown as 2 hours 5
// minutes.
constexpr uint32_t kSecondsPerUnit = 75;

// Holds the picture name for each of the two script settings and the member function a click runs;
// the entry's position in kButtons is the button's tag.
struct MenuButton {
  const char* traditional;
  const char* simplified;
  void (Twb_SysForm::*action)();
};
// By tag: left column for even tags, right for odd, two to a row.
constexpr MenuButton kButtons[10] = {
    {"sys002", "add031s", &Twb_SysForm::ShowOnlineTime},
    {"sys008", "add037s", &Twb_SysForm::OpenChangePassword},
    {"sys004", "add033s", &Twb_SysForm::OpenNewInfo},
    {"sys010", "add039s", &Twb_SysForm::ToggleMusic},
    {"sys006", "add035s", &Twb_SysForm::OpenChannels},
    {"sys007", "add036s", &Twb_SysForm::ToggleSound},
    {"sys003", "add032s", &Twb_SysForm::ClearLog},
    {"sys011", "add040s", &Twb_SysForm::OpenSpecialSettings},
    {"sys005", "add034s", &Twb_SysForm::ToggleLog},
    {"sys009", "add038s", &Twb_SysForm::AskLeaveGame},
};

void SysNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

Twb_SysForm::Twb_SysForm() {
  SetBounds(150, 30, 523, 458);
  Picture = FindKitPicture("sys001");
  const bool simplified = IsSimplifiedChinese(0);
  for (uint32_t tag = 0; tag < Buttons.size(); ++tag) {
    auto* button = new Twb_DoCloseButton(this);
    // Tag 3 falls in row 1 of the right column, at x 282 and y 103 + 57 = 160.
    button->SetBounds(tag % 2 == 0 ? 100 : 282, 103 + 57 * int32_t(tag / 2), 140, 30);
    button->Tag = tag;
    const MenuButton& entry = kButtons[tag];
    button->Picture = FindKitPicture(simplified ? entry.simplified : entry.traditional);
    // The action pointer is copied into the callback. The battle command is cancelled after the
    // action, also when the action returned early.
    button->OnClick = [this, action = entry.action] {
      (this->*action)();
      Reach<BattleStagePort>().CancelBattleCommand();
    };
    Buttons[tag] = button;
  }
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [] { Reach<BattleStagePort>().CancelBattleCommand(); };
}

void Twb_SysForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Twb_SysForm::ShowOnlineTime() {
  // Widening before the multiplication matters: in 32 bits the product would wrap above 57,266,230
  // units.
  const uint64_t seconds = uint64_t(Reach<ShellPort>().OnlineUnits()) * kSecondsPerUnit;
  char text[96];
  std::snprintf(text, sizeof text, "累计上线时间：%llu小时%llu分",
                static_cast<unsigned long long>(seconds / 3600),
                static_cast<unsigned long long>(seconds % 3600 / 60));
  if (MessageForm) MessageForm->ShowMessage(text);
}

void Twb_SysForm::OpenChangePassword() {
  // On the jail map the command is refused with a notice and the password window stays closed.
  if (Reach<MenPort>().OwnMan().map == kJailMap) {
    SysNotice("狱中不能使用任何指令");
    return;
  }
  OpenChgPasswdForm();
}

void Twb_SysForm::OpenNewInfo() {
  Reach<SkillsPort>().OpenNewInfo();
}

void Twb_SysForm::OpenChannels() {
  OpenChannelForm();
}

void Twb_SysForm::OpenSpecialSettings() {
  // Created and registered on first use, then reopened; MenuHandler must exist by then.
  if (!SpecialForm) MenuHandler->AddForm(&SpecialForm.Create());
  SpecialForm->Open();
}

void Twb_SysForm::ClearLog() {
  Reach<ChatPort>().ClearMessageLog();
  SysNotice("荧幕对话清除");
}

void Twb_SysForm::ToggleLog() {
  if (!GameSet) return;
  // The old state is kept because the flag is flipped before the notice and the log window are
  // chosen from it.
  const bool wasOn = GameSet->MessageLogOn != 0;
  GameSet->MessageLogOn = wasOn ? 0 : 1;
  SysNotice(wasOn ? "荧幕对话关闭" : "荧幕对话打开");
  ShowMessageLog(!wasOn);
}

void Twb_SysForm::ToggleMusic() {
  if (!GameSet) return;
  GameSet->SetMusic(GameSet->MusicOn == 0);
  // Reads the setting back after SetMusic, so the notice tells the state that resulted and not the
  // one requested.
  SysNotice(GameSet->MusicOn ? "音乐打开" : "音乐关闭");
}

void Twb_SysForm::ToggleSound() {
  if (!GameSet) return;
  GameSet->SetSound(GameSet->SoundOn == 0);
  // As with the music, the notice follows the setting as it stands after the call.
  SysNotice(GameSet->SoundOn ? "音效打开" : "音效关闭");
}

void Twb_SysForm::AskLeaveGame() {
  if (OKCancelForm) {
    OKCancelForm->Ask(0, "确定要离开游戏？", [](bool ok, int32_t) { ConfirmLeaveGame(ok); });
  }
}

// A refusal changes nothing. UserQuit is set before the connection goes down, so the quit is
// already marked as the player's own by then. The notice is a static call and goes out even
// without a stage controller.
void ConfirmLeaveGame(bool confirmed) {
  if (!confirmed) return;
  if (StageCtrl) StageCtrl->UserQuit = true;
  Twb_StageCtrl::SendQuitNotice();
  // The connection sends what is queued, the quit notice included, before it closes.
  if (Commute) Commute->Disconnect();
  if (MainForm) MainForm->CloseByPlayer();
}
