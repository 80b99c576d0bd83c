// The man's target answers, reach tests, talk bubble, marks, equipment effects and skill shows.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/cache_pic_db.h"
#include "net/requests_work.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// One row covers the item ids first to last, both ends included. The reach is kept squared so that
// InReach can compare without a root: 3600 stands for 60 pixels, 6400 for 80, 22500 for 150, 25600
// for 160 and 32400 for 180.
struct ItemReach {
  uint16_t first, last;
  int32_t squared;  // the squared reach in pixels
};

// InReach takes the first row that holds the item, so a new range must not overlap an earlier one
// with another reach.
constexpr ItemReach kItemReach[] = {
    {16121, 16125, 3600},  {44201, 44205, 3600},  {44211, 44211, 3600},  {44218, 44222, 3600},
    {44226, 44229, 3600},  {44231, 44231, 3600},  {45014, 45014, 3600},  {45026, 45026, 3600},
    {45036, 45036, 3600},  {45040, 45040, 3600},  {45214, 45214, 3600},  {45269, 45269, 3600},
    {45321, 45321, 3600},  {45408, 45408, 3600},  {45428, 45428, 3600},  {55001, 55003, 3600},
    {55028, 55048, 3600},  {59601, 59630, 3600},  {59634, 59663, 3600},  {59667, 59696, 3600},
    {45001, 45001, 22500}, {45018, 45018, 22500}, {45033, 45033, 22500}, {45037, 45037, 22500},
    {45002, 45002, 32400}, {45405, 45405, 32400}, {45425, 45425, 32400}, {45007, 45007, 6400},
    {45010, 45010, 6400},  {45021, 45021, 6400},  {45023, 45023, 6400},  {45034, 45035, 6400},
    {45038, 45039, 6400},  {45401, 45401, 6400},  {45403, 45403, 6400},  {45421, 45421, 6400},
    {45423, 45423, 6400}};

constexpr ItemReach kToolReach[] = {{45003, 45004, 25600}, {45009, 45009, 25600},
                                    {45012, 45013, 25600}, {45019, 45019, 25600},
                                    {45022, 45022, 25600}, {45025, 45025, 25600}};

constexpr ItemReach kReachOf[] = {
    {41003, 41003, 25600}, {41006, 41006, 25600}, {41027, 41027, 25600}, {41262, 41268, 25600},
    {42001, 42003, 25600}, {42115, 42116, 25600}, {45411, 45411, 25600}, {45431, 45431, 25600}};

struct ItemMark {
  uint16_t item;
  int32_t kind;
  uint32_t duration;
};

constexpr ItemMark kItemMarks[] = {{37001, 1, 600000}, {37002, 1, 900000}, {37003, 4, 900000},
                                   {37004, 3, 900000}, {37005, 2, 900000}, {37006, 1, 300000}};

struct ItemShow {
  uint16_t item;
  int32_t dx, dy;
  int32_t showId;
};

constexpr ItemShow kItemShows[] = {{40304, -5, -40, 900001}, {40305, -1, -35, 900004},
                                   {40306, 0, -40, 900005},  {58509, 0, -40, 900011},
                                   {58510, 0, -40, 900012},  {58511, 0, -40, 900013},
                                   {58512, 0, -40, 900014}};

// SetTimedMark gives this duration to each state it accepts; marks from items take theirs from
// kItemMarks.
constexpr uint32_t kServerMarkDuration = 1000000;
constexpr uint32_t kItemShowDuration = 45000;

// Whether the screen point lies within the reach the table gives the item, from the man's
// place in the view.
bool InReach(const Twb_Man& man, std::span<const ItemReach> table, uint16_t item, int32_t sx,
             int32_t sy) {
  const auto row = std::find_if(table.begin(), table.end(), [item](const ItemReach& r) {
    return item >= r.first && item <= r.last;
  });
  // An item without a row has no reach at all, so the answer is no even on the man himself.
  if (row == table.end()) return false;
  const int64_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  // The man's map position less the view gives his place on the screen, the same space as sx and
  // sy. With him at x 500, the view at 100 and the point at 430, dx is -30; with dy 40 the sum is
  // 2500, inside a reach of 3600. The 64-bit type keeps the squares from overflowing.
  const int64_t dx = man.GetX() - viewX - sx, dy = man.GetY() - viewY - sy;
  return dx * dx + dy * dy <= row->squared;
}

// The equipment-effect slot of an effect kind: 1, 3 and 6 have one each.
int EffectSlotOfKind(int32_t kind) {
  switch (kind) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 6:
      return 2;
    default:
      // Callers must test for -1 before they index equipEffects.
      return -1;
  }
}

}  // namespace

// Of a group only the leader can be picked; a man without a group needs only to be free.
bool Twb_Man::IsDuelable() const {
  if (Busy()) return false;
  return !group || groupLeader;
}

int32_t Twb_Man::GetPetTradePartner() const {
  if (IsOwnMan() || StatusKind() != 0 || group || Busy()) return -1;
  return Id() == 0 ? -1 : Id();
}

// A grouped man is answered by his group's id, so a man 5001 in group 700 gives 700. The own man's
// id and his group's id give -1, which keeps him and his companions from being targets.
int32_t Twb_Man::TargetAnswer() const {
  if (Busy()) return -1;
  const int32_t target = group ? groupId : Id();
  const Twb_Man* own = GetOwnMan();
  if (own && (target == own->Id() || target == own->groupId)) return -1;
  return target;
}

// Ids 100 to 300, the own man and men with a status kind other than 0 are ruled out before the
// group is looked at in TargetAnswer.
int32_t Twb_Man::GetAttackTargetId() const {
  if ((Id() >= 100 && Id() <= 300) || IsOwnMan() || StatusKind() != 0) return -1;
  return TargetAnswer();
}

// The counterpart of GetAttackTargetId: it accepts status kind 2 alone, and has no ban on the ids
// 100 to 300.
int32_t Twb_Man::GetStatusTwoTargetId() const {
  if (IsOwnMan() || StatusKind() != 2) return -1;
  return TargetAnswer();
}

int32_t Twb_Man::GetIdUnlessStatusTwo() const {
  return StatusKind() == 2 ? -1 : Id();
}

bool Twb_Man::InItemReach(uint16_t item, int32_t sx, int32_t sy) const {
  return InReach(*this, kItemReach, item, sx, sy);
}

// The three reach tests differ only in their table. Item 45003 is listed in kToolReach alone, so
// InItemReach and InReachOf refuse it at any distance.
bool Twb_Man::InToolReach(uint16_t item, int32_t sx, int32_t sy) const {
  return InReach(*this, kToolReach, item, sx, sy);
}

bool Twb_Man::InReachOf(uint16_t item, int32_t sx, int32_t sy) const {
  return InReach(*this, kReachOf, item, sx, sy);
}

void Twb_Man::ShowFightMark() {
  fightMarkShown = 1;
  fightMarkTime = wb_NowTime;
  // Without the picture cache the mark still counts as shown, with picture -1.
  fightMarkPicture = CachePicDB ? CachePicDB->FindPicture("FGT002") : -1;
}

void Twb_Man::SetTalkBubble(const std::string& text, bool linkCheck) {
  bubbleDx = -83;
  bubbleDy = -118;
  bubbleShown = 1;
  bubbleTime = wb_NowTime;
  bubbleText = Reach<ChatPort>().ItemLinkNames(text, linkCheck);
}

void Twb_Man::SetTimedMark(uint8_t state) {
  // Indexed by state; the entry at 0 is filler because states start at 1. State 3 gives kind 4 and
  // state 4 gives kind 3, so state and kind must not be mixed up.
  static constexpr int32_t kKindOfState[] = {0, 1, 1, 4, 3, 2};
  // The clock restarts before the state is checked: a state outside 1 to 5 keeps the kind and
  // duration of the present mark but counts its time anew.
  timedMarkTime = wb_NowTime;
  if (state < 1 || state > 5) return;
  timedMarkKind = kKindOfState[state];
  timedMarkDuration = kServerMarkDuration;
}

void Twb_Man::SetTimedMarkByItem(uint16_t item) {
  timedMarkTime = wb_NowTime;
  for (const ItemMark& mark : kItemMarks) {
    if (mark.item != item) continue;
    timedMarkKind = mark.kind;
    timedMarkDuration = mark.duration;
  }
}

void Twb_Man::ExpireTimedMark() {
  const uint32_t now = wb_NowTime;
  // The unsigned subtraction stays right when the clock wraps past zero. A mark exactly as old as
  // its duration still stands, and marks of other men are not ended here.
  if (timedMarkKind == 0 || now - timedMarkTime <= timedMarkDuration || !IsOwnMan()) return;
  // While the own role has the item, the mark runs for another full duration instead of ending,
  // and no request is sent.
  if (wb_Role1 && wb_Role1->HasFreeItem40333()) {
    timedMarkTime = now;
    return;
  }
  timedMarkKind = 0;
  if (WorkRequests* sender = WorkSender()) sender->SendStudyRequest(1);
}

void Twb_Man::SetManEquipEffect(int32_t kind, uint16_t item, uint16_t value, uint8_t level) {
  const int slot = EffectSlotOfKind(kind);
  if (slot < 0) return;
  // Only the own man's equipment acts on the own battle and stage state.
  if (IsOwnMan()) Reach<ShellPort>().EquipmentChanged(item, value, level, false);
  // The slot holds one effect, so a new one of the same kind replaces the old without a call to
  // ClearManEquipEffect.
  equipEffects[slot] = {item, value, level};
}

uint16_t Twb_Man::WornItemAt(int32_t place) const {
  const int slot = EffectSlotOfKind(place);
  return slot < 0 ? uint16_t(0) : equipEffects[size_t(slot)].item;
}

void Twb_Man::ClearManEquipEffect(int32_t kind) {
  const int slot = EffectSlotOfKind(kind);
  if (slot < 0) return;
  const ManEquipEffect& worn = equipEffects[slot];
  // The worn values must be reported before the slot is reset, since `worn` refers to the slot
  // itself. The last argument is true for taking off and false for putting on.
  if (IsOwnMan()) Reach<ShellPort>().EquipmentChanged(worn.item, worn.value, worn.level, true);
  equipEffects[slot] = {};
}

void Twb_Man::ClearAllManEquipEffects() {
  equipEffects[0] = equipEffects[1] = {};
}

// The active flag is left as it was; whoever starts a show sets it afterwards, as StartItemShow
// does.
void Twb_Man::SetSkillShow(int32_t dx, int32_t dy, uint32_t duration, uint32_t startTime,
                           uint8_t kind, int32_t showId) {
  skillShow.dx = dx;
  skillShow.dy = dy;
  skillShow.duration = duration;
  skillShow.startTime = startTime;
  skillShow.kind = kind;
  skillShow.showId = showId;
}

// Item 40304 starts show 900001 at offset (-5, -40). An item without a row leaves a running show
// untouched.
void Twb_Man::StartItemShow(uint16_t item) {
  for (const ItemShow& show : kItemShows) {
    if (show.item != item) continue;
    SetSkillShow(show.dx, show.dy, kItemShowDuration, wb_NowTime, 0, show.showId);
    skillShow.active = 1;
  }
}
