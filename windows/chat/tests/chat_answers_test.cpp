// What the control bar and the command panel answer for the code below them: the shortcut the
// hot keys press, the stall timers the stall item's pop-up reads, and the panel's pending value
// that the server's answers and the cursor's timed work take.
#include "windows/chat/chat_answers.h"

#include "ui/ports/chat_port.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/stall_timers.h"
#include "windows/items/item_images.h"
#include "windows/tests/chat_fixture.h"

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
  // The travel request's slot byte: none remembered sends 0.
  EXPECT_EQ(Answers().TravelPlaceSlot(), 0);
  Answers().RememberSlot(17);
  EXPECT_EQ(Answers().TravelPlaceSlot(), 17);
}

}  // namespace
