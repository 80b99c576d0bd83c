/*
 * Answers the scene-event handlers from the holy beast window, the command panel, the stage
 * controller and the two map windows, doing nothing where the one needed does not exist.
 */
#include "app/links/scene_event_links.h"

#include <array>
#include <memory>

#include "app/stage_ctrl.h"
#include "features/events/holy_beast.h"
#include "handlers/core/seams/scene_event_seams.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"

namespace {

class ShellSceneEvents : public SceneEventSeam {
 public:
  void CloseWorkWindows() override {
    if (NewHoly) NewHoly->Close();
  }
  PanelItemInUse CommandPanelItem() const override {
    const CommandPanelValues& panel = Panel();
    return {panel.lastItem, panel.lastItemValue, panel.lastItemByte};
  }
  void SendManCommand() override { EndHeartCircleCommand(); }
  void RestoreVehicle() override {
    if (StageCtrl) StageCtrl->RestoreVehicle();
  }
  void SetMapMarks(std::string_view records) override {
    if (!WorldMapForm) return;
    WorldMapForm->SetMarks(reinterpret_cast<const uint8_t*>(records.data()), records.size());
    if (!SmallMapForm || !SmallMapForm->Visible) return;
    // The small map gets the marks as the world map has just read them, so SetMarks must run
    // first. Entries with map number 0 are left out and the rest close up: maps 5, 0, 7 give
    // places 5, 7 and a count of 2. MarkCount must not exceed kMaxMarks, the size of this array.
    std::array<MemberPlace, TRusk_MapForm::kMaxMarks> places{};
    int32_t count = 0;
    for (int32_t i = 0; i < WorldMapForm->MarkCount; ++i) {
      const WorldMapMark& mark = WorldMapForm->Marks[size_t(i)];
      if (mark.MapNo != 0) places[size_t(count++)] = {mark.MapNo, mark.X, mark.Y};
    }
    SmallMapForm->SetMembers(places.data(), count);
  }
};

}  // namespace

void InstallSceneEventLinks() {
  SceneEventLink.Adopt(std::make_unique<ShellSceneEvents>());
}
