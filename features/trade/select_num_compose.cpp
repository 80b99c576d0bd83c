// The ticket form's group list: lines added one by one, the package modes' listings (small ones
// at once, large ones through the compose worker) and the totals under the list.
#include <cstdio>
#include <string>

#include "features/trade/b_list_box.h"
#include "features/trade/select_num_form.h"
#include "platform/clock.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"

namespace {

// Packages above this many groups go to the worker (the full wheel stays unlisted).
constexpr uint32_t kAtOnceGroups = 1000;

std::string GroupLine(const LottoGroup& g) {
  char line[32];
  std::snprintf(line, sizeof line, "%02d ,%02d ,%02d ,%02d ,%02d ,%02d", g[0], g[1], g[2], g[3],
                g[4], g[5]);
  return line;
}

}  // namespace

void TB_SelectNumForm::AddLine(const LottoGroup& group) {
  GroupList->AddItem(GroupLine(group));
  RefreshTotals();
}

void TB_SelectNumForm::RefreshTotals() {
  ShowTotals(GroupList->Count);
}

void TB_SelectNumForm::ShowTotals(int64_t count) {
  CountLabel->SetCaption(std::to_string(count));
  AmountLabel->SetCaption(std::to_string(count * kTicketPrice));
}

void TB_SelectNumForm::ShowWorkerButtons(bool running) {
  ComputeButton->SetVisible(!running);
  StopButton->SetVisible(running);
}

void TB_SelectNumForm::ClearGroupList() {
  StopCompose();
  GroupList->Clear();
}

void TB_SelectNumForm::ListPackage(LottoPackage package, uint32_t atOnceBelow, bool worker) {
  const uint32_t count = PackageCount(package);
  StopCompose();
  ShowTotals(count);
  if (count < atOnceBelow) {
    ForEachGroup(package, [this](const LottoGroup& group) {
      AddLine(group);
      return true;
    });
    return;
  }
  if (!worker) return;
  GroupList->SetCapacity(count);
  feed_.Start(std::move(package));
  ShowWorkerButtons(true);
}

void TB_SelectNumForm::ComposeFullWheel(const std::vector<uint8_t>& numbers) {
  if (numbers.size() < 6) return;
  ListPackage(FullWheelPackage(numbers), kAtOnceGroups, false);
}

// A smart package of exactly the threshold is still listed at once.
void TB_SelectNumForm::ComposeSmartWheel(const std::vector<uint8_t>& priority,
                                         const std::vector<uint8_t>& notToUse) {
  ListPackage(SmartPackage(priority, notToUse), kAtOnceGroups + 1, true);
}

void TB_SelectNumForm::ComposeComboWheel(const std::vector<uint8_t>& groupOne, uint8_t k,
                                         const std::vector<uint8_t>& groupTwo) {
  if (k > 6 || groupOne.size() < k || groupTwo.size() < size_t(6 - k)) return;
  ListPackage(ComboPackage(groupOne, k, groupTwo), kAtOnceGroups, true);
}

void TB_SelectNumForm::StopCompose() {
  // The count then shows the lines listed so far.
  if (feed_.Stop()) RefreshTotals();
}

void TB_SelectNumForm::DrainComposed(uint64_t budgetUs) {
  const int64_t before = GroupList->Count;
  const uint64_t deadline = platform::SystemMicroseconds() + budgetUs;
  const ComposeFeed::Drained drained =
      feed_.Drain([deadline] { return platform::SystemMicroseconds() >= deadline; },
                  [this](const LottoGroup& group) { GroupList->AddItem(GroupLine(group)); });
  if (GroupList->Count != before) RefreshTotals();
  if (drained == ComposeFeed::Drained::kEnd) ShowWorkerButtons(false);
}
