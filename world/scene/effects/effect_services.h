// The numbered services of the event scripts: NPC services (effect kind 19, 0 .. 237) and the
// further services (kind 27, 0 .. 52, with a variant). Each answers whether the effect
// finishes now; a few leave it running for a window, the server or the cursor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

bool RunNpcService(Twb_SceneCtrl& scene, int32_t service, EffectSource source);
bool RunFurtherService(Twb_SceneCtrl& scene, int32_t service, int32_t variant, EffectSource source);

// The families of NPC services kept apart: window and handler services, and the services of
// items, weapons and arts. Each answers whether the effect finishes now, or nothing for a
// number that is not its own.
std::optional<bool> RunWindowService(Twb_SceneCtrl& scene, int32_t service, EffectSource source);
std::optional<bool> RunItemService(Twb_SceneCtrl& scene, int32_t service, EffectSource source);

// Shared steps of both lists. The cooldown check shows the wait and answers false while the
// marker's byte is set; the online check needs 25 hours on-line.
bool CooldownPassed(uint16_t marker);
bool OnlinePassed(const char* refusal = "上线时数,需大于25小时才能开启此战役");
// The two frames the services' menus share: the small "add005" one at (280, 120), 238 x 210,
// and the tall "cwugon2" one at (280, 140), 295 x 326; the menu takes the title in its colour.
enum class MenuFrame : uint8_t { kSmall, kTall };
ListMenu ServiceMenu(MenuFrame frame, const char* title, uint16_t titleColour);
// An event battle of a campaign on ground B of source K, with a seed below `range`.
void SendCampaignBattle(int32_t ground, uint8_t source, int32_t range = 113465536);
// A literal request of a family without a builder operation, e.g. {49, 0x08}.
void SendLiteral(std::string_view bytes);
