#include "app/shell_account_link.h"

#include <spawn.h>
#include <sys/wait.h>

#include <memory>

#include "app/account_link.h"
#include "app/chg_passwd_form.h"
#include "app/snapshot_record.h"
#include "app/stage_ctrl.h"
#include "base/file_log.h"
#include "handlers/login_state.h"
#include "net/game_link.h"
#include "world/map_ctrl.h"
#include "world/own_role.h"
#include "world/scene_ctrl.h"

extern char** environ;

namespace {

class ShellAccountLink : public AccountGameLink {
 public:
  // The role record's top-up word carries both the payment channels and the card kinds.
  uint16_t TopUpChannels() const override { return TopUpWord(); }
  uint16_t CardSwitches() const override { return TopUpWord(); }
  int32_t ServerGroup() const override { return wb_Role1 ? wb_Role1->trailer.stageValue : 0; }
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
  SnapshotWorld Snapshot() const override {
    SnapshotWorld world;
    if (SceneCtrl) world.sceneMode = SceneCtrl->sceneMode;
    const OwnManPlace own = Link().OwnMan();
    world.own.id = own.id;
    world.own.map = own.map;
    world.own.x = own.x;
    world.own.y = own.y;
    if (MapCtrl) {
      world.viewLeft = MapCtrl->viewX;
      world.viewTop = MapCtrl->viewY;
    }
    return world;
  }

 private:
  static uint16_t TopUpWord() { return wb_Role1 ? wb_Role1->trailer.topUpSwitch : 0; }
};

}  // namespace

void InstallAccountLink() {
  AccountLink.Adopt(std::make_unique<ShellAccountLink>());
}
