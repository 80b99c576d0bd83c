/*
 * Passes the bytes after sub-code 64 to the lightning handler and drops every other sub-code.
 */
#include "handlers/housing_family.h"

#include <string_view>

#include "world/effect_handlers.h"

namespace {

constexpr uint8_t kServerWeather = 64;

}  // namespace

void DispatchHousing188(const std::string& payload) {
  if (payload.empty()) return;
  if (uint8_t(payload[0]) == kServerWeather) HandleLightning(std::string_view(payload).substr(1));
}
