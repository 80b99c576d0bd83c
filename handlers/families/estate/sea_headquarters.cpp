#include "handlers/families/estate/sea_headquarters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/families/estate/sea_zone_messages.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_dialogs.h"
#include "world/scene/events/rusk_draw.h"
#include "windows/skills/high_level_skill_ops.h"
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
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  if (GroundDrawer && map != kHeadquartersMap)
    GroundDrawer->LoadSeaBlockMap(std::to_string(kHeadquartersMap));
  if (SceneCtrl) SceneCtrl->sceneMode = kLayoutSceneMode;
  if (GroundDrawer) GroundDrawer->LoadSpecialBlockMap();
  Reach<SeaPort>().LoadEditorLayout(FamilyStates().seaFacilityList);
  Reach<SeaPort>().OpenBuildModal();
}

void Layout(FamilyBody& body) {
  switch (body.Byte()) {
    case 1:
      return OpenLayoutEditor();
    case 2:
      return ShowBox(std::to_string(uint16_t(body.Int())) + "正在布置中!");
    case 3:
      return ShowBox("布置总坛失败");
    case 4:
      return ShowBox("布置总坛成功");
  }
}

void Beast(FamilyBody& body) {
  const std::string data(body.Rest());
  if (Reach<SeaPort>().BeastWindowExists()) return Reach<SeaPort>().SetBeastData(data);
  const uint8_t level = body.Byte();
  body.Skip(4);
  const int32_t feed = body.Int();
  FamilyStates().beastLevel = level;
  FamilyStates().beastFeed = feed;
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
      FamilyStates().seaFacilityList.assign(body.Rest());
      return ShowSeaZoneEquipment(FamilyStates().seaFacilityList);
    case 2: {
      const std::string counts(body.Rest());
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
