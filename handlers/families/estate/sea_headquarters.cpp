/*
 * Handles the messages of the sea headquarters: the first byte picks the case and a FamilyBody
 * reads the rest. The facility list is kept in FamilyStates, from where the layout editor is
 * filled later. The remaining data goes to a window, a notice or the skill controller, and the
 * beast's level and value are stored as well as shown.
 */
#include "handlers/families/estate/sea_headquarters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/sea/base/feed_st_beast.h"
#include "handlers/families/estate/sea_zone_messages.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_dialogs.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace seahq194 {

constexpr uint16_t kHeadquartersMap = 9857;
constexpr uint8_t kLayoutSceneMode = 12;
constexpr int32_t kLayoutViewX = 6900, kLayoutViewY = 3700;

void ShowBox(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

void OpenLayoutEditor() {
  if (MapCtrl) {
    MapCtrl->ViewX = kLayoutViewX;
    MapCtrl->ViewY = kLayoutViewY;
  }
  // Without a scene the number is 0, which counts as another map, so the headquarters map gets
  // loaded.
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  if (GroundDrawer && map != kHeadquartersMap)
    GroundDrawer->LoadSeaBlockMap(std::to_string(kHeadquartersMap));
  if (SceneCtrl) SceneCtrl->sceneMode = kLayoutSceneMode;
  if (GroundDrawer) GroundDrawer->LoadSpecialBlockMap();
  // The editor is filled from the list that kind 1 last saved, before the build window opens.
  Reach<SeaPort>().LoadEditorLayout(FamilyStates().seaFacilityList);
  Reach<SeaPort>().OpenBuildModal();
}

void Layout(FamilyBody& body) {
  switch (body.Byte()) {
    case 1:
      return OpenLayoutEditor();
    case 2:
      // Only the low 16 bits of the number are shown: 70000 would appear as 4464.
      return ShowBox(std::to_string(uint16_t(body.Int())) + "正在布置中!");
    case 3:
      return ShowBox("布置总坛失败");
    case 4:
      return ShowBox("布置总坛成功");
  }
}

// The stage controller keeps the level and the beast value also while the window is closed; a
// state cut short or of an unknown level is dropped whole.
void Beast(FamilyBody& body) {
  // One copy serves both the check here and the window below, which takes the raw bytes and not
  // the parsed state.
  const std::string data(body.Rest());
  SacredBeastState state;
  if (!ReadSacredBeastState(data, state)) return;
  if (NpcRules) NpcRules->beastLevel = state.level;
  FamilyStates().beastFeed = state.beastValue;
  if (Reach<SeaPort>().BeastWindowExists()) Reach<SeaPort>().SetBeastData(data);
}

void Levels(FamilyBody& body) {
  const std::string_view pairs = body.Rest();
  if (HighLevelSkillController) HighLevelSkillOps(*HighLevelSkillController).SetSeaBonuses(pairs);
}

}  // namespace seahq194

void HandleSeaHeadquarters(const std::string& payload) {
  if (payload.empty()) return;
  FamilyBody body(std::string_view(payload).substr(1));
  switch (uint8_t(payload[0])) {
    case 1:
      // Saved before it is shown, because ShowSeaZoneEquipment does nothing without the ship
      // manager. The ship list of message 186 can then build the facilities from this copy.
      FamilyStates().seaFacilityList.assign(body.Rest());
      return ShowSeaZoneEquipment(FamilyStates().seaFacilityList);
    case 2: {
      const std::string counts(body.Rest());
      // An existing depot window takes the counts; without one they go to the build window.
      if (Reach<SeaPort>().DepotWindowExists()) return Reach<SeaPort>().SetDepotData(counts);
      return Reach<SeaPort>().SetBuildCounts(counts);
    }
    case 3:
      return seahq194::Layout(body);
    case 4:
      return seahq194::Beast(body);
    case 5: {
      const int32_t value = body.Int();
      return Reach<ChatPort>().AddNotice("此次贡献喂养值:" + std::to_string(value), 2);
    }
    case 6:
      return seahq194::Levels(body);
  }
}
