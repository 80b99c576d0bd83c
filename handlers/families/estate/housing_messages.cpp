/*
 * Routes message 188 to its handlers. DispatchHousing188 hands the payload and the table of
 * sub-code ranges to RunFamily, and Housing188Rows exposes the same table to other code.
 */
#include "handlers/families/estate/housing_messages.h"

#include "handlers/families/estate/home_stalls.h"
#include "handlers/families/estate/house_deals.h"
#include "handlers/families/estate/house_lists.h"
#include "handlers/families/estate/house_services.h"
#include "handlers/families/estate/logistics_messages.h"
#include "handlers/families/estate/sea_zone_messages.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_tables.h"
#include "handlers/families/life_skill_messages.h"
#include "handlers/families/pill_messages.h"
#include "handlers/families/sect_lantern_messages.h"
#include "world/scene/effects/effect_handlers.h"

namespace {

// [kind:1][strength:1]; a shorter body is dropped.
void WeatherAndLightning(uint8_t, FamilyBody& body) {
  // Taken before Skip, so the view starts at the kind byte; the skip then requires both bytes
  // before HandleLightning sees them.
  const std::string_view fields = body.Rest();
  body.Skip(2);
  HandleLightning(fields);
}

// Each row is a first and last sub-code, both included, and its handler. The ranges rise without
// overlap; 33, 69 and 97 have no row. A new case in a handler is reached only if its sub-code lies
// in that handler's range.
constexpr SubCodeRow kHousingRows[] = {
    {1, 9, RunHouseDeal},          {10, 10, RunHouseList},          {11, 15, RunHouseDeal},
    {16, 16, RunHouseList},        {17, 30, RunHomeStall},          {31, 31, RunHouseList},
    {32, 32, RunHouseDeal},        {34, 34, RunHouseList},          {35, 37, RunHouseDeal},
    {38, 43, RunHouseService},     {44, 44, RunLifeSkillMessage},   {45, 45, RunHouseService},
    {46, 53, RunLogisticsMessage}, {54, 63, RunLifeSkillMessage},   {64, 64, WeatherAndLightning},
    {65, 65, RunLifeSkillMessage}, {66, 68, RunSectLanternMessage}, {70, 81, RunSectLanternMessage},
    {82, 90, RunSeaZoneMessage},   {91, 91, RunPillMessage},        {92, 94, RunLifeSkillMessage},
    {95, 95, RunPillMessage},      {96, 96, RunLifeSkillMessage},   {98, 99, RunPillMessage},
};

}  // namespace

void DispatchHousing188(const std::string& payload) {
  RunFamily(payload, kHousingRows);
}

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const SubCodeRow> Housing188Rows() {
  return kHousingRows;
}
