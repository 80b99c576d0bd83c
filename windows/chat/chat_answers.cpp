/*
 * Answers the chat port: callers ask it about the chat, command panel, message log, maps and
 * shared selection list, and it passes each call to the window, global function or panel value
 * concerned. The windows are globals that may not exist, so methods that use their members test
 * them first and otherwise do nothing or give a neutral result. What lasts between calls sits in
 * those windows and in the record behind Panel(); the object itself holds just the war chat's
 * repeat guard. Several methods share a panel field, above all pendingValue and lastItemByte, so a
 * write through one changes what others report.
 */
#include "windows/chat/chat_answers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "battle/tournaments/wcg_sel_party.h"
#include "gfx/mouse_over.h"
#include "net/commute.h"
#include "net/requests_recreation.h"
#include "platform/clock.h"
#include "ui/back_music_form.h"
#include "ui/form_global.h"
#include "ui/item_links.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "windows/chat/chat_sender.h"
#include "windows/chat/commands/coin_exchange.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/commands/command_tables.h"
#include "windows/chat/contact_window.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/mail/mail_messages.h"
#include "windows/chat/maps/show_map.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/name_pop.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/stall_timers.h"
#include "windows/chat/sys_button.h"
#include "windows/chat/talk_target.h"
#include "windows/chat/talker_windows.h"
#include "windows/items/bonus_form.h"
#include "windows/items/box_store_list.h"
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
#include "windows/items/store_lists.h"
#include "windows/items/strongbox_dialog.h"
#include "windows/items/use/item_use_tools.h"
#include "windows/items/use/item_use_windows.h"
#include "windows/items/use/use_piece.h"
#include "windows/skills/gold_stove_form.h"
#include "windows/skills/kf_demo.h"
#include "windows/skills/practice_window.h"
#include "windows/skills/study_window.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_load.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/created_arts.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/battle_setup.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/jail_maps.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

// The look of one kind of logistics list, which ShowList copies into the shared selection list.
// The rows of kLooks are filled by position, so a new field must be added at the same place in
// each row.
struct LogisticsLook {
  const char* picture;
  int32_t left, top, width, height;
  const char* title;
  uint16_t titleColour;
  uint8_t lineHeight;
  int16_t textTop;
  uint8_t mode;
};

// By LogisticsList.
constexpr LogisticsLook kLooks[] = {
    {"get003", 280, 85, 324, 382, "物流中心所有物品", 1397, 18, 0, 2},
    {"get003", 280, 85, 324, 382, "请选择欲存放物品", 1397, 18, 0, 2},
    {"get003", 280, 85, 324, 382, "请选择欲提领物品", 1397, 18, 0, 2},
    {"cwugon2", 280, 140, 326, 295, "玩家名单", 2113, 20, 58, 2},
    {"add001", 300, 200, 195, 194, "授权名单", 1397, 26, 58, 1},
};

constexpr int32_t kWarChannelPopLeft = 510, kChannelPopLeft = 160;
constexpr uint8_t kRestGunSub = 15;

class ChatAnswers final : public ChatPort {
 public:
  // The leading :: reaches the global function. The bare name would find this method first and
  // call it again without end; the same holds for the other forwards to a function of the same
  // name.
  void TakeTalkTarget(int32_t playerId) override { ::TakeTalkTarget(playerId); }
  // The command panel's icons by page (group 8 being page 6) and its hints by stored number.
  int32_t CommandIcon(int32_t group, int32_t index) const override {
    return CommandForm ? CommandForm->GetIconPicture(group, index) : -1;
  }
  // The inventory stays shut while the escort agency's consignment visit holds the panel.
  bool InventoryAllowed() const override { return !CommandForm || CommandForm->Ready; }
  std::string CommandName(int32_t number) const override {
    // Negative numbers are refused because both the division and the remainder below would turn
    // out zero or negative.
    if (!CommandForm || number < 0) return {};
    // The thousands select the page and the rest the hint: 3012 asks CommandPageOfDigit for digit
    // 3 and takes hint 12 of that page.
    return CommandForm->GetHintText(CommandPageOfDigit(number / 1000), number % 1000);
  }
  void RunCommand(int32_t number) override {
    if (CommandForm) CommandForm->ButtonClicked(number);
  }
  void OpenNamePopup(int32_t x, int32_t y) override { OpenNamePop(x, y); }

  void ShowList(LogisticsList kind, const std::vector<LogisticsLine>& lines) override {
    // A list already on screen wins: the request is dropped, and the open list keeps its lines,
    // values and procedures.
    if (!SelectionList || SelectionList->Shown) return;
    // The enumerator's value is used as the index without a check, so the rows must stay in the
    // order of LogisticsList and a new kind needs a row. Value 4, for example, takes the last row:
    // 195 x 194 at 300, 200, shown in mode 1.
    const LogisticsLook& look = kLooks[size_t(kind)];
    TVorn_Form& list = *SelectionList;
    list.ResetLayout();
    list.SetBounds(look.left, look.top, look.width, look.height);
    list.BackPictureName = look.picture;
    list.Title = look.title;
    list.TitleColor = look.titleColour;
    list.LineHeight = look.lineHeight;
    list.SetTextTop(look.textTop);
    list.ChosenLine = -1;
    for (const LogisticsLine& line : lines) {
      list.AddLine(line.text);
      // Values grows in step with the lines, so the index of a chosen line also finds its item.
      list.Values.push_back(line.item);
    }
    InstallLogisticsProcedures(list, kind);
    list.ShowForm(look.mode);
  }
  void ReplaceLine(int32_t line, const std::string& text) override {
    // Lines are counted from 1 here, as ChosenLine reports them, so its 0 for no choice is ignored
    // along with numbers past the end.
    if (SelectionList && line >= 1 && size_t(line) <= SelectionList->Lines.size()) {
      SelectionList->Lines[size_t(line - 1)] = text;
    }
  }
  int32_t ChosenLine() const override { return SelectionList ? SelectionList->ChosenLine + 1 : 0; }

  void SetSparState(uint8_t state) override { Panel().sparState = state; }
  uint8_t SparState() const override { return Panel().sparState; }
  void ShowCoinExchangeList() override { ::ShowCoinExchangeList(); }
  void CloseSelectionList() override {
    if (SelectionList) SelectionList->CloseList();
  }
  // Reports Visible, while ShowList and ShowSelectionList refuse on Shown. These are separate
  // fields, so a false here does not promise that a new list will be accepted.
  bool SelectionListVisible() const override { return SelectionList && SelectionList->Visible; }
  uint32_t SelectionListTag() const override { return SelectionList ? SelectionList->Context : 0; }
  bool SelectionListMarked(int32_t marker) const override {
    // A list is recognised by its first value, and the test for empty must come first because
    // front() on an empty vector is undefined.
    return SelectionList && !SelectionList->Values.empty() && SelectionList->Values.front() == marker;
  }
  void AnswerDuelChallenge(bool confirmed, int32_t id) override {
    ::AnswerDuelChallenge(confirmed, id);
  }
  void AnswerPartyInvitation(bool confirmed, int32_t id) override {
    ::AnswerPartyInvitation(confirmed, id);
  }
  void AnswerOrgDiplomacy(bool confirmed, int32_t kind) override {
    ::AnswerOrgDiplomacy(confirmed, kind);
  }
  void AnswerDivorceRequest(bool confirmed, int32_t id) override {
    ::AnswerDivorceRequest(confirmed, id);
  }
  void AnswerDieForLove(bool confirmed) override { ::AnswerDieForLove(confirmed); }
  std::string EvaluatedName() const override {
    return CommandForm ? CommandForm->EvaluatedName : "";
  }
  void SetDiplomacyPartner(const std::string& name) override { Panel().diplomacyPartner = name; }
  uint8_t OrgWarRequest() const override { return Panel().orgWarRequest; }
  void SetOrgWarRequest(uint8_t state) override { Panel().orgWarRequest = state; }
  bool OwnWeddingBooked() const override { return Panel().ownWeddingBooked; }
  uint8_t SectManageFlag() const override { return Panel().sectManage; }

  void AddNotice(const std::string& text, int32_t colour) override {
    if (NoteForm) NoteForm->AddNotice(text, colour);
  }
  // The command panel's firework use and its love-message and ask picks.
  void UseFireworkItem(uint16_t item, uint16_t value, uint8_t kind) override {
    ::UseFireworkItem(item, value, kind);
  }
  void CommandPanelPick(int32_t which, int32_t, uint8_t) override {
    // Only pick 1 is a love message; any other number is an ask for the item on the cursor, or for
    // item 0 when there is no cursor. The remaining two arguments play no part.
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
    // The table starts at request 1, hence the subtraction. The bounds matter because the pending
    // value is shared: 0 after clearing, or a number some other action left there, selects
    // nothing. Any non-zero ok counts as a confirmation.
    if (request >= 1 && request <= 4) kAnswers[request - 1](ok != 0, name);
  }
  void ClearMessageLog() override {
    if (NoteForm) NoteForm->ClearLog();
  }
  bool ClosesItself(const Twb_GrBasic* window) const override {
    // The null test is needed: while one of these windows does not exist its get() is null too,
    // and a null argument would compare equal to it.
    return window && (window == SelectionList.get() || window == StudyWindow.get());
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
      case GameWindow::kPracticeWindow:
        return DrillWindow.get();
      case GameWindow::kDemoWindow:
        return DemoWindow.get();
      case GameWindow::kStoveWindow:
        return GoldStoveWindow.get();
      case GameWindow::kCampChooser:
        return WcgSelParty.get();
      case GameWindow::kSailingPanel:
        return Reach<SeaPort>().SailingPanelWindow();
      // The window buttons have no case of their own and go on to the arithmetic below.
      default:
        break;
    }
    // Ctrl+1..5 press the window buttons.
    const int32_t button = int32_t(which) - int32_t(GameWindow::kSystemButton1);
    // Buttons are found by their distance from kSystemButton1, which is button 0, so their
    // enumerators must stay consecutive. A value below it gives a negative number and null; the
    // slide button and anything above it are excluded as well.
    return button >= 0 && button < Twb_SysButton::kSlideButton ? SysButton(button) : nullptr;
  }
  // Opening the world map forgets the marks of the last opening; the page stays.
  void ResetMapPage() override {
    if (WorldMapForm) WorldMapForm->MarkCount = 0;
  }

  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    if (NoteForm) NoteForm->AddLogLine(text, channel, flag != 0, speaker);
  }
  std::string ItemLinkNames(const std::string& text, bool linkCheck) override {
    // With no message log to expand the links, the text comes back unchanged.
    return NoteForm ? NoteForm->ExpandItemLinks(text, linkCheck) : text;
  }
  void AddSecondLogLine(const std::string& text, uint8_t channel) override {
    if (NoteForm2) NoteForm2->AddLogLine(text, channel, -1);
  }

  bool ChatTakesItemLink() const override {
    return ControlForm && ControlForm->Input && ControlForm->Input->MoreLinksAllowed;
  }
  void InsertChatItemLink(const std::string& run) override {
    if (ControlForm && ControlForm->Input) ControlForm->Input->InsertItemLink(run);
  }
  bool SendWarChatLine(Twb_Editor& input, int32_t channel, int32_t partner,
                       uint32_t& lastSend) override {
    // The editor and lastSend belong to the caller, but the repeat guard is this object's member,
    // so it remembers from one war line to the next and stays separate from the one for the normal
    // chat.
    return SendChatText({input, channel, partner, lastSend, warRepeat_, ChatLineRules::kWarHud});
  }
  // The two methods below get back to this class through dynamic_cast, so a button of another
  // class reports channel 0 and ignores ShowButtonChannel.
  Twb_Button* MakeChannelButton(Twb_GrBasic& parent) override { return new Twb_DlgButton(&parent); }
  int32_t ButtonChannel(const Twb_Button& button) const override {
    const auto* channels = dynamic_cast<const Twb_DlgButton*>(&button);
    return channels ? channels->Channel : 0;
  }
  void ShowButtonChannel(Twb_Button& button, int32_t channel) override {
    if (auto* channels = dynamic_cast<Twb_DlgButton*>(&button)) channels->ShowChannel(channel);
  }
  void OpenChannelPopup() override { ::OpenChannelPopup(); }
  void OpenTalkerForm() override {
    // A form already visible is left alone, so a second request does not move the focus again.
    if (SelectTalkerForm && !SelectTalkerForm->Visible) SelectTalkerForm->FocusEditor();
  }
  int32_t QuickSlotOf(const Twb_GrBasic* widget) const override {
    // Refusing a null widget keeps it from matching a slot pointer that is null.
    if (!ControlForm || !widget) return -1;
    const auto& slots = ControlForm->QuickSlots;
    const auto found = std::find_if(slots.begin(), slots.end(),
                                    [widget](const Twb_GrBasic* slot) { return slot == widget; });
    // The distance from the start is the slot number, counted from 0; -1 means the widget is no
    // quick slot.
    return found == slots.end() ? -1 : int32_t(found - slots.begin());
  }

  void FocusChatInput() override {
    if (ControlForm && ControlForm->Input && ControlForm->Input->Visible && MenuHandler) {
      MenuHandler->SetFocus(ControlForm->Input);
    }
  }

  void ShowMailList(const std::string& payload) override { ::ShowMailList(payload); }
  void ShowLetters(const std::string& payload) override { ShowMailLetters(payload); }
  void SetMailWaiting(bool waiting, bool fromPlayer) override {
    ::SetMailWaiting(waiting, fromPlayer);
  }
  void OpenOrgMail() override { ::OpenOrgMail(); }
  void EndOrgMailWriting() override { ::EndOrgMailWriting(); }
  void OpenRefusedMailList(const std::string& names) override {
    // A contact window already open keeps its list.
    if (!StopListen) OpenContactWindow(3, names);
  }
  void RefusedMailResult(const std::string& payload) override {
    if (StopListen) StopListen->RefusedMailResult(payload);
  }

  void ShowWarLayout(bool war) override {
    // The war HUD and the floating notice follow the map here.
    ShowWindow(ControlForm.get(), !war);
    if (ChannelPop) ChannelPop->Left = war ? kWarChannelPopLeft : kChannelPopLeft;
    // In a war the second log is hidden whatever its state. Afterwards it returns only if the
    // control bar's NoteForm2State is 0, and a missing control bar counts as 0.
    const bool secondLog = !war && (!ControlForm || ControlForm->NoteForm2State == 0);
    ShowWindow(NoteForm2.get(), secondLog);
  }
  void ShowControlBarLater(bool shown) override {
    if (!MenuHandler || !ControlForm) return;
    if (shown) {
      MenuHandler->ShowLater(ControlForm.get());
    } else {
      MenuHandler->HideLater(ControlForm.get());
    }
  }
  void EndManCommand() override { EndHeartCircleCommand(); }

  void RememberPiece(uint16_t id, uint16_t value, uint8_t count) override {
    // The three fields describe one piece and are replaced together. The byte is read again by
    // VariantByte, CommandPanelItem and SendPendingGunCommand, so remembering another piece before
    // those run changes what they deliver.
    CommandPanelValues& panel = Panel();
    panel.lastItem = id;
    panel.lastItemValue = value;
    panel.lastItemByte = count;
  }
  // Replaces only the byte; the id and value of the last RememberPiece stay.
  void SetUsedItemKind(uint8_t count) override { Panel().lastItemByte = count; }
  void RememberSlot(int32_t slot) override {
    if (CommandForm) CommandForm->RememberedSlot = slot;
  }
  int32_t RememberedSlot() const override {
    // Without a command panel the base class's default answer applies, not a slot number made up
    // here.
    return CommandForm ? CommandForm->RememberedSlot : ChatPort::RememberedSlot();
  }
  // The remembered place's travel request carries the bag slot of the item in use.
  uint8_t TravelPlaceSlot() const override {
    // The result has room for one byte, so slots must lie within 0 to 255; slot 12 passes as 12,
    // while 256 would arrive as 0.
    return CommandForm ? uint8_t(CommandForm->RememberedSlot) : 0;
  }
  bool HeadquartersWarMarked() const override {
    return CreationPanel && CreationPanel->seaSwitch != 0;
  }
  void KeepLottoPeriod(uint16_t period) override {
    if (ControlForm) ControlForm->LottoPeriod = period;
  }
  void SetBarItem(uint16_t id) override {
    if (ControlForm) ControlForm->TravelItem = id;
  }
  // The control bar's current pet is the one the pet windows chose; 0 while none is chosen.
  int32_t PetId() const override { return wb_Role1 ? wb_Role1->GetPetId() : 0; }
  // The item use of 58204 keeps its count byte, which names the piece message 190 removes.
  uint8_t VariantByte() const override { return Panel().lastItemByte; }

  // The panel's action waiting for the server (see CommandPanelValues::pendingValue).
  int32_t PendingCommand() const override { return Panel().pendingValue; }
  int32_t PendingCommandArg() const override { return Panel().pendingArg; }
  // Clears the argument along with the value, whereas ClearPendingListRequest clears the value
  // alone and leaves pendingArg as it was.
  void ClearPendingCommand() override { Panel().pendingValue = Panel().pendingArg = 0; }
  // The merchant's rest sends the gun request with a one-byte item text, [1], and the count byte
  // the item use left in the panel.
  void SendPendingGunCommand() override {
    // The length is passed explicitly because the bytes are not text: a count byte of 0 still
    // belongs to the two bytes sent.
    const char data[] = {1, char(Panel().lastItemByte)};
    if (auto* sender = RecreationSender()) sender->SendGunCommand(kRestGunSub, {data, sizeof data});
  }
  // The inviter goes into the same field that PendingCommand and PendingListRequest read, so
  // storing it replaces whatever was waiting. CommandPanelPendingValue reads it and resets it to 0
  // in one step, so a second call finds nothing.
  void SetPendingInviter(int32_t id) override { Panel().pendingValue = id; }
  // The joint practice's end takes the partner, leaving nothing pending.
  int32_t CommandPanelPendingValue() override { return std::exchange(Panel().pendingValue, 0); }
  bool LearningFromTeacher() const override {
    return CommandForm && CommandForm->StudyingFromMaster;
  }
  // The value a list keeps while it works (a bag slot, a chosen line); while one is kept the
  // cursor does not re-arm its last command.
  bool SelectionListPending() const override { return SelectionList && SelectionList->Context3; }
  void ClearSelectionListPending() override {
    if (SelectionList) SelectionList->Context3 = 0;
  }

  // An item-started mini-game ends without a report to the server.
  void SetMiniGameFlag() override { Panel().miniGameFlag = true; }
  // Reads the very flag SetMiniGameFlag raises. Reading does not lower it, so it keeps answering
  // true until ClearGameStop is called.
  bool GameStopRequested() override { return Panel().miniGameFlag; }
  void ClearGameStop() override { Panel().miniGameFlag = false; }

  void ShowMazeMap() override {
    if (ShowMap) ShowMap->Open();
  }
  // The summons item's cursor is loaded; the pick names whom the summons is given to.
  void BeginSummonsPick(uint16_t id) override {
    // The pick happens after this method has returned, so the id is captured by value. The
    // callback ignores the picked number and the shift state it receives and passes on only the
    // item.
    if (Cursor) Cursor->BeginTargetPick([id](int32_t, TShiftState) { PickAskTarget(id); });
  }
  void SendWatchManRequest() override { AskAboutPickedMan(); }

  // F1..F8 press the eight command shortcuts (0..7); Alt+1..8 the eight quick-use slots
  // (8..15).
  KitShortcut Shortcut(int32_t index) const override {
    // A negative index has to be stopped before the cast to size_t further down, which would make
    // it huge.
    if (!ControlForm || index < 0) return {};
    if (index < int32_t(ControlForm->Tags.size())) {
      Twb_TagButton* tag = ControlForm->Tags[size_t(index)];
      // A tag position can be empty and then gives an empty shortcut, as an index out of range
      // does.
      return tag ? KitShortcut{tag, tag->Command} : KitShortcut{};
    }
    // Indexes past the tags count on into the quick slots: with eight tags, index 10 is quick slot
    // 2. A quick slot carries command 0, whereas a tag carries its own command.
    const size_t slot = size_t(index) - ControlForm->Tags.size();
    return slot < ControlForm->QuickSlots.size() ? KitShortcut{ControlForm->QuickSlots[slot], 0}
                                                 : KitShortcut{};
  }
  // The portable stall's two timers (frozen in state 1), shown by the stall item's pop-up.
  TicketTimer TrainingTicket(int which) const override {
    // There are just two timers; another number gets a default ticket instead of an access past
    // the array.
    if (which < 0 || which > 1) return {};
    const StallTimer& timer = BarStall().timers[size_t(which)];
    // Start and duration are handed over as stored, so working out the time left, and taking the
    // frozen state into account, is up to the caller.
    return {timer.start, timer.duration, timer.state == kStallTimerFrozen};
  }

  void AnswerPracticeInvite(bool confirmed, int32_t inviterId) override {
    AnswerJointTraining(confirmed, inviterId);
  }
  void LoveTargetPicked(int32_t, uint32_t) override { PickLoveMessageTarget(); }

  void SetAttackMode(uint8_t mode) override { Panel().attackMode = mode; }
  uint8_t AttackMode() const override { return Panel().attackMode; }
  void SetRemainingDisplay(bool shown, uint8_t kind, uint16_t count) override {
    if (!ControlForm) return;
    ControlForm->RemainingShown = shown;
    ControlForm->RemainingKind = kind;
    ControlForm->RemainingCount = count;
  }

  void ShowChoiceList(int32_t kind, const std::string& text) override {
    ::ShowChoiceList(uint8_t(kind), text);
  }
  void ShowServerList(uint8_t code, uint8_t sub, const std::string& data) override {
    ::ShowServerList(code, sub, data);
  }

  PanelItemInUse CommandPanelItem() const override {
    const CommandPanelValues& panel = Panel();
    return {panel.lastItem, panel.lastItemValue, panel.lastItemByte};
  }
  void SendManCommand() override { EndHeartCircleCommand(); }
  void SetMapMarks(std::string_view records) override {
    if (!WorldMapForm) return;
    // The world map takes the records first, because the small map's members are then read from
    // its decoded marks and not from the raw bytes.
    WorldMapForm->SetMarks(reinterpret_cast<const uint8_t*>(records.data()), records.size());
    // A closed small map is not updated; the marks remain in the world map's window.
    if (!SmallMapForm || !SmallMapForm->Visible) return;
    // Sized for the most marks a map can have. Since count never runs ahead of i, the array is
    // large enough as long as MarkCount stays within kMaxMarks.
    std::array<MemberPlace, TRusk_MapForm::kMaxMarks> places{};
    int32_t count = 0;
    for (int32_t i = 0; i < WorldMapForm->MarkCount; ++i) {
      const WorldMapMark& mark = WorldMapForm->Marks[size_t(i)];
      // Marks with map number 0 are dropped and the others close up: map numbers 5, 0, 7 become
      // places 0 and 1 with a count of 2.
      if (mark.MapNo != 0) places[size_t(count++)] = {mark.MapNo, mark.X, mark.Y};
    }
    // The array ends with this method, so SetMembers must take what it needs during the call and
    // not keep the pointer.
    SmallMapForm->SetMembers(places.data(), count);
  }

  bool CtrlHeld() const override { return ControlForm && ControlForm->CtrlHeld; }
  void ShowMapName(const std::string& name) override {
    if (ControlForm) ControlForm->MapName = name;
  }
  void ShowFriendOnline(int32_t playerId, int32_t state) override {
    if (NoteForm) NoteForm->ShowFriendOnline(playerId, uint8_t(state));
  }

  void SetMessageDisplayMode(int32_t mode) override {
    if (NoteForm) NoteForm->DisplayMode = uint8_t(mode);
  }
  void ClearMessageExtendedView() override {
    if (NoteForm) NoteForm->BackgroundOn = false;
  }
  uint8_t MessageDisplayMode() const override { return NoteForm ? NoteForm->DisplayMode : 0; }
  // The log keeps each message's first 90 bytes.
  bool LogHoldsLine(const std::string& text) override {
    if (!NoteForm) return false;
    // The same cut has to be made here, or a text of 120 bytes would never equal its entry of 90.
    // A shorter text is compared whole, and the match must be exact.
    const std::string head = text.substr(0, 90);
    return std::find(NoteForm->History.begin(), NoteForm->History.end(), head) !=
           NoteForm->History.end();
  }
  void HideSystemButtons() override { QueueSystemButtons(false); }
  void ShowSystemButtons() override { QueueSystemButtons(true); }
  // Moves the buttons alone; the two methods above also queue the important notice through the
  // society port.
  void QueueMainWindows(bool shown) override { QueueButtons(shown); }
  // The services' menus in the shared selection list; an open list keeps what it shows.
  void ShowSelectionList(const ListMenu& menu) override {
    if (!SelectionList || SelectionList->Shown) return;
    TVorn_Form& list = *SelectionList;
    list.SetBounds(menu.left, menu.top, menu.width, menu.height);
    list.BackPictureName = menu.picture;
    list.Title = menu.title;
    list.TitleColor = menu.titleColour;
    // A title top of 0 means that the menu has no wish of its own, and the list's current value
    // stays.
    if (menu.titleTop != 0) list.TitleTop = menu.titleTop;
    list.LargeTitle = menu.largeTitle;
    list.LineColor = menu.lineColour;
    list.LineLeft = menu.lineLeft;
    // The list's three context fields have separate uses: Context is what SelectionListTag
    // reports, Context2 carries the menu's value, and Context3 is the pending value that
    // ClearSelectionListPending resets.
    list.Context2 = menu.value;
    list.OnChoose = menu.chosen;
    list.OnHover = menu.hovered;
    for (const std::string& line : menu.lines) list.AddLine(line);
    list.ShowForm(menu.mode);
    // Line height and text top apply in mode 1 only and are set after ShowForm, unlike in
    // ShowList, which sets both beforehand. In other modes the menu's two values are ignored.
    if (menu.mode == 1) {
      list.SetLineHeight(menu.lineHeight);
      list.SetTextTop(menu.textTop);
    }
  }
  // The marriage services' divorces and the picks of a partner, answered by the command panel,
  // and the bought blast ship.
  void ConfirmDivorce() override { AskDivorce(::ConfirmDivorce); }
  void ConfirmForcedDivorce() override { AskDivorce(ConfirmPaidDivorce); }
  void ProposalTargetPicked() override { PickMarriagePartner(); }
  void WatchTargetPicked() override { PickEventPartner(); }
  void BombBoatConfirmed() override { ConfirmBuyBlastShip(true); }

  // Both kinds of divorce put the same question and differ only in the function that takes the
  // reply. It is called for a refusal too, with false, so it must handle both results. The pointer
  // is captured by value because the reply comes through a callback; without the dialog nothing is
  // asked and answer is never called.
  static void AskDivorce(void (*answer)(bool)) {
    if (OKCancelForm)
      OKCancelForm->Ask(0, "你确定要离婚吗？", [answer](bool ok, int32_t) { answer(ok); });
  }

  static void QueueSystemButtons(bool show) {
    Reach<SocietyPort>().QueueImportantNotice(show);
    QueueButtons(show);
  }
  static void QueueButtons(bool show) {
    if (!MenuHandler || !SysButtons) return;
    for (const auto& button : *SysButtons) {
      // The array may have empty places, which are skipped in both directions.
      if (!button) continue;
      if (show) {
        MenuHandler->ShowLater(button.get());
      } else {
        MenuHandler->HideLater(button.get());
      }
    }
  }

 private:
  // The war HUD's all-channel repeats, apart from the control bar's.
  ChatRepeatGuard warRepeat_;
};

}  // namespace

void InstallChatAnswers() {
  // The unique_ptr hands the object over to the port's holder. Its class is local to this source,
  // so callers can use it only through the ChatPort interface.
  AdoptAnswer<ChatPort>(std::make_unique<ChatAnswers>());
}
