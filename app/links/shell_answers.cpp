/*
 * Implements ShellPort, the one interface through which the windows, the world and the handlers
 * reach the shell. Most answers look up a global window, controller or record, test that it
 * exists, and read it, change it or pass the call on; the object holds no state itself. World()
 * and OwnRoleState() gather many sources into a snapshot, OpenPanelWindow() and Forward() choose a
 * receiver by an enum value, and the settings methods read and write GameSet. InstallShellAnswers
 * must run before Reach<ShellPort>() can give these answers.
 */
#include "app/links/shell_answers.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/account/batch_top_up.h"
#include "app/account/dark_code_form.h"
#include "app/account/delete_role_form.h"
#include "app/account/gm_form.h"
#include "app/account/gm_list_form.h"
#include "app/account/login_form.h"
#include "app/account/month_card_form.h"
#include "app/account/new_role_form.h"
#include "app/account/pass_form.h"
#include "app/account/qr_code_manager.h"
#include "app/account/real_name_form.h"
#include "app/account/save_month_card_form.h"
#include "app/account/select_recharge_form.h"
#include "app/account/special_form.h"
#include "app/equip_battle_effect.h"
#include "app/game_buttons.h"
#include "app/game_set.h"
#include "app/game_set_tables.h"
#include "app/links/chat_links.h"
#include "app/links/map_entry_links.h"
#include "app/main_form.h"
#include "app/settings_files.h"
#include "app/snapshot_record.h"
#include "app/stage_ctrl.h"
#include "app/sys_form.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/item_classes.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/stage/battle_input.h"
#include "battle/stage/battle_mouse.h"
#include "battle/stage/battle_screen.h"
#include "battle/tournaments/famous_fight_form.h"
#include "features/events/challenge_quiz.h"
#include "features/events/day_login.h"
#include "features/events/event_service_lists.h"
#include "features/events/holy_beast.h"
#include "features/events/item_exchange.h"
#include "features/events/quiz_score_form.h"
#include "features/housing/house_card_form.h"
#include "features/housing/layout/home_editor.h"
#include "features/housing/layout/zone_edit.h"
#include "features/housing/services/public_enemy.h"
#include "features/sea/base/inquire_depot_form.h"
#include "features/sea/base/sea_build.h"
#include "features/sea/base/sea_zone_edit.h"
#include "features/sea/panel/panel_input.h"
#include "features/sea/yard/build_stock.h"
#include "features/sea/yard/shipyard_entry.h"
#include "features/society/confession_board.h"
#include "features/society/expel_gang.h"
#include "features/society/org_man_online.h"
#include "features/society/org_rank_input.h"
#include "features/society/org_rule_form.h"
#include "features/society/weddings/send_invitation.h"
#include "features/trade/sells_handle.h"
#include "games/board/dice_games.h"
#include "gfx/mouse_over.h"
#include "gfx/wb_tpu_chin.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/login_state.h"
#include "handlers/core/name_checks.h"
#include "handlers/core/pending_action.h"
#include "handlers/core/scene_event_handlers.h"
#include "handlers/core/state_notice.h"
#include "handlers/core/support_routines.h"
#include "handlers/families/activity_messages.h"
#include "handlers/families/family_state.h"
#include "handlers/families/master_state.h"
#include "handlers/families/misc_184.h"
#include "handlers/families/pets/pet_messages.h"
#include "handlers/families/race/race_family_state.h"
#include "net/commute.h"
#include "net/gm_id_sets.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "platform/clock.h"
#include "ui/back_music_form.h"
#include "ui/form_drop.h"
#include "ui/form_global.h"
#include "ui/item_links.h"
#include "ui/jpg_anim.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/coin_exchange.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/commands/command_tables.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/list_options.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_lists.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/maps/show_map.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/name_pop.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/sys_button.h"
#include "windows/chat/talker_windows.h"
#include "windows/items/bonus_form.h"
#include "windows/items/carts/cart_goal.h"
#include "windows/items/carts/cart_schedule.h"
#include "windows/items/carts/cart_ticket.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/equipment_choice.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/inlay_form.h"
#include "windows/items/item_drop.h"
#include "windows/items/item_form.h"
#include "windows/items/item_images.h"
#include "windows/items/item_info_form.h"
#include "windows/items/jewel_box.h"
#include "windows/items/pets/pet_skill_form.h"
#include "windows/items/pets/pet_store_form.h"
#include "windows/items/scene_numbers.h"
#include "windows/items/shortcut_use.h"
#include "windows/items/storage_form.h"
#include "windows/items/store_lists.h"
#include "windows/items/strongbox_dialog.h"
#include "windows/items/use/item_use_tools.h"
#include "windows/items/use/item_use_windows.h"
#include "windows/items/use/use_piece.h"
#include "windows/skills/castrate_info.h"
#include "windows/skills/info_form.h"
#include "windows/skills/inner_force.h"
#include "windows/skills/light_stage.h"
#include "windows/skills/merchant_sheet.h"
#include "windows/skills/new_info_form.h"
#include "windows/skills/pill_effect_list.h"
#include "windows/skills/practice_window.h"
#include "windows/skills/rebirth_setup_form.h"
#include "windows/skills/wugon_form.h"
#include "world/men/followers/hunter.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/org_commands.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/party_marks.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_load.h"
#include "world/role/pet_shark.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/battle_setup.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/editions.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/jail_maps.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/service_records.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/stage_tables.h"

// POSIX leaves this declaration to the program; OpenWebPage passes it on so that the started
// process gets the client's environment.
extern char** environ;

namespace {

// The window manager's input in scene mode 3 goes to the hosted game.
bool ForwardToMiniGame(Twb_SceneCtrl& scene, const KitInput& in) {
  // The game works on a copy of the key, so the caller's input record stays as it was.
  int32_t key = in.key;
  // True says that the input was handed over, not that the game made use of it; kinds without a
  // case are left to the caller.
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

// The panel's mercenary command: the window shows the mercenary that follows the own role.
void ShowFollowingMercenary() {
  // Without a role or a selected mercenary no window opens. The record is copied field by field in
  // the order the port's type expects.
  const RoleMercenary* m = wb_Role1 ? wb_Role1->SelectedMercenaryRecord() : nullptr;
  if (!m) return;
  Reach<HousingPort>().ShowMercenary({m->id, m->name, m->kind, m->values, m->attribute});
}

// And in scene mode 4 to the dice game.
bool ForwardToDice(Twb_SceneCtrl& scene, const KitInput& in) {
  // Only mouse input is passed on; keys fall to the default and are reported as not taken.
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

// The options of the per-role settings that the chat reads.
constexpr size_t kSystemMessagesOption = 27;

constexpr size_t kWhisperChannel = 3;

// The pending action's kind of the tool work that is done aboard a ship.
constexpr uint8_t kOwnShipWorkKind = 4;

// Chat colour slots 0..5 are the settings' colours 1..6, slots 6 and 7 its colours 8 and 9.
size_t ColourIndex(int32_t slot) {
  // Index 6, the settings' colour 7, has no chat slot: slot 5 gives index 5, slot 6 gives 7 and
  // slot 7 gives 8. Callers check the range 0 to 7 first, since a negative slot would turn into a
  // huge index.
  return size_t(slot < 6 ? slot : slot + 1);
}

// The server transfer is confirmed in the same window as deleting a role; this number tells the
// window which of its purposes is meant.
constexpr int32_t kServerTransferPurpose = 8;

constexpr size_t kSafeTradeOption = 8, kPetTradeOption = 15, kMasterOption = 20;
// The basic skill of inner power, whose level or experience the inner-force practice needs.
constexpr size_t kBasicInnerPowerSkill = 5;

// Returns the window, making it and adding it to the menu handler at the first call. The caller
// must make sure that MenuHandler exists: without it a missing window is not made, and the
// dereference below would have nothing to point to.
template <class Window>
Window& Registered(Global<Window>& window) {
  if (!window && MenuHandler) MenuHandler->AddForm(&window.Create());
  return *window;
}

// Game masters are own roles with the record's game-master switch and an id of 70 to 400.
constexpr int32_t kFirstGmId = 70, kLastGmId = 400;
// The game masters whose display switch flips, and those whose map and NPCs flip as well.
constexpr int32_t kFirstDisplayGmId = 90, kFirstMapDisplayGmId = 300;

// The hot-key sets of game-master ids, agreed with the server, by GmSet: F9's window takes every
// game master, its display switch the display ids; the staff ids above 70 repeat and jump, and
// the headquarters and screenshot keys belong to the senior ids only.
struct GmSetIds {
  // Both ends of the range belong to the set.
  GmSet set;
  int32_t first, last;
};
// The ranges overlap, and each set is tested by itself: id 70 is in the window set alone, id 85 in
// all but the display set, id 90 in all six, and id 200 in repeat, window, display and jump.
constexpr GmSetIds kGmSetIds[] = {{GmSet::kRepeat, 71, kLastGmId},
                                  {GmSet::kWindow, kFirstGmId, kLastGmId},
                                  {GmSet::kDisplay, kFirstDisplayGmId, kLastGmId},
                                  {GmSet::kJump, 71, kLastGmId},
                                  {GmSet::kHeadquarters, 71, 90},
                                  {GmSet::kScreenshotFolder, 71, 90}};

// Per-role option 7 shows the emotion pictures other men make.
constexpr size_t kEmotionOption = 7;

// Per-role option 24 turns study points into books by itself.
constexpr size_t kAutoBankingOption = 24;

// Windows and controllers may not exist yet or may be gone when a call comes, so absence is
// treated as an ordinary case: commands are then dropped, and questions get an empty, zero or
// default answer. A new method should keep to this.
class ShellAnswers final : public ShellPort {
 public:
  // The caller gets a plain pointer while the SelectionList global holds the window. The friend
  // input window is made by the society port.
  Twb_Form* CreateSetupWindow(SetupWindow which) override {
    switch (which) {
      case SetupWindow::kSelectionList:
        return &SelectionList.Create();
      case SetupWindow::kFriendInput:
        return Reach<SocietyPort>().CreateFriendInputWindow();
    }
    return nullptr;
  }

  // ---- The game master's keys and the window's display command ----
  uint32_t OnlineUnits() const override { return uint32_t(OnlineTime()); }
  int32_t GmWindowTarget() const override { return GmForm ? GmForm->JumpTarget : 0; }
  void GmCommand(int32_t target, uint8_t command) override {
    // The text typed in the game master window goes along with the command; if that window was
    // never made, an empty text is sent.
    if (MsgSender) MsgSender->SendGmCommand(target, command, GmForm ? GmForm->TextArgument : "");
  }
  // The characters' display switch always; the map's depth layer and the NPCs' show-all switch
  // too for the map-display ids, after which the NPCs' visibility is computed again.
  void ToggleGmDisplay(bool mapAndNpcs) override {
    GmCharacterDisplay = !GmCharacterDisplay;
    if (!mapAndNpcs) return;
    if (SceneHandle) SceneHandle->depthLayerOn = !SceneHandle->depthLayerOn;
    if (NpcManager) {
      NpcManager->ShowAll = !NpcManager->ShowAll;
      NpcManager->RefreshVisibility();
    }
  }
  void GmToggleDisplay() override {
    const int32_t id = OwnRoleId();
    // Ids below 90 or above 400 change nothing. From 90 to 299 only the characters' switch flips,
    // as for id 150; from 300 on, as for id 350, the map and the NPCs flip too.
    if (id < kFirstDisplayGmId || id > kLastGmId) return;
    ToggleGmDisplay(id >= kFirstMapDisplayGmId);
  }
  void GmJump(const std::string& answer) override {
    if (SceneCtrl) SceneCtrl->GoToPlaceConfirmed(true, answer);
  }
  void GmRunEvent(int32_t number) override {
    if (Rusk_Event) Rusk_Event->RunEventByNumber(number);
  }
  void ReloadSettings() override { LoadTestSettings(); }
  void GmWatchBattle() override {
    if (MenuHandler) ::GmWatchBattle(MenuHandler->GmLastTarget);
  }
  // Uses the protocol's own set of ids, while GameMaster() tests the range 70 to 400 given here;
  // both also need GmSwitch. The two tests are separate, so a change to one range does not reach
  // the other.
  bool IsGmRole() const override { return GmSwitch != 0 && protocol::InGmRoleSet(OwnRoleId()); }
  bool ServerSaving() const override { return ServerNotices && ServerNotices->saving; }

  // ---- The stage controller's flags and the main window ----
  void SetQuitFlag() override {
    if (StageCtrl) StageCtrl->UserQuit = true;
  }
  void SetAltF4Flag() override {
    if (StageCtrl) StageCtrl->PlayerQuit = true;
  }
  void EndWaiting() override {
    if (LoginState) LoginState->loginWaiting = false;
  }
  std::string ClientVersion() const override {
    return MainForm ? MainForm->ExecutableVersion : std::string();
  }
  std::string InputMethodName() const override {
    return MainForm ? MainForm->ImeName : std::string();
  }
  bool AnyEditionFlag() const override {
    return EditionSC != 0 || EditionHK != 0 || EditionTD != 0 || EditionJF != 0;
  }

  // ---- What the own role and its records keep ----
  int32_t RemainingPoints() const override { return wb_Role1 ? wb_Role1->pointsBalance : 0; }
  bool EmotionPicturesOn() const override {
    // Counts as on while no settings are loaded, unlike options such as safe trade or auto
    // banking, which count as off then.
    return !GameSet || GameSet->Options[kEmotionOption] != 0;
  }
  bool OwnCharacterListed() const override { return IsPartyMarkA(OwnRoleId()); }
  void KeepPetLifeSkillText(const std::string& text) override {
    if (PetLoadStore) PetLoadStore->pendingLifeSkillText = text;
  }
  void KeepPendingAdvancedTool(int32_t item) override {
    if (Twb_PendingAction* pending = PendingAction()) pending->pendingAdvancedTool = item;
  }
  void EquipmentChanged(uint16_t item, uint16_t, uint8_t, bool takenOff) override {
    // The battle effect depends on the item and on whether it was put on or taken off; the two
    // unnamed values are not used.
    ApplyEquipEffectToBattle(item, takenOff);
  }
  uint8_t HalveOwnMoveRange(uint8_t range) override { return ::HalveOwnMoveRange(range); }

  void ShowRideButtons(bool show, const char* getOffCaption) override {
    if (!GameScreenButtons || !MenuHandler) return;
    auto& buttons = GameScreenButtons->cart;
    // Only the second button has a changing caption, and it is set before the button is queued for
    // showing. When hiding, getOffCaption is not read.
    if (show && buttons[1]) buttons[1]->SetCaption(getOffCaption);
    for (auto& button : buttons) {
      if (!button) continue;
      if (show) {
        MenuHandler->ShowLater(button.get());
      } else {
        MenuHandler->HideLater(button.get());
      }
    }
  }

  bool ShowSystemMessages() const override {
    return !GameSet || GameSet->Options[kSystemMessagesOption] != 0;
  }
  uint16_t ChannelColour(int32_t slot) const override {
    // A slot outside 0 to 7, or missing settings, gets the port's default colour, so ColourIndex
    // never sees a bad slot.
    if (!GameSet || slot < 0 || slot > 7) return ShellPort::ChannelColour(slot);
    return GameSet->Colours[ColourIndex(slot)];
  }
  void SetChannelColour(int32_t slot, uint16_t colour) override {
    if (GameSet && slot >= 0 && slot <= 7) GameSet->Colours[ColourIndex(slot)] = colour;
  }
  RoleContacts Contacts() override {
    if (!GameSet) return {};
    // These point at the settings' own lists, so changes made through them change the settings
    // directly, and they must not be kept beyond the life of GameSet. Without settings the
    // pointers are left at their defaults.
    return {&GameSet->BlockedIds, &GameSet->FriendNames, &GameSet->FriendMarks,
            &GameSet->FriendNumbers};
  }
  std::array<uint8_t, 13> ChannelFlags() const override {
    if (!GameSet) return ShellPort::ChannelFlags();
    // The array starts without values, so ChannelsA has to supply all 13 flags, and no more than
    // 13.
    std::array<uint8_t, 13> flags;
    std::copy(GameSet->ChannelsA.begin(), GameSet->ChannelsA.end(), flags.begin());
    return flags;
  }
  // Both stored forms: by channel, and in the channel window's order.
  void StoreChannelFlags(const std::array<uint8_t, 13>& flags) override {
    if (!GameSet) return;
    std::copy(flags.begin(), flags.end(), GameSet->ChannelsA.begin());
    // The order table holds channel numbers that start at 1, while flags is indexed from 0. If the
    // window's first place shows channel 4, ChannelsB[0] takes flags[3]. Both forms must be
    // written together or the two would disagree.
    for (size_t place = 0; place < kChannelWindowOrder.size(); ++place)
      GameSet->ChannelsB[place] = flags[size_t(kChannelWindowOrder[place] - 1)];
  }
  std::array<uint8_t, 8> HotKeyFlags() const override {
    if (!GameSet) return ShellPort::HotKeyFlags();
    std::array<uint8_t, 8> flags;
    // The eight hot-key flags are the first eight entries of TalkCycle; StoreHotKeyFlags writes
    // the same entries back and leaves any after them alone.
    std::copy_n(GameSet->TalkCycle.begin(), flags.size(), flags.begin());
    return flags;
  }
  void StoreHotKeyFlags(const std::array<uint8_t, 8>& flags) override {
    if (GameSet) std::copy(flags.begin(), flags.end(), GameSet->TalkCycle.begin());
  }
  MaterialFilter MaterialFilterFlags() const override {
    MaterialFilter filter;
    if (!GameSet) return filter;
    filter.base = GameSet->FilterA;
    filter.extra = GameSet->FilterB;
    return filter;
  }
  void StoreMaterialFilter(const MaterialFilter& filter) override {
    if (!GameSet) return;
    GameSet->FilterA = filter.base;
    GameSet->FilterB = filter.extra;
    // KeepsMaterial searches the KeptMaterials list, not the two filters, so the list has to be
    // rebuilt after both are stored; otherwise it would go on answering by the old choice.
    GameSet->RebuildKeptMaterials();
  }
  bool KeepsMaterial(uint16_t item) const override {
    return GameSet && std::find(GameSet->KeptMaterials.begin(), GameSet->KeptMaterials.end(),
                                item) != GameSet->KeptMaterials.end();
  }
  bool WhisperOpen() const override { return ChatChannelOn(kWhisperChannel); }
  // The :: picks the free function here and in the other forwarding methods whose names match;
  // without it the method would call itself.
  bool HasDirtyWord(std::string_view text) const override { return ::HasDirtyWord(text); }
  bool CheckNameAllowed(std::string_view name) const override { return ::CheckNameAllowed(name); }
  void TalkWorld(const std::string& text) override {
    // Chat text is not queued: what is said on this or the following channels without a stage
    // controller is lost.
    if (StageCtrl) StageCtrl->TalkWorld(text);
  }
  void TalkChannel2(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkChannel2(text);
  }
  void TalkSect(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkSect(text);
  }
  void TalkOrganisation(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkOrganisation(text);
  }
  void TalkParty(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkParty(text);
  }
  void TalkPrivate(int32_t id, const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkPrivate(id, text);
  }
  void TalkSpecial(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkSpecial(text);
  }
  void SendTalkToIds(const std::vector<int32_t>& ids, const std::string& text) override {
    if (StageCtrl) StageCtrl->SendTalkToIds(ids, text);
  }
  void TalkLove(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkLove(text);
  }
  void TalkWish(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkWish(text);
  }
  // The own spar request waits for the answer the events family reports.
  void SetSparWaiting() override { FamilyStates().sparWait = true; }
  PetSharkState PetShark() const override {
    const PetSharkRecord& shark = OwnPetShark();
    return {shark.id, shark.fullness, shark.colour};
  }

  // The draw animation is the role settings' further switch, the one no window edits.
  bool DrawAnimationOn() const override { return GameSet && GameSet->FurtherSwitch != 0; }
  uint16_t PrizeSchemePeriod() const override { return FamilyStates().lotteryPeriod; }

  void ConfirmServerTransfer() override {
    if (!DeleteRoleForm) {
      // The window is made even when there is no menu handler to add it to, because Confirm is
      // called on it in any case.
      DeleteRoleForm.Create();
      if (MenuHandler) MenuHandler->AddForm(DeleteRoleForm.get());
    }
    DeleteRoleForm->Confirm(kServerTransferPurpose);
  }

  MasterOfferState MasterOffer() const override {
    const MasterFamilyState& state = MasterStates();
    // A copy is returned, so the panel's view does not follow later changes. ClearSchoolFeatures
    // lowers the received flag only; the requester and the features themselves stay stored.
    return {state.requesterId, state.requesterName, state.featuresReceived, state.schoolFeatures};
  }
  void ClearSchoolFeatures() override { MasterStates().featuresReceived = false; }
  PanelWorld World() const override {
    // Each call builds a fresh snapshot. A source that does not exist leaves its fields at
    // PanelWorld's defaults, so the panel cannot tell "missing" from the default value.
    PanelWorld world;
    if (GameSet) {
      world.safeTradeSwitch = GameSet->Options[kSafeTradeOption] != 0;
      world.petTradeSwitch = GameSet->Options[kPetTradeOption] != 0;
      world.masterSwitch = GameSet->Options[kMasterOption] != 0;
    }
    if (const Twb_Man* own = GetOwnMan()) {
      world.petFollows = own->pet != nullptr;
      world.onHorse = own->riding != 0;
    }
    if (wb_Role1) {
      world.mercenaryFollows = wb_Role1->selectedMercenary != 0;
      world.aboardShip = wb_Role1->shipId > 0;
      world.innerArt = wb_Role1->martialSlots[Twb_Role::kInnerArtSlot];
      world.useForceOpen = UseForceOpen();
      const BasicSkill& innerPower = wb_Role1->basicSkills[kBasicInnerPowerSkill];
      // Either a level or some experience is enough, so a skill at level 0 that has begun to gain
      // experience already counts.
      world.basicInnerPower = innerPower.level != 0 || innerPower.exp != 0;
    }
    if (StageTables) {
      world.competition = StageTables->inContest;
      world.playTime = StageTables->onlineTime;
      world.safeTradeBlocked = StageTables->dropLocked;  // the activity lock stops trades too
    }
    world.topUpMask = TopUpFlags;
    world.partyDiceTable = bool(MultiDiceGame);  // while the group dice game runs
    if (LoginState) {
      world.keptRoleValue = LoginState->recordValue;
      world.serverKind3 = LoginState->variantFlags[2];
    }
    if (HomeHandle) {
      world.homeOwner = HomeHandle->HouseOwnerId;
      world.homeTenant = HomeHandle->HouseTenantId;
    }
    if (MapCtrl) {
      world.mapWidth = MapCtrl->MapWidth;
      world.mapHeight = MapCtrl->MapHeight;
    }
    world.quizWindow = bool(ChallengeQuiz);
    world.quizScoreWindow = bool(QuizScoreForm);
    world.famousFightWindow = bool(FamousFight);
    // Relies on aboardShip, set from the role's ship id above, so this step must stay below the
    // role's block. Type and position are asked for only aboard; whether the ship is sailing is
    // asked in any case.
    if (world.aboardShip) {
      world.shipType = uint8_t(Reach<SeaPort>().OwnShipType());
      Reach<SeaPort>().OwnShipPosition(world.shipX, world.shipY);
    }
    world.shipAtSea = Reach<SeaPort>().Sailing();
    if (const AdvancedSkillState* porter = PorterJob()) {
      world.porterState = porter->autoWorkKind;
      world.servantHired = porter->servantHired != 0;
    }
    world.ownsStrongBox = HighLevelSkillController && HighLevelSkillController->strongBoxOwned;
    world.priceWindowOpen = bool(HolyFeedPrompt);
    world.onlineWindowOpen = bool(OrgManOnLine);
    world.ruleWindowOpen = bool(OrgRuleForm);
    // A city's headquarters counts as upgraded once its holy beast has a series.
    for (size_t i = 0; i < RaceFamily().holyBeasts.size(); ++i) {
      // Each beast has its own bit by its index: a series on the beasts at index 0 and 2 gives 1 +
      // 4 = 5. The flags hold eight bits, so a ninth beast would have no place in them.
      if (RaceFamily().holyBeasts[i].series != 0) world.hqUpgradeFlags |= uint8_t(1u << i);
    }
    return world;
  }
  CommandPages ShortcutPages() override {
    if (!GameSet) return {};
    return {&GameSet->Pages, &GameSet->CurrentPage};
  }
  void OpenPanelWindow(PanelWindow window, int32_t arg) override {
    switch (window) {
      case PanelWindow::kLeaveSchool:
      case PanelWindow::kDeleteRole:
      case PanelWindow::kDeleteSkills:
      case PanelWindow::kSelfCastration:
        // Four panel commands share this window, and arg tells it which purpose to confirm. Here
        // the window is made only when it can also be added to the menu handler, and without a
        // window the command is dropped.
        if (!DeleteRoleForm && MenuHandler) MenuHandler->AddForm(&DeleteRoleForm.Create());
        if (DeleteRoleForm) DeleteRoleForm->Confirm(arg);
        return;
      case PanelWindow::kMonthCard:
        // The test comes first because Registered can make a missing window only with a menu
        // handler.
        if (MenuHandler) Registered(MonthCardForm).Open();
        return;
      case PanelWindow::kRechargeChooser:
        if (MenuHandler) Registered(SelectRechargeForm).Open();
        return;
      case PanelWindow::kCastrationInfo:
        return OpenCastrateInfo();
      case PanelWindow::kCastrationAnim:
        TB_JPGAnim::Open(0);
        // The procedure runs when the animation ends, not now. The callback is attached after
        // Open, once the animation object can be there; if there is none, the procedure does not
        // run.
        if (JpgAnim) JpgAnim->OnEnd = [](int32_t) { CastrationProcedure(); };
        return;
      case PanelWindow::kDailyLogin:
        return OpenDayLogin();
      case PanelWindow::kItemExchange:
        return OpenItemExchange();
      case PanelWindow::kQuizScore:
        return OpenQuizScoreForm();
      case PanelWindow::kMall:
        return Reach<TradePort>().OpenStore();
      case PanelWindow::kAuction:
        return NQV_SellsHandle::Open();
      case PanelWindow::kPublicEnemyPick:
        return SeizeEnemyPicked();
      case PanelWindow::kRewardBag:
        return Reach<TradePort>().OpenRewardBag();
      case PanelWindow::kPorterStorage:
        return ChoosePorterStorage(arg);
      case PanelWindow::kInlay:
        return OpenInlayWindow(uint8_t(arg));
      case PanelWindow::kBuyUpPrice:
        return OpenHolyFeedPrompt();
      case PanelWindow::kPillEffects:
        if (SelectionList) ShowPillEffectList(*SelectionList);
        return;
      case PanelWindow::kAutoPractice:
        return OpenThreeTurnSetup();
      case PanelWindow::kUseForce:
        return OpenUseForce();
      case PanelWindow::kInnerPower:
        return OpenInnerPower();
      case PanelWindow::kLightEffects:
        if (SelectionList) ShowLightShadowList(*SelectionList);
        return;
      case PanelWindow::kPractice:
        return OpenPracticeWindow(0);
      case PanelWindow::kNewcomerInfo:
        return OpenNewInfoForm();
      case PanelWindow::kRankNames:
        // One form serves two jobs: in rank mode its result goes to OrgSetRank, and with any other
        // arg to OrgGiveTitle. The mode and the callback must match, as the form is given both.
        return Twb_OrgRankForm::Open(uint8_t(arg), arg == Twb_OrgRankForm::kRankMode
                                                       ? OrgFormResult(OrgSetRank)
                                                       : OrgFormResult(OrgGiveTitle));
      case PanelWindow::kExpelMembers:
        return TTal_ExpelGang::Open();
      case PanelWindow::kInvitation:
        return OpenSendInvitation();
      case PanelWindow::kZoneLayout:
        return StartZoneLayoutEdit();
      case PanelWindow::kMercenary:
        return ShowFollowingMercenary();
      case PanelWindow::kHouseCard:
        return OpenHouseCard();
      case PanelWindow::kDepot:
        return OpenInquireDepot(FamilyStates().seaFacilityList);
      default:
        // Windows without a case here get the port's default handling, so a new enum value
        // compiles without a case but opens nothing from this switch.
        return ShellPort::OpenPanelWindow(window, arg);
    }
  }
  // The renderer reads the script's fonts and the setting is saved; a set that cannot be read
  // (logged) leaves the fonts shown and the setting is saved all the same.
  void ApplyTextScript(uint8_t traditional) override {
    try {
      SetFontSetting(traditional);
    } catch (const DataFileError&) {
      SaveGameSetting();
    }
  }
  void EndGame() override {
    if (StageCtrl) StageCtrl->QuitGame();
  }

  bool SectMergeInvitesOn() const override {
    return GameSet && GameSet->Options[kSectMergeOption] != 0;
  }

  bool SafeTradeOn() const override { return GameSet && GameSet->Options[kSafeTradeOption] != 0; }

  std::vector<std::string> DeathNoticeTexts(bool killer) const override {
    if (!GameSet) return {};
    // The caller gets a copy; new entries go in through AddDeathNotice.
    return killer ? GameSet->KillNotices : GameSet->DeathNotices;
  }
  void AddDeathNotice(bool killer, const std::string& entry) override {
    // The choice yields the stored list itself, not a copy, so the entry lands in the settings.
    if (GameSet) (killer ? GameSet->KillNotices : GameSet->DeathNotices).push_back(entry);
  }
  KitStage Stage() const override {
    KitStage stage;
    // Tells a missing controller apart from one whose stage number happens to equal the default.
    stage.exists = bool(StageCtrl);
    if (StageCtrl) stage.stage = StageCtrl->CurrentStage;
    stage.serverSwitch = LoginState && LoginState->transferring;
    return stage;
  }
  // Per-role option 30 stored as 1: the view keeps margins and the arrow keys scroll it.
  bool KeyboardScrollSetting() const override { return Reach<ShellPort>().RoleOption(30) == 1; }
  std::vector<std::string> FriendNames() const override {
    return GameSet ? GameSet->FriendNames : std::vector<std::string>();
  }
  std::vector<uint16_t> QuickBuyItems() const override {
    std::vector<uint16_t> items;
    if (GameSet) GameSet->ListQuickBuyItems(items);
    return items;
  }
  bool GameMaster() const override {
    const int32_t id = OwnRoleId();
    // The id range alone is not enough: the record's switch must be set as well.
    return GmSwitch != 0 && id >= kFirstGmId && id <= kLastGmId;
  }
  bool OwnIdIn(GmSet set) const override {
    const int32_t id = OwnRoleId();
    // Looks at the id alone and not at GmSwitch; a set with several rows in the table would match
    // if one of them holds the id.
    return std::any_of(std::begin(kGmSetIds), std::end(kGmSetIds), [&](const GmSetIds& ids) {
      return ids.set == set && id >= ids.first && id <= ids.last;
    });
  }
  void LeaveStage() override {
    if (StageCtrl) StageCtrl->LeaveStage();
  }
  void ShowGmWindow() override { OpenGmForm(); }
  // The own role's tools, target items and held-item work; the stored resumable action.
  void ClearPendingAction() override { ClearStoredAction(); }
  void ForgetResumedPractice() override { ForgetStoredActionKind(); }
  void RecordSnapshot(const std::string& file, int32_t kind) override {
    TAL_PhCamera().WriteRecord(file, kind, platform::GetLocalTime());
  }

  // The transfer ticket names the server the client was sent to.
  bool DelayedStudy() const override { return MainForm && MainForm->DelayedStudy; }
  bool ServerModeFlag() const override { return LoginState && LoginState->variantFlags[0]; }
  void HandleQuickPointsEnded() override { ::HandleQuickPointsEnded(); }
  // KeepTransfer stores the signed ticket as unsigned, and this cast turns it back, so a negative
  // ticket also comes out as it went in. Without the main window the number is 0.
  int32_t ServerNumber() const override { return MainForm ? int32_t(MainForm->TransferTicket) : 0; }
  std::string AccountPrefix() const override {
    return MainForm ? MainForm->Launch.account : std::string();
  }
  void ClearPendingWalk() override {
    if (StageCtrl) StageCtrl->ClearPendingWalk();
  }
  int32_t Random(int32_t n) override { return SharedRandom(n); }
  // The per-role friend list with each friend's mark.
  std::vector<FriendEntry> Friends() const override {
    std::vector<FriendEntry> friends;
    if (!GameSet) return friends;
    const std::vector<std::string>& marks = GameSet->FriendMarks;
    for (size_t i = 0; i < GameSet->FriendNames.size(); ++i) {
      // The marks may be fewer than the names. With three names and two marks the third friend
      // gets an empty mark instead of a read past the end.
      friends.push_back({GameSet->FriendNames[i], i < marks.size() ? marks[i] : std::string()});
    }
    return friends;
  }

  Twb_GrBasic* SystemWindow(SysWindow which) const override {
    // A window that has not been made comes back as null, just as an unknown value does, so the
    // caller has to test the result.
    if (which == SysWindow::kCommandPanel) return CommandForm.get();
    if (which == SysWindow::kMartialArts) return WugonForm.get();
    if (which == SysWindow::kSheet) return InfoForm.get();
    if (which == SysWindow::kMerchantSheet) return InfoForm2.get();
    return which == SysWindow::kSystemMenu ? SysForm.get() : nullptr;
  }

  void SetNextStageGame() override {
    if (!StageCtrl) return;
    // The two fields are set together: the number of the stage to enter next and the switch that
    // leaves out the role stage.
    StageCtrl->NextStage = 3;
    StageCtrl->SkipRoleStage = true;
  }
  void QuitGame() override {
    if (StageCtrl) StageCtrl->QuitGame();
  }
  void EndByPlayer() override {
    // The stage controller is told to quit before the main window closes. QuitGame and EndGame do
    // the first step alone.
    if (StageCtrl) StageCtrl->QuitGame();
    if (MainForm) MainForm->CloseByPlayer();
  }
  void SelectRole(uint8_t slot, const std::string& data) override {
    if (StageCtrl) StageCtrl->SelectRole(slot, data);
  }
  void KeepRefusalReason(uint8_t reason) override {
    if (LoginForm) LoginForm->LastRefusalReason = reason;
  }
  void AfterLoginMessage() override {
    if (LoginForm) LoginForm->AfterMessage();
  }
  void AskFirstSecrets() override {
    if (!MenuHandler) return;
    // The login window is shown first and the focus set afterwards, so that the input ends up in
    // the dark code window's first editor. Each step is skipped if its window is missing.
    if (LoginForm) MenuHandler->ShowForm(LoginForm.get(), false);
    if (DarkCodeForm) MenuHandler->SetFocus(DarkCodeForm->Editors[0]);
  }
  void OpenRealNameForm() override { ::OpenRealNameForm(); }
  void ReopenRealNameForm() override {
    // Opens the window again only if it is still there; making one is left to OpenRealNameForm.
    if (MonthCardForm3) MonthCardForm3->Open();
  }
  void CloseRealNameForm() override { ::CloseRealNameForm(); }
  void OpenRenewal() override {
    // Renewal is possible in stage 1 only; in other stages the request is ignored before the
    // cursor or a window is touched.
    if (!StageCtrl || StageCtrl->CurrentStage != 1) return;
    if (Cursor) Cursor->SetCursorKind(0);
    if (LoginForm && MenuHandler) MenuHandler->ShowForm(LoginForm.get(), false);
    OpenSaveMonthCardForm();
  }
  void RoleNameRefused() override {
    // Only the submitted flag is lowered; the form and what was entered in it are not touched
    // here.
    if (NewRoleForm) NewRoleForm->Submitted = false;
  }
  bool ApplyNewRoleBaseValues() override {
    // False tells the caller that there was no form and nothing was reset.
    if (!NewRoleForm) return false;
    NewRoleForm->ResetAttributes();
    return true;
  }
  std::optional<std::string> BuildRoleRecord() override {
    // No value means that no form exists, which the caller can tell from a record that is merely
    // empty.
    if (!NewRoleForm) return std::nullopt;
    return NewRoleForm->BuildRoleRecord();
  }
  void KeepTransfer(int32_t ticket, const std::string& address) override {
    if (MainForm) MainForm->TransferTicket = uint32_t(ticket);
    if (StageCtrl) StageCtrl->GameServerAddress = address;
  }
  void AskCode(const std::string& prompt, const std::string& code, uint8_t attempts, uint8_t mode,
               CodeJudge judge) override {
    // Without a menu handler the question is dropped and the judge is not called, so the caller
    // must not count on an answer. The form is made once and reopened with new values for each
    // question.
    if (!MenuHandler) return;
    if (!PassForm) MenuHandler->AddForm(&PassForm.Create());
    PassForm->Open(prompt, code, attempts, mode, std::move(judge));
  }
  bool CodeEntryShown() const override { return PassForm && PassForm->Visible; }
  void SetCodeEntryValues(int32_t first, int32_t second, bool clearThird) override {
    if (!PassForm) return;
    PassForm->EntryValues[0] = first;
    PassForm->EntryValues[1] = second;
    // The third value stays from the earlier call unless the caller asks for it to be cleared.
    if (clearThird) PassForm->EntryValues[2] = 0;
  }
  // The exchange is entered in the same code window, so both questions have one answer.
  bool ExchangeWindowShown() const override { return CodeEntryShown(); }
  bool CountExchangeTry() override {
    if (!PassForm) return false;
    // The try is counted before the comparison, so true means that this was the last one allowed:
    // with Attempts at 3, the first two calls give false and the third true. Without the form
    // nothing is counted and the answer is false.
    ++PassForm->Tries;
    return PassForm->Tries >= PassForm->Attempts;
  }
  void CloseCodeForm() override { DropForm(PassForm); }
  bool RefusesTalker(int32_t id) const override { return IsRefusedTalker(id); }
  bool ChannelSwitch(int32_t channel) const override { return ChatChannelOn(channel); }
  void ShowLockList(const std::vector<std::string>& lines) override { ::ShowLockList(lines); }
  uint8_t CurrentStage() const override { return StageCtrl ? StageCtrl->CurrentStage : 0; }
  void AskDiscGiver(int32_t value, bool ask) override {
    if (!StageCtrl) return;
    // The value is kept in both cases. With ask false it only waits under the pending flag; with
    // ask true the player is prompted at once and the flag is left as it is.
    StageCtrl->DiscGiverValue = value;
    if (!ask) {
      StageCtrl->DiscGiverPending = true;
      return;
    }
    StageCtrl->PromptDiscGiver();
  }
  bool BatchTopUpWaiting() const override { return BatchTopUp && BatchTopUp->IsWaiting(); }
  void LogBatchCardResult(const std::string& card, uint8_t result) override {
    if (BatchTopUp) BatchTopUp->AddResult(card, result);
  }
  void SetBatchTopUpState(uint8_t state) override {
    if (BatchTopUp) BatchTopUp->SetState(state);
  }
  void ShowAttributeLines(const std::vector<std::string>& lines, int32_t lineCount) override {
    ::ShowAttributeLines(lines, lineCount);
  }
  bool GmWatchOn() const override { return GmMonitor.flag; }
  int32_t GmMonitorValue() const override { return GmMonitor.value; }
  void HideGmFormLater() override {
    if (GmForm && MenuHandler) MenuHandler->HideLater(GmForm.get());
  }

  void HideRoleWindows() override {
    // The sheet windows belong to the skills side and are hidden through its port; the panel, the
    // system menu and the item window are handled here.
    Reach<SkillsPort>().HideSheetWindows();
    ShowWindow(CommandForm.get(), false);
    ShowWindow(SysForm.get(), false);
    ShowWindow(ItemForm.get(), false);
  }

  void KeepPendingWork(const SavedToolState& work) override {
    if (Twb_PendingAction* pending = PendingAction()) pending->KeepSavedTool(work);
  }
  bool PendingWorkAtSea(int32_t& item) const override {
    const Twb_PendingAction* pending = PendingAction();
    // Needs all three: a stored action, the kind for work aboard a ship and a ship's owner. The
    // item is written only when the answer is true; on false the caller's variable keeps its old
    // value.
    if (!pending || pending->pendingKind != kOwnShipWorkKind || !pending->pendingShipOwner) {
      return false;
    }
    item = pending->savedTool.heldItemId;
    return true;
  }

  ShortcutStore* Shortcuts() override { return GameSet.get(); }
  void KeepRecordTrailer(int32_t stageValue, uint8_t expWrapCount) override {
    if (!LoginState) return;
    LoginState->recordValue = stageValue;
    LoginState->expWrapCount = expWrapCount;
  }
  void KeepBirthday(const std::array<uint8_t, 4>& head) override {
    if (LoginState) LoginState->birthdayHead = head;
  }
  void RenewQrPictures() override {
    if (!QRcodeManager) return;
    // The addresses come first because the pictures are made from them. Pictures are loaded only
    // after rendering succeeds, so a failure here does not start loading.
    QRcodeManager->BuildPageAddresses();
    if (QRcodeManager->RenderPictures()) QRcodeManager->LoadPictures();
  }
  bool AutoBankingOn() const override {
    return GameSet && GameSet->Options[kAutoBankingOption] != 0;
  }

  void RestoreVehicle() override {
    if (StageCtrl) StageCtrl->RestoreVehicle();
  }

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
  std::string OwnMusic() const override {
    // An empty text means that the scene's own music applies, either because the choice is off or
    // because there are no settings. DropOwnMusic lowers the switch alone and keeps the name.
    return GameSet && GameSet->OwnMusicOn ? GameSet->OwnMusicName : std::string();
  }
  void ChooseOwnMusic(const std::string& name) override {
    if (!GameSet) return;
    GameSet->OwnMusicOn = 1;
    GameSet->OwnMusicName = name;
  }
  void DropOwnMusic() override {
    if (GameSet) GameSet->OwnMusicOn = 0;
  }
  int32_t SpecialPracticeMs() const override {
    // The value -1 means that the special practice is not open, which a time of 0 could not
    // express.
    return TestSetting.spWugonOpen ? TestSetting.spWugonProcessTimeMs : -1;
  }
  uint8_t RoleOption(int32_t n) const override {
    // Options are numbered from 1, and kOptionCount itself is allowed, so the array needs
    // kOptionCount + 1 entries. Numbers outside the range answer 0, the same as an option that is
    // off.
    if (!GameSet || n < 1 || n > Twb_GameSet::kOptionCount) return 0;
    return GameSet->Options[size_t(n)];
  }
  void RequestWalk(int32_t x, int32_t y) override {
    if (StageCtrl) StageCtrl->RequestWalk(x, y);
  }
  void SetPositionAt(int32_t x, int32_t y, uint8_t facing) override {
    if (StageCtrl) StageCtrl->SetPositionAt(x, y, facing);
  }

  void ConfirmDeleteRole(int32_t kind) override {
    // The role is deleted, or another purpose carried out, through the shared window; kind is
    // passed on unchanged and has to be one that Confirm knows.
    if (!DeleteRoleForm) {
      DeleteRoleForm.Create();
      if (MenuHandler) MenuHandler->AddForm(DeleteRoleForm.get());
    }
    DeleteRoleForm->Confirm(kind);
  }

  // The desktop's browser shows the page; the client does not wait for it.
  void OpenWebPage(const std::string& address) override {
    char opener[] = "xdg-open";
    std::string page = address;
    char* argv[] = {opener, page.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, and 0 means that the process was started. A
    // failure is only logged; the caller is not told.
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) {
      WriteErrorLog("the web page cannot be handed to the browser: " + address);
      return;
    }
    // WNOHANG makes this return at once, whether or not the opener has ended, so the game loop is
    // not held up.
    waitpid(child, nullptr, WNOHANG);
  }

  bool IsUnstorableItem(uint8_t checkKinds, uint16_t id) const override {
    return GameSet && GameSet->IsStrongBoxItem(checkKinds, id);
  }
  void DisplayModesModal() override {
    if (MenuHandler && SpecialForm) MenuHandler->SetModal(1, SpecialForm.get());
  }

  static constexpr size_t kSectMergeOption = 28;

  // Inside the class this hides the constant of the same name above it, for World() as well as
  // SafeTradeOn(). Keep the two equal.
  static constexpr size_t kSafeTradeOption = 8;

  void KeepItemLinks(const ItemLinkSet& links) override { KeepAnnouncedLinks(links); }
  void AddRecentTalker(int32_t id, const std::string& name) override {
    RememberWhisperer(id, name);
  }
  void HandleActivityMessage(const std::string& payload) override {
    ::HandleActivityMessage(payload);
  }
  // The scene event's body goes to the battle entry handler, whatever the method's name suggests.
  void HandleSceneEvent(const std::string& body) override { ::HandleEnterBattle(body); }
  bool HasCard(int32_t setId, int32_t slot) const override { return ::HasCard(setId, slot); }
  bool IsCardSetClaimed(int32_t setId) const override { return ::IsCardSetClaimed(setId); }
  HolyBeastRecord HolyBeast(int32_t slot) const override {
    // Slots are numbered from 1 and the stored beasts from 0: slot 3 reads index 2. Slots outside
    // 1 to 8 give an empty record.
    if (slot < 1 || slot > 8) return {};
    return RaceFamily().holyBeasts[size_t(slot - 1)];
  }
  int32_t BeastValue() const override { return FamilyStates().beastFeed; }
  int32_t FeedingPerUnit() const override { return RaceFamily().feedingValue; }
  std::string MaskDirtyWords(const std::string& text, const std::string& upper) const override {
    return ::MaskDirtyWords(text, upper);
  }
  void KeepPetBankList(uint8_t sub, const std::string& data) override {
    KeepPendingPetItems(sub, data);
  }
  void FillQuickSlots(uint16_t id, int32_t count) override { ::FillQuickSlots(id, count); }
  ChatRole OwnRoleState() const override {
    ChatRole role;
    if (wb_Role1) {
      const Twb_Role& own = *wb_Role1;
      role.name = own.GetName();
      role.privileged = GmSwitch != 0;
      // Each pair holds an attribute number and the role's value for it. The values are widened to
      // 64 bits so that fields of different sizes fit one table; numbers not listed keep what
      // ChatRole starts with.
      const std::pair<size_t, int64_t> values[] = {
          {21, own.jingMax},     {22, own.jing},      {23, own.qiMax},      {24, own.qi},
          {25, own.shenMax},     {26, own.shen},      {27, own.innerForce}, {28, own.innerForceMax},
          {40, own.studyPoints}, {43, own.combatExp}, {52, own.satiety},    {54, own.hydration},
          {60, own.money},       {69, own.morality}};
      for (const auto& [code, value] : values) role.attributes[code] = value;
      // State 0 is skipped, so the states count from 1, and conditions must have at least as many
      // entries as role.states.
      for (size_t state = 1; state < role.states.size(); ++state) {
        role.states[state] = uint16_t(own.conditions[state]);
      }
      role.pregnancy = own.pregnantSince != 0 ? 1 : 0;
      // The login state works out the total from the role's experience; without it the plain value
      // is used.
      role.totalCombatExp = LoginState ? LoginState->TotalCombatExp(own.combatExp) : own.combatExp;
      // Either of the two switches frees the role from needing water.
      role.waterExempt = own.freeWater != 0 || own.freeFoodWater != 0;
      role.sect = own.GetSchool();
      role.organisation = own.GetOrgId();
      role.orgRank = own.GetOrgRank();
      role.vehicle = own.FGetOnCartID;
    }
    // The name the login answer gave the role, until the own man's player record holds it.
    if (role.name.empty() && LoginState) role.name = LoginState->roleName;
    return role;
  }
  bool Forward(InputTarget target, const KitInput& input) override {
    // The battle targets come before the scene test, so they work without a scene controller. The
    // widgets and the battle screen are fed but reported as not taken, so the caller may go on
    // with the same input; the hot keys are reported as taken.
    if (target == InputTarget::kBattleWidgets) {
      FeedBattleHandle(input);
      return false;
    }
    if (target == InputTarget::kBattleScreen) {
      FeedBattleScreen(input);
      return false;
    }
    if (target == InputTarget::kBattleHotKey) {
      FeedBattleHotKey(input);
      return true;
    }
    // The targets below are forwarded only while a scene controller exists, even those that do not
    // use it directly.
    if (!SceneCtrl) return false;
    if (target == InputTarget::kMiniGame) return ForwardToMiniGame(*SceneCtrl, input);
    if (target == InputTarget::kDice) return ForwardToDice(*SceneCtrl, input);
    // Without the control bar this condition fails, the later tests do not match either, and the
    // input ends as not taken.
    if (target == InputTarget::kControlBarRows && ControlForm)
      return ControlForm->ShortcutKey(input.key);
    if (target == InputTarget::kDemoWindow || target == InputTarget::kLightBuilder)
      return ForwardLightInput(target, input);
    if (target == InputTarget::kHomeEditor || target == InputTarget::kHomeWorkWindow)
      return ForwardHomeEditorInput(target, input);
    if (target == InputTarget::kHqEditor || target == InputTarget::kHqWorkWindow)
      return ForwardZoneEditorInput(target, input);
    if (target == InputTarget::kShipHold) return ForwardToShipHold(input);
    if (target == InputTarget::kShipBuilding) return ForwardShipyardInput(input);
    if (target == InputTarget::kSailingPanel) return ForwardToSailingPanel(input);
    if (target == InputTarget::kSeaZoneEditor) return ForwardSeaZoneEditInput(input);
    // This window gets the position alone, so the caller must send only the presses that are meant
    // for it.
    if (target == InputTarget::kSeaBaseWindow) return ForwardSeaBuildRightPress(input.x, input.y);
    return false;
  }
};

}  // namespace

void InstallShellAnswers() {
  // The port's registry takes ownership of the object. KeyboardScrollSetting, for one, comes back
  // through that registry to read an option, so the answers have to be adopted there and not
  // merely constructed.
  AdoptAnswer<ShellPort>(std::make_unique<ShellAnswers>());
}
