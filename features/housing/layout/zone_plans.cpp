// The layout window's saved plans on the fortress zones 9606-9613: storing the arrangement under
// one of the zone's five plans, and putting a stored plan in its place when the organisation has
// the materials for it. Both go through the shared choice window and end the arrangement.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/layout/zone_work_form.h"
#include "features/trade/b_choose_form.h"
#include "ui/paged_list_boxes.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"
#include "world/men/man_manager.h"

namespace {

constexpr int32_t kFirstPlanMap = 9606;
constexpr uint8_t kPlanNamedMode = 1, kPlanHintMode = 2;
constexpr size_t kPlanKindNameWidth = 12;  // GBK bytes
constexpr size_t kPlanHallKindsShown = 34;
constexpr uint16_t kPlanBanner = 42, kPlanBannerColumn = 90;
constexpr uint16_t kFirstFortressFixture = 105, kLastFortressFixture = 154;
constexpr uint16_t kLastPlanModel = 162;
constexpr int32_t kPlanGridCells = 300;
constexpr int32_t kPlanNameLabelCentre = 127;

// Shown in the choice window's title, by map 9606-9613.
constexpr std::array<const char*, 8> kFortressNames{"破军", "贪狼", "天魁",   "艮山",
                                                    "巽风", "光明顶", "大燕城", "五毒城"};

// The lists in the order of the balance counters.
struct PlanCounters {
  ZoneList list;
  int32_t first;
};
constexpr std::array<PlanCounters, 3> kPlanCounters{
    {{ZoneList::kDefence, 0}, {ZoneList::kHall, 11}, {ZoneList::kFortress, 53}}};

int32_t FirstCounterOf(ZoneList list) {
  for (const PlanCounters& c : kPlanCounters) {
    if (c.list == list) return c.first;
  }
  return 0;
}

// The plans' map block of the own map: 0 for 9606 on.
int32_t PlanBlock() {
  return int32_t(OwnManMap()) - kFirstPlanMap;
}

std::string FortressName() {
  const int32_t block = PlanBlock();
  return block >= 0 && block < int32_t(kFortressNames.size()) ? kFortressNames[size_t(block)] : "";
}

TRusk_KBuildingNPC* PlanBuildings() {
  return ZoneLayout ? ZoneLayout->building.get() : nullptr;
}

// A plan flow begins: no plan picked yet and no tool at work while the choice window asks.
// Its continuations find the layout window, which may be gone by then.
void StartPlanFlow(TRusk_ZoneWorkForm& form, uint8_t tool, const std::string& title,
                   uint8_t mode) {
  if (ChooseForm) return;
  form.tool = tool;
  form.chosenPlan = -1;
  if (ZoneLayout) ZoneLayout->editing = 0;
  TB_ChooseForm::Open();
  ChooseForm->Ask(title + FortressName(), [](bool confirmed, int32_t plan) {
    if (ZoneWorkForm) ZoneWorkForm->PlanChosen(confirmed, plan);
  });
  ChooseForm->SetMode(mode, [](int32_t plan) {
    if (ZoneWorkForm) ZoneWorkForm->PlanSelected(plan);
  });
}

// A stored object the layout can take: a model of the tables on a cell of the grid.
bool PlanObjectFits(const ZonePlanObject& object) {
  return object.model <= kLastPlanModel && object.x < kPlanGridCells && object.y < kPlanGridCells;
}

}  // namespace

void TRusk_ZoneWorkForm::ReadPlanFile() {
  planFile.Read();
}

void TRusk_ZoneWorkForm::SavePlanClick() {
  StartPlanFlow(*this, kStorePlan, "储存总坛布置:", kPlanNamedMode);
}

void TRusk_ZoneWorkForm::LoadPlanClick() {
  StartPlanFlow(*this, kLoadPlan, "读取总坛布置:", kPlanHintMode);
}

void TRusk_ZoneWorkForm::PlanSelected(int32_t plan) {
  const int32_t block = PlanBlock();
  if (!ZonePlansFile::ValidPlan(block, plan)) return;
  // The name as stored: it was typed in this client's characters.
  const std::string name = planFile.Name(block, plan);
  if (tool == kStorePlan && ChooseForm) ChooseForm->NameEditor->SetText(name);
  if (tool == kLoadPlan) {
    if (ChooseForm) {
      ChooseForm->HintLabel->SetCaption(name);
      ChooseForm->HintLabel->SetLeft(kPlanNameLabelCentre - 4 * int32_t(name.size()));
    }
    // What stands now comes back; what the plan holds is taken.
    balance.fill(0);
    if (ZoneLayout) {
      for (const PlanCounters& c : kPlanCounters) {
        const std::vector<ZoneKindRd>& entries = ZoneLayout->Catalogue(c.list);
        for (size_t i = 0; i < entries.size() && c.first + i < balance.size(); ++i)
          balance[size_t(c.first) + i] = entries[i].available;
      }
    }
    if (const TRusk_KBuildingNPC* buildings = PlanBuildings()) {
      for (const ZoneObjRd& record : buildings->editing) CountPlanObject(record.model, 1);
    }
    for (int32_t i = 0; i < ZonePlansFile::kObjects; ++i)
      CountPlanObject(planFile.Object(block, plan, i).model, -1);
    FillBalanceList();
  }
  chosenPlan = plan;
}

void TRusk_ZoneWorkForm::PlanChosen(bool confirmed, int32_t plan) {
  if (plan != -1) chosenPlan = plan;
  if (confirmed) {
    SavePlan();
  } else if (tool == kLoadPlan) {
    RefreshKindList();
  }
}

void TRusk_ZoneWorkForm::SavePlan() {
  TRusk_KBuildingNPC* buildings = PlanBuildings();
  const int32_t block = PlanBlock();
  // No plan picked: nothing is stored or loaded and the arrangement goes on.
  if (!buildings || !ZonePlansFile::ValidPlan(block, chosenPlan)) return;
  if (tool == kStorePlan) {
    planFile.ClearObjects(block, chosenPlan);
    int32_t stored = 0;
    for (int32_t j = 0; j < TRusk_KBuildingNPC::kRecords; ++j) {
      if (!IsPlanObject(j)) continue;
      const ZoneObjRd& record = buildings->editing[size_t(j)];
      planFile.SetObject(block, chosenPlan, stored++, {record.model, record.x, record.y});
    }
    planFile.SetName(block, chosenPlan, ChooseForm ? ChooseForm->NameEditor->RawText : "");
    planFile.Write();
    return FinishClick();
  }
  if (tool != kLoadPlan) return;
  if (std::any_of(balance.begin(), balance.end(), [](int32_t left) { return left < 0; })) {
    RefreshKindList();
    Reach<ChatPort>().AddNotice("原料不够", 0);
    return;
  }
  buildings->editing.fill(ZoneObjRd{});
  for (int32_t j = 0; j < ZonePlansFile::kObjects; ++j) {
    const ZonePlanObject object = planFile.Object(block, chosenPlan, j);
    if (object.model == 0) continue;
    if (!PlanObjectFits(object)) {
      WriteErrorLog("plan " + std::to_string(chosenPlan) + " of map block " +
                    std::to_string(block) + ": object " + std::to_string(j) + " (model " +
                    std::to_string(object.model) + ") lies outside the layout, left out");
      continue;
    }
    ZoneObjRd& record = buildings->editing[size_t(j)];
    record.model = object.model;
    record.x = object.x;
    record.y = object.y;
  }
  FinishClick();
}

bool TRusk_ZoneWorkForm::IsPlanObject(int32_t record) const {
  const TRusk_KBuildingNPC* buildings = PlanBuildings();
  if (!buildings || record < 0 || record >= TRusk_KBuildingNPC::kRecords) return false;
  const ZoneObjRd& object = buildings->editing[size_t(record)];
  const uint16_t model = object.model;
  if (model == 0 || TRusk_KBuildingNPC::IsBeast(model)) return false;
  if (model == kPlanBanner && object.x == kPlanBannerColumn) return false;
  const bool fixture =
      model == kPlanBanner || (model >= kFirstFortressFixture && model <= kLastFortressFixture);
  return !(fixture && OnFortressZone());
}

void TRusk_ZoneWorkForm::CountPlanObject(uint16_t model, int32_t amount) {
  // Model 0 is no object, though the hall list's unused entries carry it as their base.
  if (model == 0 || !ZoneLayout) return;
  for (const PlanCounters& c : kPlanCounters) {
    const std::vector<ZoneKindRd>& entries = ZoneLayout->Catalogue(c.list);
    for (size_t i = 0; i < entries.size() && c.first + i < balance.size(); ++i) {
      if (entries[i].baseModel == model) balance[size_t(c.first) + i] += amount;
    }
  }
}

void TRusk_ZoneWorkForm::FillBalanceList() {
  list->Clear();
  ZoneList which = ZoneList::kDefence;
  if (!ZoneLayout || !TRusk_KDraw::ListOfCurrentMap(which)) return;
  size_t shown = ZoneLayout->Catalogue(which).size();
  if (which == ZoneList::kHall) shown = std::min(shown, kPlanHallKindsShown);
  const size_t first = size_t(FirstCounterOf(which));
  for (size_t i = 0; i < shown && first + i < balance.size(); ++i) {
    std::string line = TRusk_KDraw::KindName(which, int32_t(i));
    if (line.size() < kPlanKindNameWidth) line.append(kPlanKindNameWidth - line.size(), ' ');
    list->AddItem(line + std::to_string(balance[first + i]));
  }
}
