// The exploration list of a prospecting tool, and the worker permit for the own resource zone.
#include <algorithm>
#include <string>

#include "base/port.h"
#include "net/requests_advanced_work.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/skills/advanced_records.h"
#include "windows/skills/book_lists.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/life_skill_tables.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kResourceZoneKind = 21;
constexpr uint16_t kExploreTitleColour = 1397, kExploreLineColour = 31;

void ExploreNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

void HighLevelSkillOps::ShowExploreList(uint8_t lifeSkill, uint8_t grade) {
  const int32_t slot = FindAdvancedRecord(grade, lifeSkill);
  // A missing record counts as nothing visible, so it ends in the same notice as a level that is
  // too low.
  const int32_t visible = slot < 0 ? 0 : VisibleResources(AdvancedRecordAt(slot).word);
  if (visible == 0) return ExploreNotice("此进阶技能等级不足 无法探勘");
  if (!SelectionList) return;
  // The list is shared with other uses, so its look and its OnChoose handler are set anew before
  // it is shown.
  TVorn_Form& list = *SelectionList;
  list.SetBounds(280, 140, 295, 326);
  list.BackPictureName = "cwugon2";
  list.Title = "请选择欲探勘的资源";
  list.TitleColor = kExploreTitleColour;
  list.LargeTitle = true;
  list.TitleTop = 22;
  list.LineColor = kExploreLineColour;
  list.OnChoose = ChooseSurveyResource;
  const auto names = ExploreNames(lifeSkill, grade);
  // The level may allow more entries than there are names: 8 visible with 5 names lists 5.
  // Otherwise the first names in table order are shown.
  const size_t shown = std::min(names.size(), size_t(visible));
  for (size_t k = 0; k < shown; ++k) list.AddLine(names[k]);
  list.ShowForm(2);
  list.SetLineHeight(20);
  list.SetTextTop(58);
}

void OnWorkerTargetChosen() {
  // The kind test must come before the cast below, which is valid only for a man.
  if (!MouseOver || Reach<ScenePort>().SceneObjectKindOf(MouseOver) != SceneObjectKind::kMan)
    return;
  const int32_t target = static_cast<const Twb_Man*>(MouseOver)->Id();
  if (target == OwnRoleId()) return;
  // The zone is read when the target is picked, so rememberedObject must still hold it from before
  // the cursor was armed.
  const uint16_t zone = uint16_t(Panel().rememberedObject);
  const int32_t slot = ItemNpcManager ? ItemNpcManager->FindItemNpc(zone, kResourceZoneKind) : -1;
  if (slot < 0) return;  // no zone of the own to permit into
  const auto& workers = ItemNpcManager->Slot(slot).permittedWorkers;
  // Checked before the free places, so someone already permitted gets this notice even when the
  // list is full.
  if (std::find(workers.begin(), workers.end(), target) != workers.end())
    return ExploreNotice("此人已被授权在此资源区工作");
  // A 0 in permittedWorkers is a free place. The list itself is not changed here; only the request
  // is sent.
  if (std::count(workers.begin(), workers.end(), 0) == 0) return ExploreNotice("授权人数已满");
  if (AdvancedWorkRequests* sender = AdvancedWorkSender())
    sender->SendAuthoriseWorker(zone, target);
}
