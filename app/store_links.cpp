/*
 * Connects the store windows to the shell: InstallStoreLinks hands one adapter to each of two
 * global links, which take ownership, and calls through them reach the settings, the window
 * manager and the list procedures.
 */
#include "app/store_links.h"

#include <memory>

#include "app/game_set.h"
#include "app/special_form.h"
#include "ui/wb_menu.h"
#include "windows/list_options.h"
#include "windows/store_link.h"
#include "windows/store_lists.h"

namespace {

class ShellStoreLink : public StoreGameLink {
 public:
  bool IsUnstorableItem(uint8_t checkKinds, uint16_t id) const override {
    // Without settings no item is reported as unstorable.
    return GameSet && GameSet->IsStrongBoxItem(checkKinds, id);
  }
  void DisplayModesModal() override {
    if (MenuHandler && SpecialForm) MenuHandler->SetModal(1, SpecialForm.get());
  }
};

// The lists' option procedures that are built run here; the others do nothing yet.
class ShellListOptions : public ListOptionLink {
 public:
  void Run(ListOption option, TVorn_Form& list, int32_t line) override {
    RunStoreListOption(option, list, line);
  }
};

}  // namespace

void InstallStoreLinks() {
  StoreWindowLink.Adopt(std::make_unique<ShellStoreLink>());
  ListOptions.Adopt(std::make_unique<ShellListOptions>());
}
