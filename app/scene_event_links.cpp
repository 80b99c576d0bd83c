#include "app/scene_event_links.h"

#include <array>
#include <memory>

#include "app/stage_ctrl.h"
#include "handlers/scene_event_seams.h"
#include "windows/holy_beast.h"
#include "windows/panel_answers.h"
#include "windows/panel_values.h"
#include "windows/small_map_form.h"
#include "windows/world_map_form.h"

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
