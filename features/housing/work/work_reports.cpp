// What the server reports of the plots and of a work step's yield.
#include <cstdint>
#include <string>

#include "base/file_log.h"
#include "features/housing/work/map_work.h"
#include "net/request_bytes.h"
#include "net/requests_recreation.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/events/rusk_draw.h"

namespace {

constexpr uint32_t kChildIds = 30000000;  // children's ids lie above
constexpr uint8_t kSownState = 1, kSeedTaken = 17;
constexpr int32_t kSeedBag = 4;
constexpr int32_t kReportGatheredOption = 26;
constexpr uint8_t kObjectWorkReported = 2;
constexpr uint8_t kLifeSkills = 11;

// The per-role option reports a kept material gathered by automatic or object work to the
// server instead of the bag.
bool ReportsGathered(uint16_t item) {
  // The item is kept out of the bag when three things hold together: the option is on, the work is
  // automatic or object work, and KeepsMaterial accepts the item.
  if (Reach<ShellPort>().RoleOption(kReportGatheredOption) == 0) return false;
  const bool automatic = wb_Role1 && wb_Role1->workState != 0;
  const bool objectWork = Cursor && Cursor->SkillWorkMode == kObjectWorkReported;
  return (automatic || objectWork) && Reach<ShellPort>().KeepsMaterial(item);
}

}  // namespace

// Plots are numbered from 1 and index Spots directly, so Spots needs room for index kPlots.
const WorkSpotRec* TRusk_Work::Plot(int32_t plot) const {
  return plot >= 1 && plot <= kPlots ? &Spots[size_t(plot)] : nullptr;
}

// The writable lookup for server reports; unlike Plot, it logs a number out of range under the
// report's name.
WorkSpotRec* TRusk_Work::ReportedPlot(uint8_t plot, const char* report) {
  if (plot >= 1 && plot <= kPlots) return &Spots[plot];
  WriteClientLog(std::string(report) + ": no plot " + std::to_string(plot));
  return nullptr;
}

// The record is updated for whoever sowed; the seed and the current plot change only when the
// worker is the own role.
void TRusk_Work::SetSpotWorker(uint32_t worker, uint8_t plot, uint16_t item) {
  WorkSpotRec* rec = ReportedPlot(plot, "sown plot");
  if (!rec) return;
  rec->Item = item;
  rec->State = kSownState;
  rec->Worker = worker;
  if (!wb_Role1 || worker != uint32_t(wb_Role1->roleId)) return;
  // From here TickOwnPlot grows this plot and TickOtherPlots skips it.
  CurrentSpot = plot;
  if (GroundDrawer) GroundDrawer->workPickMode = false;
  // One slot is marked, the first that holds the seed. RemoveItem is then given the same state
  // value, so the mark has to come before that call.
  for (ItemSlot& slot : wb_Role1->bags[kSeedBag]) {
    if (slot.id != item) continue;
    slot.state = kSeedTaken;
    break;
  }
  wb_Role1->RemoveItem(item, 0, ItemDefaultVariant(item), kSeedTaken);
}

void TRusk_Work::MarkSpotFinished(uint8_t plot) {
  // A Timer of 1 is enough to get a plot at stage 1 past the waiting check in TickOtherPlots, so
  // its growth begins.
  if (WorkSpotRec* rec = ReportedPlot(plot, "grown plot")) rec->Timer = 1;
}

void TRusk_Work::SetSpotBusy(uint8_t plot, uint8_t state) {
  WorkSpotRec* rec = ReportedPlot(plot, "busy plot");
  if (!rec) return;
  rec->State = state;
  rec->Timer = 0;
  // State 0 empties the plot: without an item it is not ticked and a farming tool can't start on
  // it.
  if (state == 0) rec->Item = 0;
}

void TRusk_Work::SetSpotState(uint8_t plot, uint8_t state, uint8_t seconds, uint16_t item) {
  WorkSpotRec* rec = ReportedPlot(plot, "plot state");
  // A child's sown plot is the child's to change.
  if (!rec || (rec->Worker > kChildIds && rec->Item != 0)) return;
  rec->State = state;
  rec->Item = item;
  // Seconds become the milliseconds Timer counts in. Stage 1 with 0 seconds leaves the plot
  // waiting in TickOtherPlots.
  rec->Timer = uint32_t(seconds) * 1000;
}

void TRusk_Work::ApplyWorkResult(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                                 int32_t experience) {
  if (!wb_Role1) return;
  // A count of 0 means no yield, yet the level and experience below are still applied.
  if (count != 0 && ReportsGathered(item)) {
    RequestBytes report('#');
    report.Word(item).Word(0).Byte(ItemDefaultVariant(item)).Word(count);
    if (auto* sender = RecreationSender()) sender->SendCartCommand(report.str());
  } else if (count != 0) {
    wb_Role1->ChangeItemCount(item, count, 0);
  }
  if (lifeSkill >= kLifeSkills) {
    WriteClientLog("work result: no life skill " + std::to_string(lifeSkill));
    return;
  }
  // Each life skill owns two neighbouring codes, the even one for its level and the odd one for
  // its experience: skill 3 uses 196 and 197. The check above keeps skills to 0 to 10, hence codes
  // to 190 to 211.
  wb_Role1->SetCodedValue(190 + 2 * lifeSkill, level);
  wb_Role1->SetCodedValue(191 + 2 * lifeSkill, experience);
}
