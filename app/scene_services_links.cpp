#include "app/scene_services_links.h"

#include <memory>

#include "ui/wb_menu.h"
#include "windows/note_form.h"
#include "windows/sys_button.h"
#include "world/scene_services_link.h"

namespace {

class ShellServicesLink : public SceneServicesLink {
 public:
  void SetMessageDisplayMode(int32_t mode) override {
    if (NoteForm) NoteForm->DisplayMode = uint8_t(mode);
  }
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
