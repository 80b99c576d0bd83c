/*
 * Collects the frame's map objects sorted by y, then x, and draws them in that order, so those
 * further down cover those behind. DrawScene empties the list, so objects must be added again for
 * each frame.
 */
#include "world/map_ctrl.h"

#include <algorithm>
#include <utility>

#include "world/cash_gift.h"
#include "world/gush_item.h"

void Twb_MapCtrl::AddDrawItem(MapDrawable* object, int32_t kind, int32_t x, int32_t y) {
  if (drawList_.size() >= kMaxDrawItems) return;
  // At an equal place the later object goes behind the earlier one in the list and is drawn over
  // it.
  const auto after =
      std::upper_bound(drawList_.begin(), drawList_.end(), std::pair(y, x),
                       [](const std::pair<int32_t, int32_t>& key, const MapDrawEntry& e) {
                         return key < std::pair(e.y, e.x);
                       });
  drawList_.insert(after, MapDrawEntry{object, kind, x, y});
}

void Twb_MapCtrl::DrawScene(int32_t viewX, int32_t viewY) {
  if (GushItemManager) GushItemManager->AddToDrawList(viewX, viewY);
  for (const MapDrawEntry& entry : drawList_) entry.object->Draw(viewX, viewY);
  drawList_.clear();
  // Runs after the list is emptied, so no entry still points at anything FreeManager frees.
  if (GushItemManager && GushItemManager->Tick()) TWex_GushItemMrg::FreeManager();
  DrawCashGiftShow(viewX, viewY);
}
