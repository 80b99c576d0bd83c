#include "app/links/store_links.h"

#include <memory>

#include "app/account/special_form.h"
#include "app/game_set.h"
#include "features/events/event_service_lists.h"
#include "handlers/families/master_seams.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/list_options.h"
#include "windows/items/inlay_form.h"
#include "windows/items/storage_form.h"
#include "windows/items/store_link.h"
#include "windows/items/store_lists.h"
#include "windows/items/strongbox_dialog.h"

namespace {

class ShellStoreLink : public StoreGameLink {
 public:
  bool IsUnstorableItem(uint8_t checkKinds, uint16_t id) const override {
    return GameSet && GameSet->IsStrongBoxItem(checkKinds, id);
  }
  void DisplayModesModal() override {
    if (MenuHandler && SpecialForm) MenuHandler->SetModal(1, SpecialForm.get());
  }
};

// The strongbox's access-code dialog and the storage window the master family opens; the fee the
// server gives goes to the open storage window.
class ShellStrongBoxWindows : public MasterWindowsSeam {
 public:
  void ShowStrongBoxDialog() override { OpenStrongBoxDialog(Tmev_ApplyStrongBox::kApply); }
  void ShowPorter() override { OpenStorageWindow(0); }
  void StorageFeeAnswered(uint16_t item, int32_t fee) override {
    if (StorageWindow) StorageWindow->FeeAnswered(item, fee);
  }
};

// The NPC services' heavenly-weapon list: strengthening opens a fresh inlay window in its hammer
// mode.
class ShellServiceWindows : public EventServiceWindowsLink {
 public:
  void OpenInlayStrengthening() override { OpenInlayWindow(TWex_Inlay::kHammer); }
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
  MasterWindowsLink.Adopt(std::make_unique<ShellStrongBoxWindows>());
  EventServiceWindows.Adopt(std::make_unique<ShellServiceWindows>());
}
