#include "handlers/housing_messages.h"

#include "handlers/family_frame.h"
#include "handlers/house_deals.h"
#include "windows/jewel_box.h"
#include "world/effect_handlers.h"

namespace {

// [kind:1][strength:1]; a shorter body is dropped.
void WeatherAndLightning(uint8_t, FamilyBody& body) {
  const std::string_view fields = body.Rest();
  body.Skip(2);
  HandleLightning(fields);
}

// The treasure box's content opens its window (a malformed body opens nothing).
void TreasureBox(uint8_t, FamilyBody& body) {
  OpenJewelBox(body.Rest());
}

constexpr SubCodeRow kHousingRows[] = {
    {1, 9, RunHouseDeal},   {11, 15, RunHouseDeal}, {32, 32, RunHouseDeal},
    {35, 37, RunHouseDeal}, {64, 64, WeatherAndLightning}, {79, 79, TreasureBox},
};

}  // namespace

void DispatchHousing188(const std::string& payload) {
  RunFamily(payload, kHousingRows);
}
