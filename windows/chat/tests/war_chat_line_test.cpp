// The war HUD's chat line on a plain form over the chat windows: the 2,000 ms gap, the war
// channels' water, the whisper partner, the repeat guard, the history and the routes from the
// channel pop-up, the whisper-partner form, the channel button and a picked name.
#include "base/now_time.h"
#include "base/talk_gates.h"
#include "battle/war/war_answers.h"
#include "battle/war/war_hud_chat.h"
#include "battle/war/war_hud_state.h"
#include "platform/keys.h"
#include "ui/ports/war_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_answers.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talk_target.h"
#include "windows/chat/talker_windows.h"
#include "windows/tests/chat_fakes.h"
#include "windows/tests/chat_fixture.h"

namespace {

// Builds the war chat controls on a bare form on top of the chat fixture. Lines are typed into the
// real edit, while the fakes record requests, notices and log lines. Channel, partner, history and
// send time live in WarHud rather than in the edit, which is why tests read them there and why
// they outlast a rebuilt set of controls.
class WarChatLineTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    InstallChatAnswers();
    InstallWarAnswers();
    WarHud.Create();
    ControlForm->Visible = false;  // the war layout hides the bar
    // Set before the controls are looked up, since a hidden HUD does not take part in chat.
    hud_.Visible = true;
    CreateWarChatControls(hud_);
    edit_ = ShownWarChatEdit();
    ASSERT_NE(edit_, nullptr);
  }
  void OnChannel(int32_t channel) { edit_->SetChannel(channel); }
  // Types the line and presses Enter `ms` milliseconds after the last send attempt.
  void WarSendAfter(uint32_t ms, const std::string& line) {
    // The clock is set from LastSendTick, not advanced. A refusal that leaves LastSendTick alone
    // therefore makes the next call start from the same point.
    wb_NowTime = WarHud->LastSendTick + ms;
    edit_->SetText(line);
    // KeyDown is given a named variable rather than the constant, as the handler can take the key
    // by reference.
    uint16_t key = platform::kVkReturn;
    edit_->KeyDown(key, 0);
  }
  void PressKey(uint16_t key) { edit_->KeyDown(key, 0); }

  Twb_Form hud_;
  Twb_WarChatEdit* edit_ = nullptr;
};

// The row leaves no overlap: the channel button ends at 528 + 76 = 604, two pixels before the edit
// at 606, which runs to 792.
TEST_F(WarChatLineTest, TheControlsLieOnTheHud) {
  EXPECT_EQ(edit_->Parent, &hud_);
  EXPECT_EQ(edit_->Left, 606);
  EXPECT_EQ(edit_->Top, 136);
  EXPECT_EQ(edit_->Width, 186);
  EXPECT_EQ(edit_->MaxLength, 84);
  ASSERT_NE(edit_->ChannelButton, nullptr);
  EXPECT_EQ(edit_->ChannelButton->Parent, &hud_);
  EXPECT_EQ(edit_->ChannelButton->Left, 528);
  EXPECT_EQ(edit_->ChannelButton->Width, 76);
  EXPECT_EQ(edit_->ChannelButton->Caption, "千里传音");
  EXPECT_EQ(edit_->ChannelPopupButton->Left, 510);
  EXPECT_EQ(edit_->ChannelPopupButton->Height, 18);
  edit_->ChannelPopupButton->OnClick();
  EXPECT_EQ(MenuHandler->Popup, ChannelPop.get());
}

// Creating controls a second time makes the new edit the shown one. Its caption comes from
// WarHud->Channel, so the channel chosen on the earlier HUD survives, and building the controls
// must not pull the focus into chat.
TEST_F(WarChatLineTest, ANewHudShowsTheKeptChannelAndLeavesTheFocus) {
  WarHud->Channel = 3;
  Twb_Form again;
  again.Visible = true;
  CreateWarChatControls(again);
  Twb_WarChatEdit* edit = ShownWarChatEdit();
  ASSERT_NE(edit, edit_);
  EXPECT_EQ(edit->ChannelButton->Caption, "门派交谈");
  EXPECT_EQ(MenuHandler->Focus, nullptr);
}

TEST_F(WarChatLineTest, AFreedHudLeavesNoLine) {
  {
    // The inner scope destroys the newer form together with its controls. The lookup must then
    // give null instead of a dangling pointer, and it does not fall back to the older edit,
    // although that one still exists.
    Twb_Form again;
    again.Visible = true;
    CreateWarChatControls(again);
    ASSERT_NE(ShownWarChatEdit(), edit_);
  }
  EXPECT_EQ(ShownWarChatEdit(), nullptr);
  EXPECT_FALSE(Reach<WarPort>().WarBarTakesChannel(2));
}

TEST_F(WarChatLineTest, NothingGoesWithin2000MillisecondsOfTheLastSend) {
  OnChannel(7);
  // A send at 51,999 is too early and one at 52,000 is allowed, so the gap is inclusive at 2,000
  // ms. The early attempt keeps its text and does not restart the gap.
  WarHud->LastSendTick = 50000;
  WarSendAfter(1999, "early");
  EXPECT_TRUE(chat->sent.empty());
  EXPECT_EQ(edit_->RawText, "early");
  EXPECT_EQ(WarHud->LastSendTick, 50000u);
  WarSendAfter(2000, "on time");
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"service on time"}));
  EXPECT_EQ(WarHud->LastSendTick, 52000u);
  EXPECT_EQ(edit_->RawText, "");
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<客>Me: on time"}));
  EXPECT_EQ(WarHud->History[0], "on time");
  // HistoryPos points at the slot for the next line, one past the line just stored in slot 0.
  EXPECT_EQ(WarHud->HistoryPos, 1);
  EXPECT_EQ(ControlForm->LastSendTime, 100000u);  // the bar's own gap is untouched
}

// Walks through the three outcomes in order: no partner chosen, a partner who is not among the
// players, and a partner who is. The first two send nothing.
TEST_F(WarChatLineTest, TheWhisperChannelNeedsAPartnerWhoIsOnline) {
  OnChannel(1);
  WarSendAfter(2000, "psst");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"未选定交谈对象"}));
  EXPECT_EQ(edit_->RawText, "");  // the refused line still goes to the history
  EXPECT_EQ(WarHud->History[0], "psst");
  WarHud->TalkTargetId = 2002;
  WarSendAfter(2000, "psst");
  EXPECT_EQ(Notices().back(), "此人不在线上");
  EXPECT_TRUE(chat->sent.empty());
  kit->players = {{2002, "Bob", ""}};
  // The sender's own closed whisper channel does not stop the line; it goes out and is logged, and
  // the notice is added afterwards.
  chat->whisperOpen = false;
  WarSendAfter(2000, "psst");
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"whisper 2002 psst"}));
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<密>Me->Bob: psst"}));
  EXPECT_EQ(NoteForm->Lines.back().channel, 3);
  EXPECT_EQ(Notices().back(), "你的密频没有打开喔！");
}

// Each row is one send with its own role. Channel 0 costs 5 water above talk grade 100, channels 3
// and 4 cost 2, channel 5 costs 1 and channel 8 is free. With 4 water a channel 0 line is refused
// and the 4 stay; with 5 it goes out and 0 are left.
TEST_F(WarChatLineTest, TheWarChannelsTakeTheirWater) {
  const struct {
    int32_t channel;
    int64_t talkGrade, water;
    bool exempt, cart;
    const char* request;  // nullptr: refused for want of water
    int64_t waterAfter;
  } cases[] = {
      {0, 101, 4, false, false, nullptr, 4},  {0, 101, 5, false, false, "world ", 0},
      {0, 100, 0, false, false, "world ", 0},  // a low talk grade talks free
      {0, 101, 0, true, false, "world ", 0},   // exempt: needs none
      {0, 101, 5, false, true, "world ", 5},   // a cart: needs water, spends none
      {3, 0, 1, false, false, nullptr, 1},    {3, 0, 2, false, false, "sect ", 0},
      {4, 0, 1, false, false, nullptr, 1},    {4, 0, 2, false, false, "org ", 0},
      {4, 0, 0, true, false, "org ", 0},      {5, 0, 0, false, false, nullptr, 0},
      {5, 0, 1, false, false, "party ", 0},   {5, 0, 3, false, true, "party ", 3},
      {8, 0, 0, false, false, "fairy ", 0},
  };
  int32_t line = 0;
  for (const auto& c : cases) {
    chat->sent.clear();
    NoteForm->NoticeQueue.clear();
    // The role belongs to a sect, an organisation and a party, so water is the one thing that can
    // stop a line here. Rebuilding it for each row also undoes the previous row's spending.
    chat->role = {.name = "Me",
                  .waterExempt = c.exempt,
                  .cartAttached = c.cart,
                  .sect = 1,
                  .organisation = 2,
                  .inParty = true};
    chat->role.attributes[43] = c.talkGrade;
    chat->role.attributes[54] = c.water;
    OnChannel(c.channel);
    // A different text for each row keeps the repeat guard out of the way, and the number names
    // the failing row.
    const std::string text = "line " + std::to_string(++line);
    WarSendAfter(2000, text);
    if (c.request) {
      EXPECT_EQ(chat->sent, (std::vector<std::string>{c.request + text})) << line;
      EXPECT_TRUE(Notices().empty()) << line;
    } else {
      EXPECT_TRUE(chat->sent.empty()) << line;
      EXPECT_EQ(Notices(), (std::vector<std::string>{"饮水度不足"})) << line;
    }
    EXPECT_EQ(chat->role.attributes[54], c.waterAfter) << line;
    // A line refused for lack of water leaves the edit just like a sent one, unlike the refusals
    // for a missing group or a closed gate.
    EXPECT_EQ(edit_->RawText, "") << line;
  }
}

TEST_F(WarChatLineTest, WithoutTheGroupTheLineStays) {
  chat->role = {.name = "Me"};
  // Plenty of water, so the refusals below can only come from the missing group or the talk gates.
  // They are silent: the text stays in the edit and no notice appears.
  chat->role.attributes[54] = 50;
  for (int32_t channel : {3, 4, 5}) {
    OnChannel(channel);
    WarSendAfter(2000, "alone");
    EXPECT_EQ(edit_->RawText, "alone") << channel;
  }
  // This gate closes channels 0 and 8. The stricter mayTalk gate below also stops channel 2 but
  // still lets channel 7 through.
  ChatGates->publicTalk = false;
  for (int32_t channel : {0, 8}) {
    OnChannel(channel);
    WarSendAfter(2000, "muted");
    EXPECT_EQ(edit_->RawText, "muted") << channel;
  }
  ChatGates->mayTalk = false;  // a muted role: only the service line goes
  OnChannel(2);
  WarSendAfter(2000, "muted");
  EXPECT_EQ(edit_->RawText, "muted");
  EXPECT_TRUE(chat->sent.empty());
  EXPECT_TRUE(Notices().empty());
  OnChannel(7);
  WarSendAfter(2000, "help");
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"service help"}));
}

TEST_F(WarChatLineTest, TheSameAllLineGoesTwiceAndNotAThirdTime) {
  OnChannel(0);
  WarSendAfter(2000, "hello");
  // The trailing space does not make it a new line. If it did, the count would start again and the
  // third \"hello\" would be sent.
  WarSendAfter(2000, "hello ");
  EXPECT_EQ(chat->sent.size(), 2u);
  EXPECT_EQ(LogTexts()[0], "<全>Me: hello");
  EXPECT_EQ(NoteForm->Lines[0].channel, 1);
  WarSendAfter(2000, "hello");
  EXPECT_EQ(chat->sent.size(), 2u);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"换个话题吧"}));
  EXPECT_EQ(edit_->RawText, "hello");
  // A different line in between resets the count, so \"hello\" may go again: two sends before and
  // two now make four.
  WarSendAfter(2000, "news");
  WarSendAfter(2000, "hello");
  EXPECT_EQ(chat->sent.size(), 4u);
  // The control bar counts its own repeats.
  ControlForm->ChannelButton->ShowChannel(0);
  // The war line's last send was already one \"hello\". With a shared counter the second of these
  // would be the third in a row and be refused, leaving five requests instead of six.
  SendAfter(2000, "hello");
  SendAfter(2000, "hello");
  EXPECT_EQ(chat->sent.size(), 6u);
}

TEST_F(WarChatLineTest, AComaOrAnEmptyLineSendsNothing) {
  OnChannel(7);
  // 71 in this state slot counts as a coma and 70 does not, so the limit lies between them. The
  // refused text stays in the edit.
  chat->role.states[9] = 71;
  WarSendAfter(2000, "help");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"昏迷中......"}));
  EXPECT_EQ(edit_->RawText, "help");
  chat->role.states[9] = 70;
  WarSendAfter(2000, "");
  // An empty line is dropped without a trace: it takes no history slot, so recalling earlier lines
  // is not cluttered by blanks.
  EXPECT_EQ(WarHud->HistoryPos, 0);
  EXPECT_EQ(WarHud->LastSendTick, 0u);  // neither refusal started a gap
  WarSendAfter(2000, "help");
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"service help"}));
}

// The mask is applied before the line is passed on, so request, bubble, history and log all carry
// \"so ---\". Masking replaces each letter and keeps the length.
TEST_F(WarChatLineTest, AForbiddenWordIsMaskedInTheLineAndCutFromTheRequest) {
  net->visible = {11};
  // The two id lists differ on purpose: the request must carry 13 from the area query, not 11 from
  // the visible list. The query asks for half the view each way, 400 and 300.
  net->around = {13};
  OnChannel(2);
  WarSendAfter(2000, "so BAD");
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"near so ---"}));
  EXPECT_EQ(chat->nearIds, (std::vector<int32_t>{13}));  // up to 255 in an 800 x 600 view
  EXPECT_EQ(net->aroundAsked, (std::vector<int32_t>{400, 300, 255}));
  EXPECT_EQ(chat->bubble, "so ---");
  EXPECT_EQ(WarHud->History[0], "so ---");
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<轻>Me: so ---"}));
  EXPECT_EQ(NoteForm->Lines.back().channel, 7);
}

// The history is a ring of 20 slots, 0 to 19. Up moves one slot back and Down one forward, each
// showing the slot it lands on, even an empty one.
TEST_F(WarChatLineTest, TheHistoryWrapsBothWays) {
  PressKey(platform::kVkUp);
  EXPECT_EQ(WarHud->HistoryPos, 19);  // a fresh history shows its empty line 19
  EXPECT_EQ(edit_->RawText, "");
  PressKey(platform::kVkDown);
  EXPECT_EQ(WarHud->HistoryPos, 0);
  OnChannel(7);
  // Twenty-one sends fill slots 0 to 19 with l0 to l19, then l20 overwrites l0 in slot 0 and the
  // position ends at 1. Up therefore shows l20 first, then wraps to slot 19 and l19.
  for (int i = 0; i < 21; ++i) WarSendAfter(2000, "l" + std::to_string(i));
  EXPECT_EQ(WarHud->HistoryPos, 1);
  EXPECT_EQ(WarHud->History[0], "l20");
  PressKey(platform::kVkUp);
  EXPECT_EQ(edit_->RawText, "l20");
  PressKey(platform::kVkUp);
  EXPECT_EQ(edit_->RawText, "l19");
  EXPECT_EQ(WarHud->HistoryPos, 19);
  // From slot 19 the first Down wraps to slot 0 with l20, and the second reaches slot 1, which
  // still holds l1.
  PressKey(platform::kVkDown);
  PressKey(platform::kVkDown);
  EXPECT_EQ(edit_->RawText, "l1");
  uint16_t letter = 'A';
  edit_->KeyDown(letter, 0);  // other keys edit as usual
  EXPECT_EQ(WarHud->HistoryPos, 1);
}

// While the war HUD is shown, confirming the partner form sets the HUD's partner, switches it to
// whispering and moves the focus to its edit. The control bar's own partner stays 0.
TEST_F(WarChatLineTest, AWhisperTargetByNameFromThePartnerForm) {
  kit->players = {{2002, "Bob", ""}};
  SelectTalkerForm->NameField->SetText("Bob");
  SelectTalkerForm->Confirm();
  EXPECT_EQ(WarHud->TalkTargetId, 2002);
  EXPECT_EQ(WarHud->Channel, 1);
  EXPECT_EQ(edit_->ChannelButton->Caption, "传音入密");
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"交谈对象设为 Bob"}));
  EXPECT_EQ(NoteForm->Lines.back().channel, 2);
  EXPECT_EQ(MenuHandler->Focus, edit_);
  EXPECT_EQ(ControlForm->TalkPartner, 0);
  SelectTalkerForm->NameField->SetText("Zed");
  SelectTalkerForm->Confirm();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Zed 不在游戏中"}));
  // An unknown name gives a notice and keeps the earlier partner, so a typing mistake does not
  // lose the current conversation.
  EXPECT_EQ(WarHud->TalkTargetId, 2002);
  // Passing false sets the partner without a log line: the log still holds just the one from the
  // first confirmation.
  edit_->SetTalkTargetByName(false, "Bob");
  EXPECT_EQ(LogTexts().size(), 1u);
}

// A picked id that matches no player is ignored without a message. A known one replaces channel 5
// with the whisper channel, and its log line goes to channel 3, where the partner form's goes to
// channel 2.
TEST_F(WarChatLineTest, APickedPlayerBecomesTheTarget) {
  TakeTalkTarget(3003);  // unknown: nothing
  EXPECT_EQ(WarHud->TalkTargetId, 0);
  EXPECT_TRUE(LogTexts().empty());
  kit->players = {{3003, "Cid", ""}};
  OnChannel(5);
  TakeTalkTarget(3003);
  EXPECT_EQ(WarHud->TalkTargetId, 3003);
  EXPECT_EQ(WarHud->Channel, 1);
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"交谈对象设为 Cid"}));
  EXPECT_EQ(NoteForm->Lines.back().channel, 3);
  EXPECT_EQ(ControlForm->TalkPartner, 0);
}

TEST_F(WarChatLineTest, ThePopUpSelectsAChannelAndTheWhisperOneTheForm) {
  ChannelPop->SetVisible(true);
  // Channel 8 is kept as 8 although it carries the same caption as channel 0, so the caption
  // cannot be used to tell which channel is active.
  EXPECT_TRUE(Reach<WarPort>().WarBarTakesChannel(8));
  EXPECT_EQ(WarHud->Channel, 8);  // nine channels, none folded back
  EXPECT_EQ(edit_->ChannelButton->Caption, "千里传音");
  EXPECT_EQ(MenuHandler->Focus, edit_);
  SelectTalkerForm->NameField->SetText("old");
  // Choosing the whisper channel asks for a partner first: the form's field is emptied and gets
  // the focus instead of the chat edit.
  EXPECT_TRUE(Reach<WarPort>().WarBarTakesChannel(1));
  EXPECT_EQ(MenuHandler->Focus, SelectTalkerForm->NameField);
  EXPECT_EQ(SelectTalkerForm->NameField->RawText, "");
  SelectTalkerForm->NameField->SetText("kept");
  edit_->SelectChannel(1);  // the open form is left as it is
  EXPECT_EQ(SelectTalkerForm->NameField->RawText, "kept");
  // Valid channels are 0 to 8. Values outside that range are ignored by both SelectChannel and
  // SetChannel, and the current channel stays.
  edit_->SelectChannel(9);
  edit_->SelectChannel(-1);
  edit_->SetChannel(9);
  EXPECT_EQ(WarHud->Channel, 1);
  edit_->SelectChannel(0);
  EXPECT_EQ(WarHud->Channel, 0);
  EXPECT_EQ(MenuHandler->Focus, edit_);
}

// Stepping from 0 to the whisper channel keeps the focus in the edit, unlike choosing it from the
// pop-up. The control bar's channel does not follow.
TEST_F(WarChatLineTest, TheChannelButtonStepsTheLinesChannel) {
  edit_->ChannelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(WarHud->Channel, 1);
  EXPECT_EQ(MenuHandler->Focus, edit_);
  EXPECT_EQ(ControlForm->Channel(), 0);
}

// Each port call reports false and changes nothing when the HUD is hidden, even for a player who
// is online, so the caller knows that the war line did not handle it.
TEST_F(WarChatLineTest, AHiddenHudTakesNothing) {
  hud_.Visible = false;
  kit->players = {{2002, "Bob", ""}};
  WarPort& war = Reach<WarPort>();
  EXPECT_FALSE(war.WarBarTakesTarget(2002));
  EXPECT_FALSE(war.WarBarTakesName("Bob"));
  EXPECT_FALSE(war.WarBarTakesChannel(2));
  EXPECT_FALSE(war.WarBarTakesFocus());
  EXPECT_EQ(WarHud->TalkTargetId, 0);
  EXPECT_EQ(WarHud->Channel, 0);
}

}  // namespace
