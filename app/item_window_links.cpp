#include "app/item_window_links.h"

#include <memory>
#include <string>

#include "handlers/misc_184_seams.h"
#include "handlers/social_seams.h"
#include "windows/bonus_form.h"
#include "windows/treasure_prompt.h"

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

// The treasure prompt (184/11) and the bonus form's bundles (184/13).
class ShellMisc184Windows : public Misc184WindowsSeam {
 public:
  bool TreasurePromptOpen() const override { return bool(TreasurePrompt); }
  void ShowTreasure(const std::string& body) override { OpenTreasurePrompt(body, 0); }
  bool BonusFormOpen() const override { return bool(BonusForm); }
  void ShowBonusBundles(const std::string& body) override { OpenBonusForm(3, body); }
};

}  // namespace

void InstallItemWindowLinks() {
  WeddingWindowsLink.Adopt(std::make_unique<ShellReferralWindows>());
  Misc184WindowsLink.Adopt(std::make_unique<ShellMisc184Windows>());
}
