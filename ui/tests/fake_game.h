// A game above the kit for the routing, cursor and dialog tests: its state is set by the test,
// and every operation the kit asks of it is written into `calls`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit_records.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"

// A scene object under the mouse, as the scene's drawing would claim it.
struct FakeObject {
  // The default suits tests where only the object's presence matters.
  SceneObjectKind kind = SceneObjectKind::kUnknown;
  int32_t npc = 0;
};

// One object stands behind all ten ports, so calls made through different ports land in one list
// in the order they happened. The state is public and plain: a test writes a field and the next
// question from the kit sees the new value.
class FakeGame : public ShellPort,
                 public ScenePort,
                 public MenPort,
                 public BattlePort,
                 public ChatPort,
                 public NetPort,
                 public SeaPort,
                 public RolePort,
                 public SkillsPort,
                 public AssistantPort {
 public:
  FakeGame();

  KitStage Stage() const override { return stage; }
  KitScene Scene() const override { return scene; }
  KitRole Role() const override { return role; }
  bool BattleRunning() const override { return battle; }
  bool GameMaster() const override { return gameMaster; }
  // Only the presence of the key counts, so an entry set to false still answers yes; to take a set
  // away, erase it or clear the map.
  bool OwnIdIn(GmSet set) const override { return gmSets.count(set) != 0; }
  // The cast is unchecked: whatever a test places under the mouse must really be a FakeObject,
  // since a pointer to another type would be read as one.
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    return static_cast<const FakeObject*>(object)->kind;
  }
  // Same unchecked cast as for the kind; an object given no number answers 0.
  int32_t NpcNumber(const void* object) const override {
    return static_cast<const FakeObject*>(object)->npc;
  }
  Twb_GrBasic* Window(GameWindow which) const override;
  KitShortcut Shortcut(int32_t index) const override;
  bool KeyboardScrollSetting() const override { return keyboardScroll; }
  Twb_Form* CreateSetupWindow(SetupWindow which) override;

  void LeaveStage() override { Call("leave stage"); }
  void AddNotice(const std::string& text, int32_t colour) override;
  void SendRaw(const std::string& message) override;
  void SendMapOpen() override { Call("map request"); }
  void SendGmSceneTimer(int32_t scene, int32_t seconds) override {
    Call("hq request " + std::to_string(scene) + " " + std::to_string(seconds));
  }
  bool Forward(InputTarget target, const KitInput& input) override;
  // The arguments are dropped, so a test can tell that a pick-up was asked for but not where; Drop
  // does record its place.
  void PickUp(void*, uint8_t, int32_t, int32_t) override { Call("pick up"); }
  void Drop(void*, uint8_t, int32_t x, int32_t y) override;
  void SelectNpc(void*) override { Call("select npc"); }
  void ClickObject(void*) override { Call("click object"); }
  void ManClicked(void*) override { Call("man clicked"); }
  void WalkTo(WalkKind kind, int32_t x, int32_t y) override;
  void SetKeyboardScroll(int32_t direction) override;
  void ClearMessageLog() override { Call("clear log"); }
  void ThrowAmmunition(int32_t, int32_t) override { Call("throw"); }
  bool RoleCanUseTargetItem() const override { return canUseItem; }
  bool SelectionListPending() const override { return selectionPending; }
  void ShowGmWindow() override { Call("gm window"); }
  void RecordSnapshot(const std::string& file, int32_t kind) override;
  void SendGmItemCommand(int32_t target, uint8_t function, int32_t value) override;
  void CombineSkillInviteAnswer(bool confirmed, int32_t) override;
  void EscapeToggles() override { Call("escape"); }
  void StepNoteMode() override { Call("note mode"); }
  void SetAltF4Flag() override { Call("alt-f4"); }
  bool RoleCanLeap() const override { return canLeap; }
  // Logged as "leap", which is the text the Alt+J cases expect.
  void SetMovementFlag() override { Call("leap"); }
  void GmToggleDisplay() override { Call("gm display"); }
  void GmJump(const std::string& answer) override { Call("gm jump " + answer); }
  void GmRunEvent(int32_t number) override { Call("event " + std::to_string(number)); }
  void ReloadSettings() override { Call("reload settings"); }
  void ToggleAssistant() override { Call("assistant"); }
  void ResetMapPage() override { Call("map page"); }

  // Every recorded request passes through here, so the order of lines is the order of the calls.
  void Call(const std::string& what) { calls.push_back(what); }
  // Takes the calls made so far.
  std::vector<std::string> Take();

  // Stage, scene and role are handed out by value, so a change made here is seen at the next
  // question and not in a copy taken earlier.
  KitStage stage;
  KitScene scene;
  KitRole role;
  bool battle = false;
  bool gameMaster = false;
  // On by default, unlike the other switches, so a test of the setting being off must clear it.
  bool keyboardScroll = true;
  bool canUseItem = false;
  bool selectionPending = false;
  bool canLeap = false;
  bool shipHold = false;  // the hold strip exists and takes the arrow keys forwarded to it
  // Not owned: the test keeps each widget alive for as long as the kit may ask for it.
  std::map<GameWindow, Twb_GrBasic*> windows;
  // An index without an entry answers with a default KitShortcut.
  std::map<int32_t, KitShortcut> shortcuts;
  // The bool is not read by OwnIdIn; see there.
  std::map<GmSet, bool> gmSets;
  // Grows until Take moves it out, so a test that skips Take sees the lines of earlier steps too.
  std::vector<std::string> calls;
  // Made by CreateSetupWindow, in order.
  std::vector<std::unique_ptr<Twb_Form>> setupWindows;
  // Holds one name for each form in setupWindows, at the same position. Take does not clear it.
  std::vector<std::string> setupOrder;
};
