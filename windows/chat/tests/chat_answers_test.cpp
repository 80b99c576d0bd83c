// What the control bar and the command panel answer for the code below them: the shortcut the
// hot keys press, the stall timers the stall item's pop-up reads, the panel's pending value
// that the server's answers and the cursor's timed work take, its remembered slot and the rest's
// gun request, and what the bar keeps for the lottery and the teleport items.
#include "windows/chat/chat_answers.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/tournaments/wcg_sel_party.h"
#include "net/requests_facilities.h"
#include "net/requests_lottery.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/society_port.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/contact_window.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/sys_button.h"
#include "windows/chat/stall_timers.h"
#include "windows/items/item_images.h"
#include "windows/tests/chat_fixture.h"
#include "world/role/own_role.h"
#include "world/role/rules/created_arts.h"

namespace {

class ChatAnswersTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    InstallChatAnswers();
  }
  static ChatPort& Answers() { return Reach<ChatPort>(); }
};

// F1..F8 reach the eight command shortcuts with the command each holds (1010 and 2024 are
// pressed even over a modal window); Alt+1..8 the eight quick-use slots below them.
TEST_F(ChatAnswersTest, TheHotKeysShortcutsAreTheCommandShortcutsThenTheQuickSlots) {
  Twb_ControlForm& bar = *ControlForm;
  bar.Tags[0]->SetCommand(1010);
  bar.Tags[7]->SetCommand(-1);
  const struct {
    int32_t index;
    Twb_GrBasic* button;
    int32_t value;
  } cases[] = {
      {0, bar.Tags[0], 1010},     {7, bar.Tags[7], -1}, {8, bar.QuickSlots[0], 0},
      {15, bar.QuickSlots[7], 0}, {16, nullptr, 0},     {-1, nullptr, 0},
  };
  for (const auto& c : cases) {
    const KitShortcut shortcut = Answers().Shortcut(c.index);
    EXPECT_EQ(shortcut.button, c.button) << c.index;
    EXPECT_EQ(shortcut.value, c.value) << c.index;
  }
  ControlForm.Free();
  EXPECT_EQ(Answers().Shortcut(0).button, nullptr);
}

// The stall item's pop-up reads the bar's two stall timers: stored seconds, start and whether
// the timer is frozen (state 1).
TEST_F(ChatAnswersTest, TheStallTimersAreReadAsTheTicketTimers) {
  BarStall().timers[0] = {kStallTimerFrozen, 5000, 300};
  BarStall().timers[1] = {kStallTimerRunning, 7000, 60};
  const TicketTimer first = Answers().TrainingTicket(0), second = Answers().TrainingTicket(1);
  EXPECT_TRUE(first.frozen);
  EXPECT_EQ(first.storedSeconds, 300);
  EXPECT_EQ(first.startMs, 5000u);
  EXPECT_FALSE(second.frozen);
  EXPECT_EQ(second.storedSeconds, 60);
  EXPECT_EQ(Answers().TrainingTicket(2).storedSeconds, 0);
}

// The joint practice's inviter waits in the panel until the practice's end takes him; the
// intimidated NPC waits with his second word until the server's answer clears it.
TEST_F(ChatAnswersTest, ThePendingValueIsTakenOnceOrCleared) {
  Answers().SetPendingInviter(20002);
  EXPECT_EQ(Answers().PendingCommand(), 20002);
  EXPECT_EQ(Answers().CommandPanelPendingValue(), 20002);
  EXPECT_EQ(Answers().CommandPanelPendingValue(), 0);
  Panel().pendingValue = 41000;
  Panel().pendingArg = 77;
  EXPECT_EQ(Answers().PendingCommandArg(), 77);
  Answers().ClearPendingCommand();
  EXPECT_EQ(Answers().PendingCommand(), 0);
  EXPECT_EQ(Answers().PendingCommandArg(), 0);
}

// An option that records its request's family in the selection list's values marks the list
// for the server's answer; only the first value counts, and no list marks nothing.
TEST_F(ChatAnswersTest, TheSelectionListIsMarkedByItsFirstValue) {
  EXPECT_FALSE(Answers().SelectionListMarked(156)) << "no list";
  TVorn_Form& list = SelectionList.Create();
  const struct {
    std::vector<int32_t> values;
    bool marked;
  } cases[] = {{{}, false}, {{156}, true}, {{156, 3}, true}, {{3, 156}, false}, {{155}, false}};
  for (const auto& c : cases) {
    list.Values = c.values;
    EXPECT_EQ(Answers().SelectionListMarked(156), c.marked) << c.values.size();
  }
}

// The remembered slot is the command panel's: a new game stage's panel holds none (0), and
// without a panel nothing is kept and the travel request's slot byte is 0.
TEST_F(ChatAnswersTest, TheRememberedSlotGoesWithTheCommandPanel) {
  CommandForm.Create();
  EXPECT_EQ(Answers().TravelPlaceSlot(), 0);
  Answers().RememberSlot(17);
  EXPECT_EQ(Answers().RememberedSlot(), 17);
  EXPECT_EQ(Answers().TravelPlaceSlot(), 17);
  CommandForm.Create();
  EXPECT_EQ(Answers().RememberedSlot(), 0) << "a re-login's panel forgets the slot";
  EXPECT_EQ(Answers().TravelPlaceSlot(), 0);
  CommandForm.Free();
  Answers().RememberSlot(5);
  EXPECT_EQ(Answers().RememberedSlot(), -1);
  EXPECT_EQ(Answers().TravelPlaceSlot(), 0);
}

// The inventory follows the command panel's ready flag, which an escort consignment visit
// clears while it holds the panel; without a panel nothing holds it shut.
TEST_F(ChatAnswersTest, TheInventoryFollowsTheCommandPanelsReadyFlag) {
  EXPECT_TRUE(Answers().InventoryAllowed());
  CommandForm.Create();
  EXPECT_TRUE(Answers().InventoryAllowed());
  CommandForm->Ready = false;
  EXPECT_FALSE(Answers().InventoryAllowed());
  CommandForm->Ready = true;
  EXPECT_TRUE(Answers().InventoryAllowed());
  CommandForm.Free();
}

// The merchant's rest sends gun request 15 with the one-byte item text [1] and the count byte
// the last item use left in the panel, whichever way it was written.
TEST_F(ChatAnswersTest, TheRestsGunRequestCarriesThePanelsItemKind) {
  const struct {
    void (*use)(ChatPort&);
    const char* sent;
  } cases[] = {
      {[](ChatPort& panel) { panel.SetUsedItemKind(3); }, "A3 0F 01 03"},
      {[](ChatPort& panel) { panel.RememberPiece(58204, 7, 200); }, "A3 0F 01 C8"},
  };
  for (const auto& c : cases) {
    c.use(Answers());
    Answers().SendPendingGunCommand();
    EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{c.sent});
  }
}

// The command panel's mark of the sea headquarters war follows the war-start message's switch,
// and entering the sea headquarters is refused while it is set.
TEST_F(ChatAnswersTest, TheWarMarkRefusesEnteringTheSeaHeadquarters) {
  EXPECT_FALSE(Answers().HeadquartersWarMarked()) << "before any war-start message";
  const struct {
    uint8_t seaSwitch;
    std::vector<std::string> sent;
  } cases[] = {{1, {}}, {0, {"9E 46"}}};
  for (const auto& c : cases) {
    Creation().seaSwitch = c.seaSwitch;
    EXPECT_EQ(Answers().HeadquartersWarMarked(), c.seaSwitch != 0);
    FacilitySender()->SendJoinSiege(70, 0);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << int(c.seaSwitch);
  }
}

// The control bar keeps the lottery period the prize request asks for and the teleport item in
// use; with no bar they are dropped.
TEST_F(ChatAnswersTest, TheControlBarKeepsTheLotteryPeriodAndTheTravelItem) {
  LotterySender()->SendLottoPeriod(0x1234);
  EXPECT_EQ(ControlForm->LottoPeriod, 0x1234);
  EXPECT_EQ(TakeQueuedRequests().size(), 1u);
  Answers().SetBarItem(58118);
  EXPECT_EQ(ControlForm->TravelItem, 58118);
  ControlForm.Free();
  Answers().KeepLottoPeriod(7);
  Answers().SetBarItem(48022);
}

// The bar's current pet is the pet the pet windows chose: the pet items (29017, the feeding
// prompt) act only while one is chosen.
TEST_F(ChatAnswersTest, TheCurrentPetIsTheChosenPet) {
  EXPECT_EQ(Answers().PetId(), 0);
  Twb_Role& role = wb_Role1.Create();
  role.pets[2].itemId = 52002;
  for (const auto& [chosen, id] : {std::pair{0, 0}, std::pair{2, 52002}, std::pair{6, 0}}) {
    role.selectedPet = uint8_t(chosen);
    EXPECT_EQ(Answers().PetId(), id) << chosen;
  }
}

// The hosted games hide the important-notice strip with the system buttons and show both again;
// the start of a game also ends the message window's extended view, whatever its mode.
TEST_F(ChatAnswersTest, TheImportantNoticeGoesWithTheSystemButtonsAndTheExtendedViewEnds) {
  struct Strip final : public SocietyPort {
    void QueueImportantNotice(bool shown) override { queued.push_back(shown); }
    std::vector<bool> queued;
  };
  Strip& strip = LayerAnswer<SocietyPort>(std::make_unique<Strip>());
  Answers().HideSystemButtons();
  Answers().ShowSystemButtons();
  EXPECT_EQ(strip.queued, (std::vector<bool>{false, true}));
  NoteForm->CycleDisplayMode();
  ASSERT_TRUE(NoteForm->BackgroundOn);
  EXPECT_EQ(Answers().MessageDisplayMode(), 2);
  Answers().ClearMessageExtendedView();
  EXPECT_FALSE(NoteForm->BackgroundOn);
  EXPECT_EQ(NoteForm->DisplayMode, 2) << "the mode is set on its own";
}

// A battle hides the six system buttons alone and shows them again; the important-notice strip
// stays as it was.
TEST_F(ChatAnswersTest, TheBattleHidesTheSystemButtonsButNotTheImportantNotice) {
  struct Strip final : public SocietyPort {
    void QueueImportantNotice(bool shown) override { queued.push_back(shown); }
    std::vector<bool> queued;
  };
  Strip& strip = LayerAnswer<SocietyPort>(std::make_unique<Strip>());
  CreateSysButtons();
  const auto shown = [] {
    MenuHandler->Tick();
    int32_t n = 0;
    for (const auto& button : *SysButtons) n += button && button->Visible ? 1 : 0;
    return n;
  };
  ASSERT_EQ(shown(), 6);
  Answers().QueueMainWindows(false);
  EXPECT_EQ(shown(), 0);
  Answers().QueueMainWindows(true);
  EXPECT_EQ(shown(), 6);
  EXPECT_TRUE(strip.queued.empty());
  FreeSysButtons();
}

// The server's refused-mail list opens the contact window on it; a window already open keeps
// its own list.
TEST_F(ChatAnswersTest, TheRefusedMailListOpensTheContactWindowUnlessOneIsOpen) {
  Answers().OpenRefusedMailList(Bytes{}.ShortText("Amy", 0).str());
  ASSERT_TRUE(StopListen);
  EXPECT_EQ(StopListen->Mode, 3);
  EXPECT_EQ(StopListen->Names, std::vector<std::string>{"Amy"});
  Answers().OpenRefusedMailList(Bytes{}.ShortText("Bob", 0).str());
  EXPECT_EQ(StopListen->Names, std::vector<std::string>{"Amy"});
}

// While the cross-server camp chooser is open it is the window the manager keeps presses in.
TEST_F(ChatAnswersTest, TheCampChooserIsTheOpenCrossServerChooser) {
  EXPECT_EQ(Answers().Window(GameWindow::kCampChooser), nullptr);
  OpenWcgSelParty();
  EXPECT_EQ(Answers().Window(GameWindow::kCampChooser), WcgSelParty.get());
  WcgSelParty->CloseWindow();
  EXPECT_EQ(Answers().Window(GameWindow::kCampChooser), nullptr);
}

}  // namespace
