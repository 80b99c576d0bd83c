#include "app/links/shell_account_link.h"

#include <spawn.h>
#include <sys/wait.h>

#include <memory>

#include "app/account/chg_passwd_form.h"
#include "app/game_set.h"
#include "app/links/account_link.h"
#include "app/snapshot_record.h"
#include "app/stage_ctrl.h"
#include "base/file_log.h"
#include "handlers/core/login_state.h"
#include "net/game_link.h"
#include "windows/chat/channel_forms.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/sys_button.h"
#include "world/role/own_role.h"
#include "world/role/role_sync_info.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

extern char** environ;

namespace {

class ShellAccountLink : public AccountGameLink {
 public:
  void OpenChannels() override { OpenChannelForm(); }
  // The role record's top-up word carries both the payment channels and the card kinds.
  uint16_t TopUpChannels() const override { return TopUpWord(); }
  uint16_t CardSwitches() const override { return TopUpWord(); }
  int32_t ServerGroup() const override { return LoginState ? LoginState->recordValue : 0; }
  bool HasPocketItems() const override { return wb_Role1 && wb_Role1->HasPocketItems(); }
  std::string AccountText() const override {
    return StageCtrl ? StageCtrl->AccountText() : std::string();
  }
  bool HasRememberedPassword() const override {
    return StageCtrl && StageCtrl->Resume.HasPassword();
  }
  void RememberPassword(const std::string& scrambled) override {
    if (StageCtrl) StageCtrl->Resume.password = scrambled;
  }
  void SetResumeOption(bool on) override {
    if (LoginState) LoginState->resumeOption = on;
  }
  void OpenChangePassword() override { OpenChgPasswdForm(); }
  void QuitGame() override {
    if (StageCtrl) StageCtrl->QuitGame();
  }
  uint8_t MusicKind() const override { return SceneCtrl ? uint8_t(SceneCtrl->GetMusicKind()) : 0; }
  // The desktop's browser shows the page; the client does not wait for it.
  void OpenWebPage(const std::string& address) override {
    char opener[] = "xdg-open";
    std::string page = address;
    char* argv[] = {opener, page.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) {
      WriteErrorLog("the web page cannot be handed to the browser: " + address);
      return;
    }
    waitpid(child, nullptr, WNOHANG);
  }
  // The control bar and the message window.
  uint8_t TalkChannel() const override { return ControlForm ? uint8_t(ControlForm->Channel()) : 0; }
  void SetTalkChannel(uint8_t channel, const char* caption) override {
    if (!ControlForm) return;
    const std::string kept = ControlForm->ChannelButton->Caption;
    ControlForm->ChannelButton->ShowChannel(channel);
    ControlForm->ChannelButton->SetCaption(caption ? caption : kept);
  }
  void SetShortcutSlots(const std::array<int16_t, 8>& values) override {
    if (ControlForm) ControlForm->SetCommandPage(GameSet ? GameSet->CurrentPage : 1, values);
  }
  ControlBarStates ControlBar() const override {
    // The system buttons' slide is kept as the bar's blink state.
    const uint8_t blink = SysButtonsSlidUp() ? 1 : 0;
    if (!ControlForm) return {0, 0, blink, 0};
    return {ControlForm->LayoutFlag, ControlForm->ShortcutRowsFlag, blink,
            ControlForm->NoteForm2State};
  }
  void RestoreControlBar(const ControlBarStates& inverted, int32_t sizeStep) override {
    RestoreSysButtonSlide(inverted.blink != 0);
    if (!ControlForm) return;
    ControlForm->LayoutFlag = inverted.sideButton;
    ControlForm->ShortcutRowsFlag = inverted.shortcutBar;
    if (sizeStep != -1) ControlForm->NoteForm2State = uint8_t(sizeStep);
    ControlForm->ToggleSideButton();
    ControlForm->ToggleShortcutBar();
    ControlForm->CycleNoteForm2Size();
  }
  void SetMessageLogShown(bool shown) override {
    if (NoteForm) NoteForm->SetScreenDialogue(shown);
  }

  SnapshotWorld Snapshot() const override {
    SnapshotWorld world;
    if (SceneCtrl) world.sceneMode = SceneCtrl->sceneMode;
    const OwnManPlace own = Link().OwnMan();
    world.own.id = own.id;
    world.own.map = own.map;
    world.own.x = own.x;
    world.own.y = own.y;
    if (MapCtrl) {
      world.viewLeft = MapCtrl->ViewX;
      world.viewTop = MapCtrl->ViewY;
    }
    return world;
  }

 private:
  static uint16_t TopUpWord() { return TopUpFlags; }
};

}  // namespace

void InstallAccountLink() {
  AccountLink.Adopt(std::make_unique<ShellAccountLink>());
}
