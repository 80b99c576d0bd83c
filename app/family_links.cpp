// The command panel is not built yet: its spar state is kept here until it is. The coin
// exchange list and the selection list are the windows' own.
#include "app/family_links.h"

#include <memory>

#include "handlers/family_seams.h"
#include "windows/coin_exchange.h"
#include "windows/vorn_form.h"

namespace {

class ShellCommandPanel : public CommandPanelSeam {
 public:
  void SetSparState(uint8_t state) override { sparState_ = state; }
  uint8_t SparState() const override { return sparState_; }
  void ShowCoinExchangeList() override { ::ShowCoinExchangeList(); }
  void CloseSelectionList() override {
    if (SelectionList) SelectionList->CloseList();
  }

 private:
  uint8_t sparState_ = 0;
};

}  // namespace

void InstallFamilyLinks() {
  CommandPanelLink.Adopt(std::make_unique<ShellCommandPanel>());
}
