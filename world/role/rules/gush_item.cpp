/*
 * Turns a server payload into flying items and moves them along arcs until they land. Outside
 * battle, Start gives whole records a slot and StartFlight works out the constants of the path.
 * Tick then calls Step, which computes the position afresh from the start time, and hands landed
 * items to the ground manager. The slots below count_ hold an object each, and its active flag
 * alone tells whether the slot is in use, so objects are reused by later records.
 */
#include "world/role/rules/gush_item.h"

#include <cmath>
#include <numbers>

#include "base/errors.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/item_pic_db.h"
#include "gfx/mouse_over.h"
#include "net/byte_helpers.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr uint32_t kStepInterval = 50;  // ms
constexpr size_t kHeaderSize = 5;
constexpr size_t kGushRecordSize = 9;
constexpr int32_t kPictureHalf = 18;

// To the nearest whole number, halves to the even one.
int32_t RoundEven(long double value) {
  return int32_t(std::llrint(value));
}

Twb_NPC* GushNpc() {
  const int32_t index = FindNpcIndex(TWex_GushItemMrg::kGushNpcId, -1);
  return index < 0 ? nullptr : NpcManager->Items[size_t(index)].get();
}

}  // namespace

// Needs x, y, tx and ty set beforehand. It never clears landed, so the caller must do so when it
// reuses an item.
void TWex_GushItem::StartFlight() {
  z = 0;
  startX = x;
  startY = y;
  const int64_t dx = int64_t(tx) - x, dy = int64_t(ty) - y;
  distance = int32_t(std::sqrt(double(dx * dx + dy * dy)));
  active = true;
  // Leaving here keeps distance and half from being zero in the divisions below and in Step; at
  // distance 5, half is 2.
  if (distance < 5) {
    landed = true;
    return;
  }
  speed = 50 + SharedRandom(distance);
  half = RoundEven(distance / 2.0L);
  peak = -50 - SharedRandom(100);
  // Chosen so that the height is 0 at the start and peak at half. Distance 200 and peak -50 give
  // half 100 and arcFactor 200, so z is 10000 / 200 - 50 = 0 at d = 0 and -50 at d = 100.
  arcFactor = double(-int64_t(half) * half) / peak;
  // The two angles carry only direction signs: the cosine of angleX is -1 for a target to the
  // left, the sine of angleY is -1 for one further down.
  angleX = tx < startX ? kPi : 0;
  angleY = ty > startY ? 3 * kPi / 2 : kPi / 2;
  // slope is taken over the absolute x distance, so its sign tells up from down alone, while the
  // cosine of slopeAngle stays positive on either side. A vertical path takes the other branch, as
  // it would divide by zero.
  if (tx != startX) {
    slope = (long double)(startY - ty) / std::abs(tx - startX);
    slopeAngle = std::atan((long double)(startY - ty) / (tx - startX));
  } else {
    slope = 0;
    slopeAngle = kPi / 2;
  }
  lastStepTime = startTime = wb_NowTime;
}

void TWex_GushItem::Step() {
  if (wb_NowTime - lastStepTime < kStepInterval) return;
  lastStepTime = wb_NowTime;
  if (landed) return;
  if (x == tx && y == ty) {
    landed = true;
    return;
  }
  // The offsets come from the whole time flown, not from the last position, so late or skipped
  // steps add up no error. From (100, 100) to (400, 500), d = 250 gives the offsets 150 and -200,
  // which is the point (250, 300).
  const long double t = (wb_NowTime - startTime) / 1000.0L;
  const int64_t d = int64_t(speed * t);
  const long double cosSlope = std::cos(slopeAngle);
  const int32_t offX = RoundEven(cosSlope * (std::cos(angleX) * d));
  // A cosine of a half or less rounds to 0, so on steep paths y advances by the full d. Other
  // paths bend a little: the outer cosine is 1 halfway and about 0.92 at both ends.
  const int32_t offY =
      RoundEven(cosSlope) == 0
          ? RoundEven(std::sin(angleY) * d)
          : RoundEven(std::cos(kPi * (2.0L * d / distance - 1) / 8) * (cosSlope * d * slope));
  x = startX + offX;
  y = startY - offY;
  // A negative product means the item has passed its target on that axis; it then snaps to the
  // exact landing point.
  if (float(std::cos(angleX)) * float(tx - x) < 0 || float(std::sin(angleY)) * float(y - ty) < 0) {
    x = tx;
    y = ty;
    z = 0;
    landed = true;
    return;
  }
  // The height only while in flight: after a long pause the arc lies beyond any integer.
  z = int32_t((long double)(d - half) * (d - half) / arcFactor + peak);
}

void TWex_GushItem::Draw(int32_t viewX, int32_t viewY) {
  if (!active || landed || !DXSurItemDB) return;
  // (x, y) is the centre of the 36 x 36 picture, which rises -z pixels above its shadow.
  const bool battle = BattleRunning();
  const int32_t left = battle ? x + viewX : x - kPictureHalf - viewX;
  const int32_t top = battle ? y + viewY : y - kPictureHalf - viewY;
  DXSurItemDB->DrawItemShadow(left, top, itemId, 1);
  DXSurItemDB->DrawItemPictureTo(battle ? 0 : MouseX, battle ? 0 : MouseY, left, top + z, itemId);
}

void TWex_GushItemMrg::Start(std::string_view payload) {
  if (payload.size() < kHeaderSize) throw RangeError("item shower cut before its origin");
  mode_ = uint8_t(payload[0]);
  const int32_t originX = BytesToWord(payload.substr(1));
  const int32_t originY = BytesToWord(payload.substr(3));
  if (mode_ == 1) {
    if (Twb_NPC* npc = GushNpc()) {
      SetNpcVisible(*npc, 1);
      npc->X = originX;
      npc->Y = originY;
    }
  }
  // By now the mode is stored and the NPC placed; during a battle no item starts.
  if (BattleRunning()) return;

  // The subtraction cannot wrap, as at never passes the payload's end. A payload of 25 bytes
  // starts two items and leaves 2 bytes for the check after the loop.
  for (size_t at = kHeaderSize; payload.size() - at >= kGushRecordSize; at += kGushRecordSize) {
    const std::string_view record = payload.substr(at, kGushRecordSize);
    const uint16_t itemId = BytesToWord(record);
    int32_t slot = FindFreeSlot();
    if (slot < 0) {
      // With 1999 slots in use the remaining records are dropped.
      if (count_ >= kMaxItems) return;
      slot = count_++;
      items_[size_t(slot)] = std::make_unique<TWex_GushItem>(itemId);
    }
    TWex_GushItem& item = *items_[size_t(slot)];
    item.itemId = itemId;
    item.amount = BytesToWord(record.substr(2));
    item.kind = uint8_t(record[4]);
    item.tx = BytesToWord(record.substr(5));
    item.ty = BytesToWord(record.substr(7));
    item.x = originX;
    item.y = originY;
    item.landed = false;
    item.StartFlight();
  }
  // The whole records fly; a cut record after them is refused for the dispatcher to log.
  if ((payload.size() - kHeaderSize) % kGushRecordSize != 0)
    throw RangeError("item shower's last record cut short");
}

int32_t TWex_GushItemMrg::FindFreeSlot() const {
  for (int32_t i = 0; i < count_; ++i)
    if (!items_[size_t(i)]->active) return i;
  return -1;
}

int32_t TWex_GushItemMrg::FindItem(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y,
                                   uint8_t kind) const {
  for (int32_t i = 0; i < count_; ++i) {
    const TWex_GushItem& item = *items_[size_t(i)];
    if (item.active && item.itemId == itemId && item.amount == amount && item.tx == x &&
        item.ty == y && item.kind == kind)
      return i;
  }
  return -1;
}

void TWex_GushItemMrg::RemoveItem(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y,
                                  uint8_t kind) {
  const int32_t index = FindItem(itemId, amount, x, y, kind);
  if (index >= 0) Deactivate(index);
}

// Clears only the flag; the object stays in its slot for FindFreeSlot to offer again.
void TWex_GushItemMrg::Deactivate(int32_t index) {
  if (index < 0 || index >= kSlots) throw RangeError("TWex_GushItemMrg.Deactivate: no slot");
  if (items_[size_t(index)]) items_[size_t(index)]->active = false;
}

// The test takes the item's point on the ground, without its height z, against a view of 800 x 540
// pixels plus the margin.
void TWex_GushItemMrg::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!MapCtrl) return;
  const uint8_t kind = SceneCtrl ? SceneCtrl->sceneMode : 0;
  // Kinds 1, 6 and 8 show a wider margin; every other kind takes the margin of kind 0.
  const bool wide = kind == 1 || kind == 6 || kind == 8;
  const int32_t margin = wide ? 18 : 14;
  const int32_t left = viewX - margin, top = viewY - margin;
  const int32_t right = viewX + 800 + margin, bottom = viewY + 540 + margin;
  for (int32_t i = 0; i < count_; ++i) {
    TWex_GushItem& item = *items_[size_t(i)];
    if (item.active && item.x >= left && item.x < right && item.y >= top && item.y < bottom)
      MapCtrl->AddDrawItem(&item, 0, item.x, item.y);
  }
}

// An item that lands in this pass is not yet counted as inactive, so the shower ends on the next
// call at the earliest. Without any items it is over at once.
bool TWex_GushItemMrg::Tick() {
  int32_t inactive = 0;
  for (int32_t i = 0; i < count_; ++i) {
    TWex_GushItem* item = items_[size_t(i)].get();
    if (!item->active) {
      ++inactive;
      continue;
    }
    item->Step();
    if (!item->landed) continue;
    // A full ground takes no more; the landed item is dropped.
    if (!BattleRunning() && GdItemManager) {
      GdItemManager->AddItem(item->itemId, item->amount, item->kind, uint16_t(item->ty),
                             uint16_t(item->tx));
    }
    Deactivate(i);
  }
  if (inactive != count_) return false;
  if (mode_ == 1)
    if (Twb_NPC* npc = GushNpc()) SetNpcVisible(*npc, 0);
  return true;
}

// Objects and count go together, because the loops up to count_ dereference their slots without a
// null test.
void TWex_GushItemMrg::Clear() {
  for (int32_t i = 0; i < count_; ++i) items_[size_t(i)].reset();
  count_ = 0;
}

void TWex_GushItemMrg::FreeManager() {
  GushItemManager.Free();
}
