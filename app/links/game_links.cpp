#include "app/links/game_links.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/account/gm_form.h"
#include "app/game_set.h"
#include "app/links/cart_links.h"
#include "app/links/chat_links.h"
#include "app/links/choice_list_links.h"
#include "app/links/command_links.h"
#include "app/links/compose_links.h"
#include "app/links/estate_links.h"
#include "app/links/family_links.h"
#include "app/links/follower_links.h"
#include "app/links/ground_links.h"
#include "app/links/item_side_links.h"
#include "app/links/item_window_links.h"
#include "app/links/login_links.h"
#include "app/links/mail_links.h"
#include "app/links/map_entry_links.h"
#include "app/links/misc_form_links.h"
#include "app/links/race_links.h"
#include "app/links/role_links.h"
#include "app/links/scene_event_links.h"
#include "app/links/scene_links.h"
#include "app/links/scene_services_links.h"
#include "app/links/shell_account_link.h"
#include "app/links/store_links.h"
#include "app/links/walk_links.h"
#include "app/main_form.h"
#include "app/snapshot_record.h"
#include "app/stage_ctrl.h"
#include "base/item_classes.h"
#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "gfx/mouse_over.h"
#include "handlers/core/login_state.h"
#include "handlers/families/pets/pet_messages.h"
#include "net/commute.h"
#include "net/game_link.h"
#include "platform/clock.h"
#include "ui/kit_link.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/maps/show_map.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/sys_button.h"
#include "windows/chat/talker_windows.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/item_form.h"
#include "windows/items/item_info_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_link.h"

namespace {

// Game masters are own roles with the record's game-master switch and an id of 70 to 400.
constexpr int32_t kFirstGmId = 70, kLastGmId = 400;
// The hot-key sets of game-master ids, agreed with the server: the headquarters and screenshot
// keys belong to the senior ids only.
constexpr int32_t kLastSeniorGmId = 90;

// The window manager's input in scene mode 3 goes to the hosted game.
bool ForwardToMiniGame(Twb_SceneCtrl& scene, const KitInput& in) {
  int32_t key = in.key;
  switch (in.kind) {
    case InputKind::kMouseDown:
      scene.MiniGameMouseDown(in.button, in.shift, in.x, in.y);
      return true;
    case InputKind::kMouseUp:
      scene.MiniGameMouseUp(in.button, in.shift, in.x, in.y);
      return true;
    case InputKind::kMouseMove:
      scene.MiniGameMouseMove(in.shift, in.x, in.y);
      return true;
    case InputKind::kKeyDown:
      scene.MiniGameKeyDown(key, in.shift);
      return true;
    case InputKind::kKeyUp:
      scene.MiniGameKeyUp(key, in.shift);
      return true;
    default:
      return false;
  }
}

// And in scene mode 4 to the dice game.
bool ForwardToDice(Twb_SceneCtrl& scene, const KitInput& in) {
  switch (in.kind) {
    case InputKind::kMouseDown:
      scene.DiceMouseDown(in.button, in.y, in.x);
      return true;
    case InputKind::kMouseUp:
      scene.DiceMouseUp(in.y, in.x);
      return true;
    case InputKind::kMouseMove:
      scene.DiceMouseMove(in.shift, in.x, in.y);
      return true;
    default:
      return false;
  }
}

class ShellKitLink : public KitGameLink {
 public:
  std::vector<std::string> DeathNoticeTexts(bool killer) const override {
    if (!GameSet) return {};
    return killer ? GameSet->KillNotices : GameSet->DeathNotices;
  }
  int32_t ManPlayerId(const void* man) const override {
    return man ? static_cast<const Twb_Man*>(man)->Id() : 0;
  }
  // The scene objects the mouse can rest on are those of the frame's draw list.
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    if (CartOfObject(object)) return SceneObjectKind::kCart;
    const TDrawItem* item = MapCtrl ? MapCtrl->FindDrawItem(object) : nullptr;
    if (!item) return SceneObjectKind::kUnknown;
    switch (item->Kind) {
      case MapObjectKind::kMan:
        return SceneObjectKind::kMan;
      case MapObjectKind::kNpc:
        return SceneObjectKind::kNpc;
      case MapObjectKind::kGroundItem:
        return SceneObjectKind::kGroundItem;
      case MapObjectKind::kBody:
        return SceneObjectKind::kBody;
      case MapObjectKind::kCar:
        return SceneObjectKind::kCarriage;
      case MapObjectKind::kPet:
        return SceneObjectKind::kPet;
      case MapObjectKind::kHorse:
        return SceneObjectKind::kHorse;
      case MapObjectKind::kHunter:
        return SceneObjectKind::kMonster;
      default:
        return SceneObjectKind::kUnknown;
    }
  }
  int32_t NpcNumber(const void* object) const override {
    const Twb_NPC* npc = DrawnAs<const Twb_NPC>(object, MapObjectKind::kNpc);
    return npc ? npc->NpcNo : 0;
  }
  void SelectNpc(void* object) override {
    if (Twb_NPC* npc = DrawnAs<Twb_NPC>(object, MapObjectKind::kNpc)) npc->DoSelect();
  }
  // The battle talk panel's NPC: its name, portrait and look from the NPC table.
  bool NpcRecord(uint16_t number, KitNpc& npc) const override {
    const uint16_t index = NpcTable ? NpcTable->FindNpcRecord(number) : 0;
    if (index == 0) return false;
    const ::NpcRecord& record = NpcTable->Record(index);
    npc = {record.Name(), record.Portrait(), record.Picture()};
    return true;
  }
  std::vector<std::string> OrganisationNames() const override {
    std::vector<std::string> names;
    for (int32_t i = 0; OrgManager && i < OrgManager->UsedCount(); ++i) {
      if (const Twb_Organization* org = OrgManager->GetOrganisation(i)) names.push_back(org->name);
    }
    return names;
  }
  std::vector<KitItemCount> MedicineBox() const override {
    std::vector<KitItemCount> box;
    if (!wb_Role1) return box;
    for (const MedicineEntry& entry : wb_Role1->medicineChest)
      box.push_back({entry.id, entry.count});
    return box;
  }
  int32_t SpecialGearKind(uint16_t id) const override { return GetSpecialGearKind(id); }
  void StopOwnMan() override {
    if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
  }
  KitStage Stage() const override {
    KitStage stage;
    stage.exists = bool(StageCtrl);
    if (StageCtrl) stage.stage = StageCtrl->CurrentStage;
    stage.serverSwitch = LoginState && LoginState->transferring;
    return stage;
  }
  KitScene Scene() const override {
    KitScene scene;
    scene.exists = bool(SceneCtrl);
    if (SceneCtrl) {
      scene.mode = SceneCtrl->sceneMode;
      scene.map = SceneCtrl->mapNumber;
    }
    if (MapCtrl) {
      scene.viewX = MapCtrl->ViewX;
      scene.viewY = MapCtrl->ViewY;
    }
    return scene;
  }
  // Per-role option 30 stored as 1: the view keeps margins and the arrow keys scroll it.
  bool KeyboardScrollSetting() const override { return SceneShell().RoleOption(30) == 1; }
  void SetKeyboardScroll(int32_t direction) override {
    if (MapCtrl) MapCtrl->ScrollKey = direction;
  }
  KitRole Role() const override {
    KitRole role;
    if (const Twb_Man* own = GetOwnMan()) {
      role.ownId = own->Id();
      role.x = own->GetX();
      role.y = own->GetY();
    }
    return role;
  }
  bool FindPlayerByName(const std::string& name, KitPlayer& player) const override {
    return PlayerManager && KnownPlayer(PlayerManager->GetIndexByName(name), player);
  }
  bool FindPlayerById(int32_t id, KitPlayer& player) const override {
    return PlayerManager && KnownPlayer(PlayerManager->GetIndexById(id), player);
  }
  std::vector<KitPlayer> KnownPlayers() const override {
    std::vector<KitPlayer> players;
    if (!PlayerManager) return players;
    for (int32_t i = 0; i < PlayerManager->UsedCount(); ++i) {
      KitPlayer player;
      if (KnownPlayer(i, player)) players.push_back(std::move(player));
    }
    return players;
  }
  std::vector<std::string> FriendNames() const override {
    return GameSet ? GameSet->FriendNames : std::vector<std::string>();
  }
  std::vector<std::string> NearbyPlayerNames() const override {
    std::vector<std::string> names;
    if (!ManManager) return names;
    for (int32_t id : ManManager->GetVisibleManIds()) {
      if (const Twb_Man* man = ManManager->GetManById(id); man && man->player) {
        names.push_back(man->player->name);
      }
    }
    return names;
  }
  bool BattleRunning() const override { return bool(BattleState); }
  int32_t BattleKind() const override { return BattleState ? BattleState->BattleKind : 0; }
  int32_t BattleNumber() const override { return RunningBattleNumber(); }
  bool GameMaster() const override {
    const int32_t id = OwnRoleId();
    return GmSwitch != 0 && id >= kFirstGmId && id <= kLastGmId;
  }
  bool OwnIdIn(GmSet set) const override {
    const int32_t id = OwnRoleId();
    const bool senior = set == GmSet::kHeadquarters || set == GmSet::kScreenshotFolder;
    return id > kFirstGmId && id <= (senior ? kLastSeniorGmId : kLastGmId);
  }
  void PickUp(void* object, uint8_t, int32_t, int32_t) override { PressGroundObject(object); }
  void Drop(void* object, uint8_t, int32_t, int32_t) override {
    ReleaseGroundObject(object, MouseOver);
  }
  void ClickObject(void* object) override {
    if (TVorn_Cart* cart = CartOfObject(object); cart && CartManager->TakesClick(*cart)) {
      CartManager->Click(*cart);
    }
    ClickFollower(object);
  }
  void DoubleClickObject(void* object) override { DoubleClickFollower(object); }
  void ToggleHoveredHorseRiding() override { ToggleHoveredHorse(); }
  void FinishSceneEffect() override { ::FinishSceneEffect(); }
  void AddNotice(const std::string& text, int32_t colour) override {
    if (NoteForm) NoteForm->AddNotice(text, colour);
  }
  // The command panel's firework use and its love-message and ask picks.
  void UseFireworkItem(uint16_t item, uint16_t value, uint8_t kind) override {
    ::UseFireworkItem(item, value, kind);
  }
  void CommandPanelPick(int32_t which, int32_t, uint8_t) override {
    if (which == 1) return PickLoveMessageTarget();
    PickAskTarget(Cursor ? Cursor->ItemNumber : 0);
  }
  // The panel's shared pending value chooses the school head's name prompt: warning, withdrawn
  // warning, title, succession.
  int32_t PendingListRequest() const override { return Panel().pendingValue; }
  void ClearPendingListRequest() override { Panel().pendingValue = 0; }
  void AnswerNamePrompt(int32_t request, uint8_t ok, const std::string& name) override {
    static constexpr void (*kAnswers[])(bool, const std::string&) = {
        WarnSchoolMember, CancelSchoolWarning, AskSchoolTitle, AskHandOverSchool};
    if (request >= 1 && request <= 4) kAnswers[request - 1](ok != 0, name);
  }
  bool Forward(InputTarget target, const KitInput& input) override {
    if (!SceneCtrl) return false;
    if (target == InputTarget::kMiniGame) return ForwardToMiniGame(*SceneCtrl, input);
    if (target == InputTarget::kDice) return ForwardToDice(*SceneCtrl, input);
    if (target == InputTarget::kControlBarRows && ControlForm)
      return ControlForm->ShortcutKey(input.key);
    return false;
  }
  void ClearMessageLog() override {
    if (NoteForm) NoteForm->ClearLog();
  }
  bool UsesSecondarySocket() const override { return Commute && Commute->useSecondary; }
  std::string ConnectedAddress() const override {
    return Commute ? Commute->GetServerAddress() : std::string();
  }
  void LeaveStage() override {
    if (StageCtrl) StageCtrl->LeaveStage();
  }
  // The item grids copy the own role's used bag slots.
  std::vector<KitBagItem> RoleBag(int32_t bag) const override {
    std::vector<KitBagItem> records;
    if (!wb_Role1 || bag < 1 || bag > 4) return records;
    const auto& slots = wb_Role1->bags[size_t(bag)];
    for (int32_t k = 0; k < wb_Role1->bagLen[size_t(bag)]; ++k) {
      const ItemSlot& s = slots[size_t(k)];
      records.push_back({s.id, s.value, s.variant, s.state});
    }
    return records;
  }
  int32_t BagOfItemKind(uint8_t kind) const override {
    const int32_t bag = BagOfKind(kind);
    return bag <= 4 ? bag : 0;
  }
  void FillQuickSlot(uint8_t slot) override {
    if (wb_Role1) wb_Role1->FillQuickSlot(slot);
  }
  void SendRaw(const std::string& message) override {
    if (Commute) Commute->Send(message);
  }
  void WalkTo(WalkKind kind, int32_t x, int32_t y) override { WalkOwnManTo(kind, x, y); }
  bool RoleCanLeap() const override { return OwnRoleCanLeap(); }
  void SetMovementFlag() override {
    if (ManManager) ManManager->leapArmed = 1;
  }
  void ShowGmWindow() override { OpenGmForm(); }
  Twb_Form* CreateSetupWindow(SetupWindow which) override {
    return which == SetupWindow::kSelectionList ? &SelectionList.Create() : nullptr;
  }
  bool ClosesItself(const Twb_GrBasic* window) const override {
    return window && window == SelectionList.get();
  }
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t price, int32_t x, int32_t y,
                    uint8_t count) override {
    if (ItemInfoForm) ItemInfoForm->ShowItemInfo(item, value, price, x, y, count);
  }
  void HideItemInfo() override {
    if (ItemInfoForm) ItemInfoForm->HideItemInfo();
  }

  // The message window and the control bar.
  void DrawNoteOverlay() override {
    if (NoteForm) NoteForm->DrawNoticesOverlay();
  }
  void StepNoteMode() override {
    if (NoteForm) NoteForm->CycleDisplayMode();
  }
  void SetControlBarCtrl(bool held) override {
    if (ControlForm) ControlForm->CtrlHeld = held;
  }
  // Esc steps the control bar's toggles and slides the system buttons.
  void EscapeToggles() override {
    if (ControlForm) ControlForm->EscapeToggles();
    ToggleSysButtons();
  }
  Twb_GrBasic* Window(GameWindow which) const override {
    switch (which) {
      case GameWindow::kControlBar:
        return ControlForm.get();
      case GameWindow::kChatEditor:
        return ControlForm ? ControlForm->Input : nullptr;
      case GameWindow::kMessageLog:
        return NoteForm.get();
      case GameWindow::kWhisperPartners:
        return SelectTalkerForm.get();
      case GameWindow::kMazeMap:
        return ShowMap.get();
      case GameWindow::kMapWindow:
        return WorldMapForm.get();
      case GameWindow::kSmallMap:
        return SmallMapForm.get();
      case GameWindow::kSecondChooser:
        return ComposeChooser.get();
      default:
        break;
    }
    // Ctrl+1..5 press the window buttons.
    const int32_t button = int32_t(which) - int32_t(GameWindow::kSystemButton1);
    return button >= 0 && button < Twb_SysButton::kSlideButton ? SysButton(button) : nullptr;
  }
  // Opening the world map forgets the marks of the last opening; the page stays.
  void ResetMapPage() override {
    if (WorldMapForm) WorldMapForm->MarkCount = 0;
  }
  void HideItemWindow() override { HideItemForm(); }
  bool DragsItemIcon(const Twb_GrBasic* source) const override {
    return dynamic_cast<const ItemPicture*>(source) != nullptr;
  }
  // The own role's tools, target items and held-item work; the stored resumable action.
  void ClearPendingAction() override { ClearStoredAction(); }
  void SetToolKindFromTool() override {
    if (wb_Role1) wb_Role1->SetToolKind(wb_Role1->heldItemId);
  }
  void StopToolUse() override {
    if (wb_Role1) wb_Role1->CancelToolUse();
  }
  void StopItemTargeting() override {
    if (wb_Role1) wb_Role1->CancelItemTarget();
  }
  bool RoleCanUseTargetItem() const override { return wb_Role1 && wb_Role1->IsTargetItemNpc(); }
  // The composition chooser's automatic composing, one step per busy period.
  bool ChooserBusy() const override { return ComposeBusy(); }
  void ChooserNextStep() override { NextComposeStep(); }
  void ClearChooserBusy() override {
    if (ComposeChooser) ComposeChooser->AutoCompose = false;
    if (SelectionList) SelectionList->Context3 = 0;
  }
  void SendAdvancedWork(uint8_t action) override {
    if (wb_Role1) wb_Role1->SendHeldItemAction(action);
  }
  void RecordSnapshot(const std::string& file, int32_t kind) override {
    TAL_PhCamera().WriteRecord(file, kind, platform::GetLocalTime());
  }

 private:
  static bool KnownPlayer(int32_t index, KitPlayer& player) {
    const Twb_Player* record = PlayerManager->GetPlayer(index);
    if (!record) return false;
    player = {record->id, record->name, record->note};
    return true;
  }
};

class ShellNetLink : public NetGameLink {
 public:
  OwnManPlace OwnMan() const override {
    const Twb_Man* man = GetOwnMan();
    if (!man) return {};
    return {man->Id(), man->map, man->GetX(), man->GetY()};
  }
  uint8_t SkillFlag(uint16_t skill, uint8_t flag) const override {
    UltimateArtCategory(flag, skill);
    return flag;
  }
  // The transfer ticket names the server the client was sent to.
  int32_t ServerNumber() const override { return MainForm ? int32_t(MainForm->TransferTicket) : 0; }
  std::string AccountPrefix() const override {
    return MainForm ? MainForm->Launch.account : std::string();
  }
  void ClearPendingWalk() override {
    if (StageCtrl) StageCtrl->ClearPendingWalk();
  }
  // The teleport requests carry the remembered-place slot and the typed place number.
  // The table games' requests carry the own table and the own place among its seated players.
  HallSeat OwnHallSeat() const override {
    if (!SceneCtrl) return {};
    const auto& seats = SceneCtrl->tableSeats;
    const auto own = std::find(seats.begin(), seats.end(), uint32_t(OwnRoleId()));
    return {SceneCtrl->tableNumber, uint8_t(own == seats.end() ? 0 : own - seats.begin() + 1)};
  }
  uint8_t PendingTravelItem() const override { return wb_Role1 ? wb_Role1->memorySlot : 0; }
  void ClearPendingTravelItem() override {
    if (wb_Role1) wb_Role1->memorySlot = 0;
  }
  uint8_t ChosenTravelPlace() const override { return wb_Role1 ? wb_Role1->teleportPlace : 0; }
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    if (NoteForm) NoteForm->AddLogLine(text, channel, flag != 0, speaker);
  }
  void AddSecondLogLine(const std::string& text, uint8_t channel) override {
    if (NoteForm2) NoteForm2->AddLogLine(text, channel, -1);
  }
  int32_t SceneMode() const override { return SceneCtrl ? SceneCtrl->sceneMode : 0; }
  std::vector<int32_t> VisibleManIds(size_t limit) const override {
    std::vector<int32_t> ids = ManManager ? ManManager->GetVisibleManIds() : std::vector<int32_t>();
    if (ids.size() > limit) ids.resize(limit);
    return ids;
  }
  int32_t PlayerIdByName(const std::string& name) const override {
    const Twb_Player* record =
        PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
    return record ? record->id : -1;
  }
  std::vector<int32_t> ManIdsAround(int32_t dx, int32_t dy, size_t limit) const override {
    return ManManager ? ManManager->ManIdsAround(dx, dy, limit) : std::vector<int32_t>();
  }
  int32_t Random(int32_t n) override { return SharedRandom(n); }
  // The per-role friend list with each friend's mark.
  std::vector<FriendEntry> Friends() const override {
    std::vector<FriendEntry> friends;
    if (!GameSet) return friends;
    const std::vector<std::string>& marks = GameSet->FriendMarks;
    for (size_t i = 0; i < GameSet->FriendNames.size(); ++i) {
      friends.push_back({GameSet->FriendNames[i], i < marks.size() ? marks[i] : std::string()});
    }
    return friends;
  }
  bool BankLocked() const override { return wb_Role1 && wb_Role1->family.bankLock == 1; }
  void KeepPetBankList(uint8_t sub, const std::string& data) override {
    KeepPendingPetItems(sub, data);
  }
  RaceProgress Race() const override { return OwnRaceProgress(); }
  void SetRace(const RaceProgress& race) override { SetOwnRaceProgress(race); }
  RaceCheckpoint Checkpoint(int32_t kind, int32_t number) const override {
    return CourseCheckpoint(kind, number);
  }
  int32_t DirectMoveRange() const override { return OwnLeapRange(); }
  void SetToolKind(uint16_t item) override {
    if (wb_Role1) wb_Role1->SetToolKind(item);
  }
  bool GroundCellFree(int32_t column, int32_t row) const override {
    return ::GroundCellFree(column, row);
  }
};

}  // namespace

void InstallGameLinks() {
  KitLink.Adopt(std::make_unique<ShellKitLink>());
  GameLink.Adopt(std::make_unique<ShellNetLink>());
  InstallLoginLinks();
  InstallAccountLink();
  InstallSceneLinks();
  InstallSceneServicesLink();
  InstallRoleLink();
  InstallChatLink();
  InstallMailLinks();
  InstallItemSideLink();
  InstallMapEntryLinks();
  InstallFamilyLinks();
  InstallEstateLinks();
  InstallItemWindowLinks();
  InstallRaceLinks();
  InstallSceneEventLinks();
  InstallCartLinks();
  InstallCommandLink();
  InstallStoreLinks();
  InstallMiscFormLinks();
  InstallChoiceListLinks();
  InstallComposeLinks();
}
