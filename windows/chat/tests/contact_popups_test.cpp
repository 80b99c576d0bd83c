// The message log's name pop-up, the channel colours and the channel subscription and hot-key
// windows.
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/channel_forms.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/name_pop.h"
#include "windows/chat/note_colours.h"
#include "windows/chat/note_form.h"
#include "windows/tests/chat_fakes.h"
#include "windows/tests/contact_fixture.h"

namespace {

// Drives the message log's name pop-up, the colour picker and the channel windows through their
// public methods, and reads the outcome from notices, queued packets and stored contact settings.
// The pop-up acts on the right-clicked line and speaker, so SetUp fills those in before opening
// it. Edits in the picker and the channel window stay in that window until it is accepted or
// confirmed, and closing drops them.
class NamePopTest : public ContactTest {
 protected:
  void SetUp() override {
    ContactTest::SetUp();
    AddPlayer(900, "Amy");
    // With 200 x's the line is longer than the 90 bytes the copy item takes, so the cut shows.
    NoteForm->AddLogLine("<全>Amy: " + std::string(200, 'x'), 1, false, 900);
    NoteForm->RightClickedLine = 0;
    NoteForm->RightClickedSpeaker = 900;
    OpenNamePop(100, 100);
  }
};

TEST_F(NamePopTest, ItemsOneAndTwoNeedASpeaker) {
  NoteForm->RightClickedSpeaker = -1;  // a continuation line
  NotePop->RunItem(1);
  NotePop->RunItem(2);
  EXPECT_FALSE(PrlFileExists("zqi0000000007.stp"));
  EXPECT_TRUE(contacts->friendNames.empty());
  NoteForm->RightClickedSpeaker = 900;
  NotePop->RunItem(2);
  EXPECT_EQ(contacts->friendNames, (std::vector<std::string>{"Amy"}));
}

// The count starts at the line's first byte, so the channel tag and the speaker's name use up part
// of the 90.
TEST_F(NamePopTest, CopyTakesTheFirst90BytesOfTheMessage) {
  NotePop->RunItem(5);
  EXPECT_EQ(platform::GetClipboardText(), ("<全>Amy: " + std::string(200, 'x')).substr(0, 90));
}

TEST_F(NamePopTest, SparInvitationsAreRefusedByMapAndParty) {
  // The two special maps refuse even a player without a party; on map 100 the refusal comes from
  // being in a party without leading it.
  const struct {
    int32_t map;
    bool inParty, leader;
    const char* notice;
  } refusals[] = {{17108, false, false, "此场景不能使用此指令"},
                  {1742, false, false, "特殊场景不能使用此指令"},
                  {100, true, false, "你不是队长"}};
  for (const auto& c : refusals) {
    // Without this, the notices of earlier cases would still be in the comparison.
    NoteForm->NoticeQueue.clear();
    net->own.map = c.map;
    contacts->party = {c.inParty, c.leader, 2};
    NotePop->RunItem(4);
    EXPECT_EQ(Notices(), (std::vector<std::string>{c.notice})) << c.map;
  }
  EXPECT_TRUE(Queued().empty());
}

TEST_F(NamePopTest, ASingleInvitationWaitsForTheAnswer) {
  net->own.map = 2807;
  Panel().sparState = 3;
  NotePop->RunItem(4);
  // The speaker's id follows the two leading bytes in little-endian order: 84 03 00 00 is 0x384,
  // or 900. The explicit length keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(Queued(), (std::vector<std::string>{std::string("\x9B\x14\x84\x03\x00\x00", 6)}));
  EXPECT_EQ(TimedOKCancelForm->Prompt, "等待对方回应中，需扣除一张生死帖");
  EXPECT_FALSE(TimedOKCancelForm->OKButton->Visible);
  EXPECT_EQ(TimedOKCancelForm->CancelButton->Left, 70);
  EXPECT_TRUE(contacts->sparWaiting);
  // The state was 3 before the invitation, so this 0 shows that inviting resets it.
  EXPECT_EQ(Panel().sparState, 0);
  TimedOKCancelForm->Cancel();  // as when the 60 seconds run out
  EXPECT_EQ(Queued().back(), std::string("\x9B\x16"));
}

TEST_F(NamePopTest, APartyLeaderInvitesByName) {
  contacts->party = {true, true, 2};
  NotePop->RunItem(4);
  // The party request also carries id 900, but under 9B 17, and giving up sends 9B 19 where a
  // single invitation sends 9B 16.
  EXPECT_EQ(Queued(), (std::vector<std::string>{std::string("\x9B\x17\x84\x03\x00\x00", 6)}));
  EXPECT_EQ(TimedOKCancelForm->Prompt, "等待对方回应中");
  EXPECT_EQ(TimedOKCancelForm->CancelButton->Left, 100);
  TimedOKCancelForm->Confirm();
  EXPECT_EQ(Queued().size(), 1u) << "an answered wait sends nothing more";
  // Confirm has ended the first wait, so a second invitation is needed to have something to
  // cancel.
  NotePop->RunItem(4);
  TimedOKCancelForm->Cancel();
  EXPECT_EQ(Queued().back(), std::string("\x9B\x19"));
}

// ---- Colours ----

class ColourTest : public ContactTest {};

TEST_F(ColourTest, ResetGivesTheDefaultsAndThePickerEditsOneSlot) {
  OpenNoteColours();
  SetNoteColor->ResetColours();
  EXPECT_EQ(contacts->colours, kDefaultChannelColours);
  // Slots are 20 pixels high and start at 72, so this point is 5 pixels into slot 2.
  MoveMouse(SetNoteColor->Left + 120, SetNoteColor->Top + 72 + 20 * 2 + 5);
  SetNoteColor->MouseDown(0, MenuHandler->MouseX, MenuHandler->MouseY);
  ASSERT_TRUE(SelectColor);
  TVorn_SelectColor& picker = *SelectColor;
  EXPECT_EQ(picker.Slot, 2);
  EXPECT_EQ(picker.Fields[1]->RawText, "63");  // 0x07E0
  // Red has 5 bits in the 16-bit colour, so 40 is past its maximum of 31: the field is blanked and
  // the colour stays. With 31 the result is 0xF800 | 0x07E0 = 0xFFE0.
  picker.Fields[0]->SetText("40");
  picker.ReadFields();
  EXPECT_EQ(picker.Fields[0]->RawText, "");
  EXPECT_EQ(picker.Colour, 0x07E0);
  picker.Fields[0]->SetText("31");
  picker.ReadFields();
  EXPECT_EQ(picker.Colour, 0xFFE0);
  picker.Close();  // cancel
  EXPECT_EQ(contacts->colours[2], 0x07E0);
  OpenNoteColours();
  // The mouse has not moved since the first press, so this opens slot 2 again.
  SetNoteColor->MouseDown(0, MenuHandler->MouseX, MenuHandler->MouseY);
  SelectColor->Colour = 0xF800;
  SelectColor->ShowComponents();
  EXPECT_EQ(SelectColor->Fields[0]->RawText, "31");
  EXPECT_EQ(SelectColor->Fields[1]->RawText, "0");
  SelectColor->Accept();
  EXPECT_EQ(contacts->colours[2], 0xF800);
}

// ---- Channels ----

class ChannelFormTest : public ContactTest {
 protected:
  // Presses switch k (1-based) of the window.
  static void Press(ChannelSwitchForm& form, int32_t k) {
    // Switch rectangles are relative to the window, so its position is added to get screen
    // coordinates.
    const Rect& r = form.Switches[size_t(k - 1)].rect;
    form.MouseDown(0, form.Left + r.left + 2, form.Top + r.top + 2);
  }
};

TEST_F(ChannelFormTest, ConfirmTellsTheServerEveryChannel) {
  OpenChannelForm();
  Press(*ChannelForm, 9);  // channel 10
  ChannelForm->Confirm();
  std::string expected = "\x2A";
  // One leading byte and 13 pairs of channel number and flag give 1 + 13 * 2 = 27 bytes. The
  // numbers go out as raw bytes, not digits, and channel 8 is sent as 0.
  for (int channel = 1; channel <= 13; ++channel) {
    expected += char(channel);
    expected += char(channel == 8 ? 0 : 1);
  }
  ASSERT_EQ(Queued(), (std::vector<std::string>{expected}));
  EXPECT_EQ(expected.size(), 27u);
  EXPECT_EQ(contacts->channels[9], 1);
}

TEST_F(ChannelFormTest, CancelKeepsTheStoredFlags) {
  OpenChannelForm();
  Press(*ChannelForm, 1);
  ChannelForm->Close();
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(contacts->channels[0], 1);
  OpenChannelHotKey();
  Press(*ChannelHotKey, 8);
  // Unlike the channel window, confirming here stores the flag without sending a packet.
  ChannelHotKey->Confirm();
  EXPECT_EQ(contacts->hotKeys[7], 0);
  EXPECT_TRUE(Queued().empty());
}

}  // namespace
