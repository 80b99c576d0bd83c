// The scene-event, creation and training handlers run against the own role and its man (id
// 4000) with a player record, the scene controller, the battle screen, the cursor and the real
// request builder; the windows and battle parts not built yet are recording seams.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/tests/handler_fixture.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

// Keeps the notices relayed to it and answers for the own man and the study window. The answers
// are plain values, so a test sets studyOpen instead of opening a window.
class MartialNoticeLink : public MenPort, public SkillsPort {
 public:
  void AddNotice(const std::string& text, int32_t colour) {
    // Stored before the colour check, so OneNotice still finds the text when the colour is wrong.
    notices.push_back(text);
    EXPECT_EQ(colour, 0) << text;
  }
  // Fixed values that don't follow the man returned by Own(). The 4000 equals kOwnId in
  // MartialHandlerTest, and the two must be changed together.
  OwnManPlace OwnMan() const override { return {4000, 1400, 3000, 2500}; }
  bool StudyWindowOpen() const override { return studyOpen; }
  std::vector<std::string> notices;
  bool studyOpen = false;
};

// Commands are written to calls as text in the order they arrive; questions are answered from the
// public flags. The two are not linked: OpenCreationWindow leaves creationOpen false, so a test
// that needs the window open afterwards sets the flag itself.
class RecordingMartialWindows : public SkillsPort, public SeaPort {
 public:
  bool CreationWindowOpen() const override { return creationOpen; }
  void OpenCreationWindow(uint8_t kind, int32_t side) override {
    Call("OpenCreation " + std::to_string(kind) + " " + std::to_string(side));
  }
  void ShowPartners(int32_t a, int32_t b) override {
    Call("Partners " + std::to_string(a) + " " + std::to_string(b));
  }
  void ContinueAfterChallenge() override { Call("Continue"); }
  void SetArtText(uint16_t art, const std::string& name, const std::string& text) override {
    // Joined with single spaces and no quoting, so an empty name shows as two spaces in a row.
    Call("ArtText " + std::to_string(art) + " " + name + " " + text);
  }
  void AskInvitePartner() override { Call("AskInvite"); }
  void CloseCreationWindow() override { Call("CloseCreation"); }
  void CloseLightWindow() override { Call("CloseLight"); }
  void CloseCreationWindows() override { Call("CloseAll"); }
  void StartLightChange() override { Call("LightChange"); }
  bool LightEditorExists() const override { return editor; }
  void HideLightChoiceForPreview() override { Call("HideChoice"); }
  void HideCreationForPreview() override { Call("HideCreation"); }
  void StartLightPreview(const LightPreview& p, uint8_t mode) override {
    // The four lights are recorded as their sum: 1, 2, 0 and 3 give 6, and so does any other order
    // of them. A test that cares which light is which can't tell from this text.
    Call("Preview " + std::to_string(p.creatorId) + " " + std::to_string(p.partnerId) + " " +
         std::to_string(p.lights[0] + p.lights[1] + p.lights[2] + p.lights[3]) + " " + p.soundName +
         " " + std::to_string(mode));
  }
  bool DrillWindowOpen() const override { return drillOpen; }
  void RestoreDrillWindow(uint8_t refill, int32_t skill) override {
    Call("RestoreDrill " + std::to_string(refill) + " " + std::to_string(skill));
  }
  void SetDrillProgress(uint16_t art, uint16_t level, int32_t exp) override {
    Call("Drill " + std::to_string(art) + " " + std::to_string(level) + " " + std::to_string(exp));
  }
  bool DrillCursorHeld() const override { return drillHeld; }
  void LoadTeachList(const std::string& text) override { Call("Teach " + text); }
  void RefreshMartialArts() override { Call("Refresh"); }
  void SkillDeletionDone() override { Call("Deleted"); }
  bool SeaBuildWindowOpen() const override { return seaOpen; }
  void CloseSeaEditors() override { Call("CloseSea"); }

  void Call(const std::string& call) { calls.push_back(call); }
  // Separate from the list in RecordingSceneEvents, so the order between a window call and a scene
  // event can't be read from the two.
  std::vector<std::string> calls;
  bool creationOpen = false, editor = false, drillOpen = false, drillHeld = false;
  bool seaOpen = false;
};

// Stands in for ten ports with one object, so calls made through different ports land in one
// ordered list. It overrides only some port methods; a new pure virtual method in one of these
// ports must be overridden here before SetUp can build the object.
class RecordingSceneEvents : public EventsPort,
                             public ShellPort,
                             public ChatPort,
                             public BattleStagePort,
                             public SeaPort,
                             public MenPort,
                             public ScenePort,
                             public SocietyPort,
                             public HousingPort,
                             public WarPort {
 public:
  void CloseWorkWindows() override { Call("StopWork"); }
  void HideWindowsForBattle() override {
    Call("PkNotice");
    // Thrown after the call is recorded, so "PkNotice" is in the list even when the test makes
    // this step fail.
    if (auctionFails) throw std::runtime_error("window");
  }
  PanelItemInUse CommandPanelItem() const override { return panelItem; }
  void ShowWarHud() override { Call("WarHud"); }
  void SendManCommand() override { Call("ManCommand"); }
  void RestoreVehicle() override { Call("Vehicle"); }
  void ClearSailingFlag() override { Call("Sailing"); }
  // What was queued before the battle was entered goes with the call.
  void EnterBattle() override {
    std::string call = "EnterBattle";
    // Taking the requests empties the queues, so a later Sent() returns only what was queued after
    // the battle was entered. With requests A and B waiting, the call reads "EnterBattle [A] [B]";
    // with none it is just "EnterBattle". This lets a test prove that a request was queued before
    // the entry.
    for (const std::string& request : TakeQueuedRequests()) call += " [" + request + "]";
    Call(call);
  }
  void HandleBattleMessage(uint8_t code, const std::string& payload) override {
    // Code 5 with a three-byte payload gives "Battle 5 3"; the bytes themselves are not kept.
    Call("Battle " + std::to_string(code) + " " + std::to_string(payload.size()));
  }
  void SetMapMarks(std::string_view records) override {
    // The size is in bytes, not in records.
    Call("Marks " + std::to_string(records.size()));
  }

  void Call(const std::string& call) { calls.push_back(call); }
  std::vector<std::string> calls;
  PanelItemInUse panelItem;
  bool auctionFails = false;
};

class MartialHandlerTest : public HandlerTest {
 protected:
  static constexpr int32_t kOwnId = 4000;

  void SetUp() override {
    // Runs first because it creates the connection, request builder and menu globals and sets the
    // data directory for what follows.
    HandlerTest::SetUp();
    role = &wb_Role1.Create();
    // The role and the man manager below get the same id, so the role and the own man stand for
    // one player.
    role->roleId = kOwnId;
    PlayerManager.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    scene = &SceneCtrl.Create();
    BattleScreen.Create();
    Cursor.Create();
    net = &LayerAnswer<MenPort, SkillsPort>(std::make_unique<MartialNoticeLink>());
    // Needs the layer made just above, since notices are relayed to that very object.
    RelayNotices(*net);
    windows = &LayerAnswer<SkillsPort, SeaPort>(std::make_unique<RecordingMartialWindows>());
    events =
        &LayerAnswer<EventsPort, ShellPort, ChatPort, BattleStagePort, SeaPort, MenPort, ScenePort,
                     SocietyPort, HousingPort, WarPort>(std::make_unique<RecordingSceneEvents>());
  }

  // A player the client holds, with a name.
  void Know(int32_t id, const std::string& name) {
    // The value AddPlayer returns is the key for GetPlayer, not the id passed in.
    SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)), name);
  }
  // Valid only after SetUp, where AddOwnMan makes the man.
  Twb_Man& Own() { return *GetOwnMan(); }
  // The one notice given since the last call, taken off the list.
  std::string OneNotice() {
    EXPECT_EQ(net->notices.size(), 1u);
    const std::string text = net->notices.empty() ? "<none>" : net->notices.back();
    // Cleared so that the next call counts only notices given after this one.
    net->notices.clear();
    return text;
  }
  std::vector<std::string> Sent() { return TakeQueuedRequests(); }

  Twb_Role* role = nullptr;
  Twb_SceneCtrl* scene = nullptr;
  // This pointer and the two below only observe: LayerAnswer took the owning unique_ptr, so the
  // fixture must not delete them.
  MartialNoticeLink* net = nullptr;
  RecordingMartialWindows* windows = nullptr;
  RecordingSceneEvents* events = nullptr;
};
