#include "app/scene_services_links.h"

#include <algorithm>
#include <memory>
#include <string>

#include "handlers/login_state.h"
#include "ui/wb_menu.h"
#include "windows/note_form.h"
#include "windows/sys_button.h"
#include "world/hunter_manager.h"
#include "world/scene_services_link.h"

namespace {

class ShellServicesLink : public SceneServicesLink {
 public:
  void SetMessageDisplayMode(int32_t mode) override {
    if (NoteForm) NoteForm->DisplayMode = uint8_t(mode);
  }
  // The log keeps each message's first 90 bytes.
  bool LogHoldsLine(const std::string& text) override {
    if (!NoteForm) return false;
    const std::string head = text.substr(0, 90);
    return std::find(NoteForm->History.begin(), NoteForm->History.end(), head) !=
           NoteForm->History.end();
  }
  // The monster whose events ran last, and the online time message 51 reported.
  int32_t HunterTargetValue() override { return HunterManager ? HunterManager->TriggeredHunterNo : 0; }
  int32_t OnlineCounter() override { return LoginState ? int32_t(LoginState->onlineTime) : 0; }
  void HideSystemButtons() override { QueueSystemButtons(false); }
  void ShowSystemButtons() override { QueueSystemButtons(true); }

 private:
  static void QueueSystemButtons(bool show) {
    if (!MenuHandler || !SysButtons) return;
    for (const auto& button : *SysButtons) {
      if (!button) continue;
      if (show) {
        MenuHandler->ShowLater(button.get());
      } else {
        MenuHandler->HideLater(button.get());
      }
    }
  }
};

}  // namespace

void InstallSceneServicesLink() {
  ServicesLink.Adopt(std::make_unique<ShellServicesLink>());
}
