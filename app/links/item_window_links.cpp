#include "app/links/item_window_links.h"

#include <memory>
#include <string>

#include "handlers/core/seams/social_seams.h"
#include "handlers/families/misc_184_seams.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/bonus_form.h"
#include "windows/items/extra_bag.h"
#include "windows/items/repair_box.h"
#include "windows/items/store_lists.h"
#include "windows/items/treasure_prompt.h"
#include "windows/items/use_windows_link.h"

namespace {

// The referral prompts of the wedding messages are held by a hidden bonus form; the rest of
// the wedding windows keep their defaults until they exist.
class ShellReferralWindows : public WeddingWindowsSeam {
 public:
  bool OpenBonusForm(uint8_t mode) override { return mode == 1 && OpenReferralHolder(); }
  void EnterReferrerAccount(bool confirmed, const std::string& text) override {
    if (BonusForm) BonusForm->ReferrerCodeEntered(confirmed, text);
  }
  void EnterReferrerName(bool confirmed, const std::string& text) override {
    if (BonusForm) BonusForm->ReferrerNameEntered(confirmed, text);
  }
};

// The treasure prompt (184/11), the bonus form's bundles (184/13) and the extra bag (184/177),
// whose mode the 百纳袋 list left in the selection list's context (1 store, 2 take, else 0).
class ShellMisc184Windows : public Misc184WindowsSeam {
 public:
  bool TreasurePromptOpen() const override { return bool(TreasurePrompt); }
  void ShowTreasure(const std::string& body) override { OpenTreasurePrompt(body, 0); }
  bool BonusFormOpen() const override { return bool(BonusForm); }
  void ShowBonusBundles(const std::string& body) override { OpenBonusForm(3, body); }
  uint8_t ItemWindowMode() const override {
    const uint32_t context = SelectionList ? SelectionList->Context : 0;
    return context <= TVorn_SuperPiLi::kTake ? uint8_t(context) : 0;
  }
  void OpenExtraBag(uint8_t mode, const std::string& body) override { ::OpenExtraBag(mode, body); }
};

// Item use's repair box, greeting card, owl's errand and player finder are the store windows'.
class ShellUseWindows : public UseWindowsGameLink {
 public:
  bool CardReaderOpen() const override { return bool(GreetingCardWindow); }
  void OpenCardReader() override { OpenGreetingCard(); }
  bool RepairBoxOpen() const override { return bool(RepairBoxWindow); }
  void OpenRepairBox(uint16_t id, uint8_t count) override { ::OpenRepairBox(id, count); }
  void ChooseOwlSearch(int32_t line) override { ::ChooseOwlSearch(line); }
  void FindPersonEntered(bool ok, const std::string& text) override {
    if (ok) ::FindPersonEntered(text, Panel().lastItemByte);
  }
};

}  // namespace

void InstallItemWindowLinks() {
  WeddingWindowsLink.Adopt(std::make_unique<ShellReferralWindows>());
  UseWindowsLink.Adopt(std::make_unique<ShellUseWindows>());
  Misc184WindowsLink.Adopt(std::make_unique<ShellMisc184Windows>());
}
