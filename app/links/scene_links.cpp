#include "app/links/scene_links.h"

#include <memory>

#include "app/game_set.h"
#include "app/settings_files.h"
#include "app/stage_ctrl.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/login_handlers.h"
#include "ui/back_music_form.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "world/role/rules/battle_link.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_link.h"

namespace {

class ShellSceneLink : public SceneGameLink {
 public:
  bool SectTitleHidden(int32_t id) const override {
    return StageCtrl && StageCtrl->HasListedId(id);
  }
  void RunPendingAction() override { ::RunPendingAction({}); }
  void SdChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) override {
    if (StageCtrl) StageCtrl->Sd_ChangeScene(map, x, y, facing);
  }
  std::string AccountText() const override {
    return StageCtrl ? StageCtrl->AccountText() : std::string();
  }
  bool CtrlHeld() const override { return ControlForm && ControlForm->CtrlHeld; }
  void ShowMapName(const std::string& name) override {
    if (ControlForm) ControlForm->MapName = name;
  }
  std::string OwnMusic() const override {
    return GameSet && GameSet->OwnMusicOn ? GameSet->OwnMusicName : std::string();
  }
  int32_t SpecialPracticeMs() const override {
    return TestSetting.spWugonOpen ? TestSetting.spWugonProcessTimeMs : -1;
  }
  uint8_t RoleOption(int32_t n) const override {
    if (!GameSet || n < 1 || n > Twb_GameSet::kOptionCount) return 0;
    return GameSet->Options[size_t(n)];
  }
  void RequestWalk(int32_t x, int32_t y) override {
    if (StageCtrl) StageCtrl->RequestWalk(x, y);
  }
  void SetPositionAt(int32_t x, int32_t y, uint8_t facing) override {
    if (StageCtrl) StageCtrl->SetPositionAt(x, y, facing);
  }
  void ShowFriendOnline(int32_t playerId, int32_t state) override {
    if (NoteForm) NoteForm->ShowFriendOnline(playerId, uint8_t(state));
  }
};

class ShellBattleLink : public WorldBattleLink {
 public:
  BattleFighters* Fighters() override { return BattleState.get(); }
  int32_t BattleMap() const override { return BattleState ? BattleState->MapId : 0; }
  void SetRoleValuesChanged() override {
    if (BattleState) BattleState->RoleValuesChanged = 1;
  }
};

}  // namespace

int32_t RunningBattleNumber() {
  return BattleState && BattleScreen ? BattleScreen->BattleId : 0;
}

void InstallSceneLinks() {
  SceneLink.Adopt(std::make_unique<ShellSceneLink>());
  BattleLink.Adopt(std::make_unique<ShellBattleLink>());
  // The music window's default row plays the music of the scene's kind.
  SceneKindReader = [] { return SceneCtrl ? uint8_t(SceneCtrl->GetMusicKind()) : uint8_t(0); };
}
