/*
 * Draws the health chart of the character sheet: background, portrait, body picture and a small
 * animated marker on it. ChartRow reduces the role's conditions to one of the four rows of
 * kCharts, which picks both the body picture and the marker, and SheetPortrait works out the
 * portrait's place among the preset pictures. The constructor looks the chart pictures up once,
 * and Paint moves the marker on by a step while there is a role.
 */
#include "windows/skills/sheet_chart.h"

#include "gfx/cache_pic_db.h"
#include "ui/kit_draw.h"
#include "windows/items/use/item_use_steps.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr std::array<HealthChart, 4> kCharts = {{
    {"inf002", "inf005"},  // injured
    {"inf001", "inf004"},  // poisoned
    {"inf008", "inf009"},  // castrated
    {"inf003", "inf006"},  // well
}};
constexpr int32_t kChartX = 86, kChartY = 239, kPortraitX = 103, kPortraitY = 130;
constexpr int32_t kMarkerSize = 12;
constexpr int kMerchantGroup = 4, kFigureGroup = 1;

size_t ChartRow(const Twb_Role& role) {
  const auto& c = role.conditions;
  const int32_t injured = c[2] + c[3] + c[4] + c[6] + c[7] + c[8];
  int32_t poisoned = c[5];
  for (size_t n = 11; n <= 27; ++n) poisoned += c[n];
  // Poison outweighs injury: with both present row 1 is chosen, and castration shows only when
  // neither is.
  if (injured != 0 && poisoned == 0) return 0;
  if (poisoned != 0) return 1;
  return role.castrated == 1 ? 2 : 3;
}

}  // namespace

std::optional<PresetPortrait> SheetPortrait(uint8_t sex, uint8_t manKind, uint8_t figure) {
  if (sex != 1 && sex != 2) return std::nullopt;
  // A figure above 127 is brought down by 127, so 130 becomes 3.
  PresetPortrait portrait{sex - 1, kFigureGroup, figure > 127 ? figure - 127 : figure};
  if (IsMerchantKind(manKind)) {
    portrait.group = kMerchantGroup;
    // Merchant kinds 127 apart share a portrait: 11 and 138 both give 2, 13 and 140 both give 11.
    portrait.number = manKind == 11 || manKind == 138   ? 2
                      : manKind == 12 || manKind == 139 ? 4
                      : manKind <= 18                   ? manKind - 2
                                                        : manKind - 129;
  }
  if (portrait.number < 1 || portrait.number > 16) return std::nullopt;
  return portrait;
}

HealthChart HealthChartOf(const Twb_Role& role) {
  return kCharts[ChartRow(role)];
}

SheetChart::SheetChart() {
  background_ = FindKitPicture("inf007");
  for (size_t i = 0; i < kCharts.size(); ++i) {
    pictures_[i] = FindKitPicture(kCharts[i].chart);
    // Charts fill places 0 to 3 and markers 4 to 7, so row 1 uses pictures 1 and 5.
    pictures_[i + kCharts.size()] = FindKitPicture(kCharts[i].marker);
  }
  marker_.Start();
}

void SheetChart::Paint(int32_t left, int32_t top) {
  DrawKitPicture(background_, left, top, true);
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  const Twb_Man* own = GetOwnMan();
  const std::optional<PresetPortrait> portrait =
      SheetPortrait(role.sex, own ? own->GetRoleKind() : 0, role.roleKind);
  if (portrait && CachePicDB) {
    DrawKitPicture(CachePicDB->GetPresetPicture(portrait->set, portrait->group, portrait->number),
                   left + kPortraitX, top + kPortraitY, true);
  }
  marker_.Step();
  const size_t row = ChartRow(role);
  DrawKitPicture(pictures_[row], left + kChartX, top + kChartY, true);
  // Frames lie side by side, 12 wide: frame 2 is cut from 24 to 36. Half a marker is taken off
  // below so that the marker's position is its centre.
  const int32_t cut = marker_.Frame() * kMarkerSize;
  DrawKitPictureRect(pictures_[row + kCharts.size()],
                     left + kChartX + marker_.X() - kMarkerSize / 2,
                     top + kChartY + marker_.Y() - kMarkerSize / 2,
                     Rect{cut, 0, cut + kMarkerSize, kMarkerSize}, true);
}

bool SheetChart::Covers(int32_t x, int32_t y) const {
  return KitHitTest(background_, x, y);
}
