// What Chat answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"

enum class GameWindow : uint8_t;
enum class SetupWindow : uint8_t;

struct ListMenu;
struct BoxStoredItem;
class Twb_Button;
class Twb_Editor;
class Twb_Form;
class Twb_GrBasic;

struct LogisticsLine {
  std::string text;
  uint16_t item = 0;
};

// The pet values the control bar keeps for the pet items.
struct ControlBarPet {
  int32_t current = 0, maximum = 0, attribute = 0;
  uint8_t state = 0;  // 0..6
};

// The control bar's crown marker of the crown arena: 1 or 2 (0 none) and the main loop's time
// it was set.
struct ControlBarCrown {
  uint8_t marker = 0;
  uint32_t setMs = 0;
};

// One of the control bar's two training-room ticket timers.
struct TicketTimer {
  uint32_t startMs = 0;       // the millisecond clock at its start
  int32_t storedSeconds = 0;  // the remaining time when it started
  bool frozen = false;
};

// The command panel's item in use (cursor kind 47).
struct PanelItemInUse {
  uint16_t id = 0, value = 0;
  uint8_t variant = 0;
};

// The logistics centre's lists in the shared selection list (TVorn_Form), with the settings of
// their kind; the lines of the item lists carry the item ids.
enum class LogisticsList : uint8_t {
  kOwnCentre,    // "物流中心所有物品", no line procedure
  kBankToStore,  // "请选择欲存放物品", AskStoreAmount
  kOtherCentre,  // "请选择欲提领物品", AskTakeAmount
  kPermitters,   // "玩家名单", ChooseLogisticsAction
  kAuthorised,   // "授权名单"
};

// What a hot key presses on the control bar: 0..7 the eight command shortcuts, whose value is
// the command each holds; 8..15 the eight quick-use slots, whose value is 0.
struct KitShortcut {
  Twb_GrBasic* button = nullptr;
  int32_t value = 0;
};

class ChatPort {
 public:
  virtual ~ChatPort() = default;
  // Messages 62 and 70: the records of the message, handed on whole.
  virtual void ShowMailList(const std::string& /*payload*/) {}
  virtual void ShowLetters(const std::string& /*payload*/) {}
  // A letter waits or not; one from a player also clears the bird's system flag.
  virtual void SetMailWaiting(bool /*waiting*/, bool /*fromPlayer*/) {}
  // Message 152: the organisation letter's window opens, or its writing ends.
  virtual void OpenOrgMail() {}
  virtual void EndOrgMailWriting() {}
  // Message 190 sub-codes 4 and 5: the refused-mail list the server keeps (names each after a
  // length byte) opens the contact window; the answer to an add or a removal.
  virtual void OpenRefusedMailList(const std::string& /*names*/) {}
  virtual void RefusedMailResult(const std::string& /*payload*/) {}

  // A war map hides the control bar and the second message log and moves the channel pop-up to
  // the right; another map shows the bar (and the second log unless it was made smaller) with
  // the pop-up back at the left.
  virtual void ShowWarLayout(bool /*war*/) {}
  // The control bar hides, or shows again, at the menu handler's next pass: a dialogue battle
  // hides it while its lines are shown.
  virtual void ShowControlBarLater(bool /*shown*/) { NotBuilt("ShowControlBarLater"); }
  virtual void EndManCommand() {}

  // The variant byte of the item removed by message 190 sub-code 19.
  virtual uint8_t VariantByte() const { return 0; }
  virtual void SetPendingInviter(int32_t /*id*/) {}
  // AnswerPracticeInvite: [148][2][inviter:4][1 OK / 2 cancel].
  virtual void AnswerPracticeInvite(bool /*confirmed*/, int32_t /*inviterId*/) {}
  // LoveTargetPicked, the continuation of the love target pick.
  virtual void LoveTargetPicked(int32_t /*button*/, uint32_t /*shift*/) {}

  virtual PanelItemInUse CommandPanelItem() const { return {}; }
  // Twb_CommandForm.SendManCommand, when the cursor holds a man command.
  virtual void SendManCommand() {}
  // The world map keeps the whole 6-byte mark records (at most ten); the small map, when open,
  // draws them again.
  virtual void SetMapMarks(std::string_view /*records*/) {}

  // The control bar's chat input line takes the focus when it is shown.
  virtual void FocusChatInput() {}

  virtual void ShowList(LogisticsList /*list*/, const std::vector<LogisticsLine>& /*lines*/) {}
  // The open list's line (1-based) takes the text.
  virtual void ReplaceLine(int32_t /*line*/, const std::string& /*text*/) {}
  // The chosen line (1-based) the amount prompts set.
  virtual int32_t ChosenLine() const { return 0; }

  // The spar state: 0 a normal spar, 1 the other kind; it selects the answer of spar questions.
  virtual void SetSparState(uint8_t /*state*/) {}
  virtual uint8_t SparState() const { return 0; }
  virtual void ShowCoinExchangeList() {}
  virtual void CloseSelectionList() {}
  virtual bool SelectionListVisible() const { return false; }
  // The value the opener of the selection list stored in it.
  virtual uint32_t SelectionListTag() const { return 0; }
  // Whether the selection list's marker values start with this one: an option records its
  // request's family there, so the server's answer knows which option asked.
  virtual bool SelectionListMarked(int32_t /*marker*/) const { return false; }
  // The panel's answer procedures, the continuations of the handlers' questions.
  virtual void AnswerDuelChallenge(bool /*confirmed*/, int32_t /*challengerId*/) {}
  virtual void AnswerPartyInvitation(bool /*confirmed*/, int32_t /*inviterId*/) {}
  virtual void AnswerOrgDiplomacy(bool /*confirmed*/, int32_t /*kind*/) {}
  virtual void AnswerDivorceRequest(bool /*confirmed*/, int32_t /*requesterId*/) {}
  virtual void AnswerDieForLove(bool /*confirmed*/) {}
  // What the panel keeps: the name it stored when it sent the size-up request; the partner of
  // the organisation diplomacy and the state of the own organisation's request (1 sent, 2
  // answered); whether one of the wedding bookings is the own role's; the sect window's manage
  // mode as it closed.
  virtual std::string EvaluatedName() const { return {}; }
  virtual void SetDiplomacyPartner(const std::string& /*name*/) {}
  virtual uint8_t OrgWarRequest() const { return 0; }
  virtual void SetOrgWarRequest(uint8_t /*state*/) {}
  virtual bool OwnWeddingBooked() const { return false; }
  virtual uint8_t SectManageFlag() const { return 0; }
  // The panel's action waiting for the server (pendingCommand, pendingCommandArg): 111 and 112
  // lists asked through message 185, 58204 a gun command to send with the rest request, above
  // 9999 the id of an intimidated target.
  virtual int32_t PendingCommand() const { return 0; }
  virtual int32_t PendingCommandArg() const { return 0; }
  virtual void ClearPendingCommand() {}
  // The gun request of pending command 58204, sent when the merchant's rest cost is accepted.
  virtual void SendPendingGunCommand() { NotBuilt("SendPendingGunCommand"); }

  virtual std::string SecondListName(int32_t /*entry*/) const { return {}; }

  // The control bar's remaining-count display (shown, kind 1..4, count).
  virtual void SetRemainingDisplay(bool /*shown*/, uint8_t /*kind*/, uint16_t /*count*/) {}
  // The command panel's attack mode (0 peace, 1 service, 2 all).
  virtual void SetAttackMode(uint8_t /*mode*/) {}
  virtual uint8_t AttackMode() const { return 0; }

  virtual void AddLogLine(const std::string& /*text*/, int32_t /*channel*/, int32_t /*flag*/,
                          int32_t /*speaker*/) {}
  // The text with its item links shown as the items' names between "【" and "】", the links
  // checked against the announced ones first when asked; the text as it is without a log.
  virtual std::string ItemLinkNames(const std::string& text, bool /*linkCheck*/) { return text; }
  // A line of the second message window (the server's announcements), without a speaker.
  virtual void AddSecondLogLine(const std::string& /*text*/, uint8_t /*channel*/) {}
  virtual uint8_t TravelPlaceSlot() const { return 0; }
  // The command panel's mark of a running sea headquarters war, which the war-start message
  // sets and clears.
  virtual bool HeadquartersWarMarked() const { return false; }

  // The control bar keeps the lottery period last asked for.
  virtual void KeepLottoPeriod(uint16_t /*period*/) {}

  // The message log's overlay, drawn over the windows in every frame while the log exists.
  virtual void DrawNoteOverlay() {}
  virtual Twb_GrBasic* Window(GameWindow /*which*/) const { return nullptr; }
  virtual KitShortcut Shortcut(int32_t /*index*/) const { return {}; }
  // Whether a window closes itself instead of through its close button (the selection list and
  // the martial-art study window).
  virtual bool ClosesItself(const Twb_GrBasic* /*window*/) const { return false; }
  virtual void AddNotice(const std::string& /*text*/, int32_t /*colour*/) {}
  // The command panel, the role's quick slots and the other things a cursor command ends in.
  virtual void UseFireworkItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*kind*/) {}
  virtual void CommandPanelPick(int32_t /*which*/, int32_t /*button*/, uint8_t /*shift*/) {}
  // The selection list's pending value, which holds the cursor's kind back while set.
  virtual bool SelectionListPending() const { return false; }
  virtual void ClearSelectionListPending() {}
  // Takes the command panel's pending value, leaving 0.
  virtual int32_t CommandPanelPendingValue() { return 0; }
  // The command panel's flag that the player is learning from his master: the learning check
  // then leaves the decision to the server.
  virtual bool LearningFromTeacher() const { return false; }
  // The hot keys.
  virtual void EscapeToggles() {}
  virtual void StepNoteMode() {}
  virtual void ClearMessageLog() {}
  virtual void ResetMapPage() {}
  virtual void SetControlBarCtrl(bool /*held*/) {}
  // The control bar's text becomes the one a battle saved when it ends.
  virtual void SetControlBarText(const std::string& /*text*/) { NotBuilt("SetControlBarText"); }
  // The command panel's pending list request (111 or 112 for the school lists, 1 to 4 for the
  // school name prompts, 0 none), and clearing it.
  virtual int32_t PendingListRequest() const { return 0; }
  virtual void ClearPendingListRequest() {}
  // The command panel's procedure for the answer to a school name prompt (request 1 to 4).
  virtual void AnswerNamePrompt(int32_t /*request*/, uint8_t /*ok*/, const std::string& /*name*/) {}

  // ---- The command panel ----
  // The named picture of command `index` of a group; -1 for none.
  virtual int32_t CommandIcon(int32_t /*group*/, int32_t /*index*/) const { return -1; }
  virtual std::string CommandName(int32_t /*number*/) const { return {}; }
  virtual void RunCommand(int32_t /*number*/) {}
  // The message log's name pop-up at a screen point.
  virtual void OpenNamePopup(int32_t /*x*/, int32_t /*y*/) {}

  // Entry n (1..24) of the control bar's beast table; the stage controller's dragon-beast level;
  // the control bar's day value (1..7, 0 while unknown).
  virtual uint16_t BeastEntry(int32_t /*n*/) const { return 0; }
  virtual uint8_t DayValue() const { return 0; }

  // The control bar.
  virtual TicketTimer TrainingTicket(int /*which*/) const { return {}; }  // 0 or 1
  virtual ControlBarPet Pet() const { return {}; }
  // Byte n (1..18) of the control bar's option array, which the event conditions read; none (0)
  // while the bar keeps no such array.
  virtual uint8_t ControlBarOption(int32_t /*n*/) const {
    NotBuilt("ControlBarOption");
    return 0;
  }
  // The maximum life the control bar's mount table keeps for the owner's mount (ten entries by
  // man id); none while no entry names the owner.
  virtual std::optional<int32_t> MountMaxLife(int32_t /*ownerId*/) const {
    NotBuilt("MountMaxLife");
    return std::nullopt;
  }

  // The crown marker, and clearing it (marker and time) once the battle finds it stale.
  virtual ControlBarCrown Crown() const {
    NotBuilt("Crown");
    return {};
  }
  virtual void ClearCrown() { NotBuilt("ClearCrown"); }

  // The command panel's inventory flag.
  virtual bool InventoryAllowed() const { return true; }
  // ---- The war HUD's chat line ----
  // Enter in the war HUD's chat line, sent by the control bar's rules on the war channels: true
  // when the line goes to the history. `lastSend` is the time of the last send attempt (ms),
  // which the send moves on.
  virtual bool SendWarChatLine(Twb_Editor& /*input*/, int32_t /*channel*/, int32_t /*partner*/,
                               uint32_t& /*lastSend*/) {
    NotBuilt("SendWarChatLine");
    return false;
  }
  // The control bar's kind of channel button (a click steps the channel and shows its caption)
  // made on a form; its channel, and another channel shown on it.
  virtual Twb_Button* MakeChannelButton(Twb_GrBasic& /*parent*/) {
    NotBuilt("MakeChannelButton");
    return nullptr;
  }
  virtual int32_t ButtonChannel(const Twb_Button& /*button*/) const { return 0; }
  virtual void ShowButtonChannel(Twb_Button& /*button*/, int32_t /*channel*/) {}
  // The control bar's channel pop-up, at its own place.
  virtual void OpenChannelPopup() { NotBuilt("OpenChannelPopup"); }
  // The whisper-partner form, unless it is open, comes up with its name field emptied and
  // focused.
  virtual void OpenTalkerForm() { NotBuilt("OpenTalkerForm"); }
  // ---- The chat line ----
  // Whether the chat input line takes one more item link (it holds at most five).
  virtual bool ChatTakesItemLink() const { return false; }
  // Inserts a link (the byte 0 and the piece's five bytes) at the chat input line's caret.
  virtual void InsertChatItemLink(const std::string& /*run*/) {}
  // The command panel's target pick that a summons item starts, carrying the item id.
  virtual void BeginSummonsPick(uint16_t /*id*/) {}
  // Opens the maze map window.
  virtual void ShowMazeMap() {}
  // ---- What the inventory window draws and tests ----
  // The quick-use slot (0..7) whose picture the widget is; -1 for any other widget.
  virtual int32_t QuickSlotOf(const Twb_GrBasic* /*widget*/) const { return -1; }
  // The control bar's training block: its reason, empty when training is allowed.
  virtual std::string TrainingBlock() const { return {}; }

  // ---- The command panel ----
  // UsedItemId, UsedItemValue and UsedItemKind, for a later continuation.
  virtual void RememberPiece(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  // UsedItemKind alone (the count of the piece a prompt or list works on).
  virtual void SetUsedItemKind(uint8_t /*count*/) {}
  // The bag-3 slot the panel remembers for its confirmation, and reads back (-1 without a
  // panel).
  virtual void RememberSlot(int32_t /*slot*/) {}
  virtual int32_t RememberedSlot() const { return -1; }

  // The control bar's item id of a teleport item in use.
  virtual void SetBarItem(uint16_t /*id*/) {}
  // The control bar's current pet id.
  virtual int32_t PetId() const { return 0; }

  // The command panel's mini-game flag.
  virtual void SetMiniGameFlag() {}

  // Opens the numbered selection list with its text.
  virtual void ShowChoiceList(int32_t /*kind*/, const std::string& /*text*/) {}
  // The shared list window for a list the server sent; code 255 names the client's own lists.
  virtual void ShowServerList(uint8_t /*code*/, uint8_t /*sub*/, const std::string& /*data*/) {}

  // The control bar shows the name of the map entered.
  virtual void ShowMapName(const std::string& /*name*/) {}
  // The control bar's Ctrl flag: ships are drawn last and ground items again.
  virtual bool CtrlHeld() const { return false; }
  // The message log's line on a friend: state 1 came on-line, 2 went off-line.
  virtual void ShowFriendOnline(int32_t /*playerId*/, int32_t /*state*/) {}

  // The command panel's stop-game flag, which an item-started game sets; cleared after an abort.
  virtual bool GameStopRequested() {
    NotBuilt("GameStopRequested");
    return false;
  }
  virtual void ClearGameStop() { NotBuilt("ClearGameStop"); }
  // ---- The message window, the control bar and the command panel ----
  virtual void SetMessageDisplayMode(int32_t /*mode*/) { NotBuilt("SetMessageDisplayMode"); }
  // The message window leaves its extended view (the background with every row shown).
  virtual void ClearMessageExtendedView() { NotBuilt("ClearMessageExtendedView"); }
  // The message window's display mode (1..3); 0 without the window.
  virtual uint8_t MessageDisplayMode() const {
    NotBuilt("MessageDisplayMode");
    return 0;
  }
  // The message log already holds the line: some notices are not repeated.
  virtual bool LogHoldsLine(const std::string& /*text*/) {
    NotBuilt("LogHoldsLine");
    return false;
  }
  // The six system buttons and the important-notice window, hidden or shown later.
  virtual void HideSystemButtons() { NotBuilt("HideSystemButtons"); }
  virtual void ShowSystemButtons() { NotBuilt("ShowSystemButtons"); }
  // The six system buttons alone (the main screen's windows), hidden or shown later: a battle
  // leaves the important-notice window as it is.
  virtual void QueueMainWindows(bool /*shown*/) { NotBuilt("QueueMainWindows"); }
  // The shared selection list, set up, filled and shown.
  virtual void ShowSelectionList(const ListMenu& /*menu*/) { NotBuilt("ShowSelectionList"); }

  virtual void BombBoatConfirmed() { NotBuilt("BombBoatConfirmed"); }
  // The command panel's continuations of the marriage services: the picked partner of a
  // proposal, and the OK/cancel boxes of a divorce and a forced divorce.
  virtual void ProposalTargetPicked() { NotBuilt("ProposalTargetPicked"); }
  virtual void ConfirmDivorce() { NotBuilt("ConfirmDivorce"); }
  virtual void ConfirmForcedDivorce() { NotBuilt("ConfirmForcedDivorce"); }
  // The picked man to watch (36), or to ask the server about (219).
  virtual void WatchTargetPicked() { NotBuilt("WatchTargetPicked"); }
  virtual void SendWatchManRequest() { NotBuilt("SendWatchManRequest"); }
  // A person picked on the map becomes the talk target: of the sailing panel while it shows,
  // else of the war bar while it shows and the control bar does not, else of the control bar
  // while it shows.
  virtual void TakeTalkTarget(int32_t /*playerId*/) {}
  // Entering a sparring battle while its question is open in the timed OK/cancel window: the
  // question is refused, as its second button would.
  virtual void RefuseOpenDuelQuestion() { NotBuilt("RefuseOpenDuelQuestion"); }
};
