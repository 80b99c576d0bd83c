#include "app/links/misc_form_links.h"

#include <memory>

#include "handlers/core/seams/misc_form_seams.h"
#include "windows/chat/lists/panel_answers.h"
#include "world/men/man_manager.h"

namespace {

// The practice invitation's answer and the love target pick are the command panel's.
class ShellPanelRecords : public PanelRecordsSeam {
 public:
  void AnswerPracticeInvite(bool confirmed, int32_t inviterId) override {
    AnswerJointTraining(confirmed, inviterId);
  }
  void LoveTargetPicked(int32_t, uint32_t) override { PickLoveMessageTarget(); }
};

// The heart over a man, the pairing and the parting are the man manager's affection act.
class ShellLovers : public LoversSeam {
 public:
  void ShowHeart(int32_t man) override {
    if (!ManManager) return;
    const int32_t index = ManManager->GetIndexById(man);
    if (index >= 0) ManManager->StartAffection(index);
  }
  void JoinLovers(int32_t a, int32_t b) override {
    if (ManManager) ManManager->PairAffection(a, b);
  }
  void PartLovers(int32_t a, int32_t b) override {
    if (ManManager) ManManager->EndAffection(a, b);
  }
};

}  // namespace

void InstallMiscFormLinks() {
  PanelRecordsLink.Adopt(std::make_unique<ShellPanelRecords>());
  LoversLink.Adopt(std::make_unique<ShellLovers>());
}
