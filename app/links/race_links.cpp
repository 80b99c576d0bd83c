/*
 * Carries the race family's requests to the windows and the command panel. Box items are first
 * turned into the list window's own line type; results and totals are written straight into the
 * window or panel that shows them. InstallRaceLinks hands over two separate objects, one for the
 * windows and one for the quick slots.
 */
#include "app/links/race_links.h"

#include <memory>

#include "features/events/holy_beast.h"
#include "features/society/org_ranking_board.h"
#include "handlers/core/seams/item_seams.h"
#include "handlers/core/support_routines.h"
#include "handlers/families/race/race_family_state.h"
#include "handlers/families/race/race_seams.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/box_store_list.h"
#include "windows/items/inlay_form.h"

namespace {

BoxStoreLine LineOf(const BoxStoredItem& item) {
  // The braces fill BoxStoreLine by position, so this order must follow its fields; both the whole
  // list and a single rewritten line are converted here and so stay alike.
  return {item.id, item.value, item.kind, item.count, item.name};
}

class ShellRaceWindows : public RaceWindowsSeam {
 public:
  void ShowBoxStoreList(uint8_t boxKind, const std::vector<BoxStoredItem>& entries) override {
    std::vector<BoxStoreLine> lines;
    for (const BoxStoredItem& item : entries) lines.push_back(LineOf(item));
    ::ShowBoxStoreList(boxKind, lines);
  }
  void RewriteBoxStoreLine(int32_t entry, const BoxStoredItem& item, int32_t listed) override {
    ::RewriteBoxStoreLine(entry, LineOf(item), listed);
  }
  void SetInlayResult(uint8_t result, uint8_t level) override {
    if (InlayWindow) InlayWindow->ShowResult(result, level);
  }
  void SetHolyFeedingTotal(int32_t total) override {
    if (NewHoly) NewHoly->Beast.feedingTotal = total;
  }
  void ShowOrgRanking(const std::vector<std::string>& lines) override {
    ShowOrgRankingBoard(lines);
  }
  void SetAttackMode(uint8_t mode) override { Panel().attackMode = mode; }
  void SetRemainingDisplay(bool shown, uint8_t kind, uint16_t count) override {
    // The three values belong together and are stored in one go; without the control window they
    // are dropped, not kept for later.
    if (!ControlForm) return;
    ControlForm->RemainingShown = shown;
    ControlForm->RemainingKind = kind;
    ControlForm->RemainingCount = count;
  }
};

class RoleQuickSlotFiller : public QuickSlotFillerSeam {
 public:
  void FillQuickSlots(uint16_t id, int32_t count) override { ::FillQuickSlots(id, count); }
};

}  // namespace

void InstallRaceLinks() {
  RaceWindowsLink.Adopt(std::make_unique<ShellRaceWindows>());
  QuickSlotFillerLink.Adopt(std::make_unique<RoleQuickSlotFiller>());
}
