// The chat input: the 2,000 ms gap, the refusals, the requests of each channel and mode, the
// echo, the history, and the talk target.
#include "base/now_time.h"
#include "base/talk_gates.h"
#include "net/commute.h"
#include "net/gm_order.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_windows.h"
#include "windows/tests/chat_fakes.h"
#include "windows/tests/chat_fixture.h"

namespace {

// Drives the control bar through its input line and checks each line by its traces: the requests
// the chat fake records, the connection's queues, the echo in the message log, the notices, and
// the text left in the input.
class ChatInputTest : public ChatTest {
 protected:
  Twb_ControlForm& bar() { return *ControlForm; }
  // Sets the button directly and skips SelectChannel, which for the whisper channel would open the
  // partner form and move the focus away from the input.
  void OnChannel(int32_t channel) { bar().ChannelButton->ShowChannel(channel); }
  const std::string& InputText() { return bar().Input->RawText; }
  // The requests the bar handed to the connection itself, in queue order.
  std::vector<std::string> Queued() const {
    // The priority queue comes first, so a test that expects an order across both queues must list
    // its requests that way.
    std::vector<std::string> all(Commute->priorityQueue.begin(), Commute->priorityQueue.end());
    all.insert(all.end(), Commute->normalQueue.begin(), Commute->normalQueue.end());
    return all;
  }
};

TEST_F(ChatInputTest, OneLineGoesOutPer2000Milliseconds) {
  OnChannel(7);
  SendAfter(2000, "first");
  // One millisecond short of the gap: the line is neither sent nor dropped, but waits in the
  // input.
  SendAfter(1999, "second");
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"service first"}));
  EXPECT_EQ(InputText(), "second");
  // The missing millisecond makes exactly 2000, which is enough.
  wb_NowTime += 1;
  bar().SendChatLine();
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"service first", "service second"}));
  EXPECT_EQ(InputText(), "");
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<客>Me: first", "<客>Me: second"}));
}

TEST_F(ChatInputTest, ARefusalStillStartsANewGap) {
  // A sect member without water, so the water check is what refuses the line.
  chat->role.sect = 3;
  OnChannel(3);
  SendAfter(2000, "to the sect");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"饮水度不足"}));
  EXPECT_EQ(InputText(), "");  // kept in the history instead
  OnChannel(7);
  // The service channel needs no water, so only the gap can stop this line. It is counted from the
  // refused one, 1999 ms earlier.
  SendAfter(1999, "too soon");
  EXPECT_TRUE(chat->sent.empty());
  // The newest history entry is the refused line, so the one that came too soon was not recorded.
  bar().HistoryPrevious();
  EXPECT_EQ(InputText(), "to the sect");
}

TEST_F(ChatInputTest, TheSameWorldLineGoesThreeTimesAndNotAFourth) {
  OnChannel(0);
  // The second line ends in a space and still counts as the same text; otherwise the fourth would
  // not be refused.
  for (int i = 0; i < 3; ++i) SendAfter(2000, i == 1 ? "hello " : "hello");
  EXPECT_EQ(chat->sent.size(), 3u);
  EXPECT_EQ(InputText(), "");
  EXPECT_EQ(LogTexts()[0], "<全>Me: hello");
  SendAfter(2000, "hello");
  EXPECT_EQ(chat->sent.size(), 3u);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"换个话题吧"}));
  EXPECT_EQ(InputText(), "hello");
  // A different line in between ends the run, so "hello" goes out again: 3 + 2 = 5 requests.
  SendAfter(2000, "news");
  SendAfter(2000, "hello");
  EXPECT_EQ(chat->sent.size(), 5u);
}

TEST_F(ChatInputTest, TheGroupChannelsGoToTheirGroupAndEchoTheLine) {
  AddItem(7, "x");
  // The whole role is replaced, so the water has to be set after this line. It holds every
  // membership the four channels ask for.
  chat->role = {.name = "Me", .privileged = true, .sect = 1, .organisation = 2, .inParty = true};
  chat->role.attributes[54] = 10;
  const struct {
    int32_t channel;
    const char* request;
    const char* echo;
    uint8_t log;
  } cases[] = {{3, "sect ", "<门>Me: hi【x】", 4},
               {4, "org ", "<组>Me: hi【x】", 5},
               {5, "party ", "<队>Me: hi【x】", 6},
               {8, "fairy ", "<仙>Me: hi", 0}};  // only announced links show on this one
  for (const auto& c : cases) {
    OnChannel(c.channel);
    SendAfter(2000, "hi" + Link(7));
    // The request carries the raw link, while the echo shows the item's name in its place.
    EXPECT_EQ(chat->sent.back(), c.request + ("hi" + Link(7))) << c.channel;
    EXPECT_EQ(NoteForm->Lines.back().text, c.echo) << c.channel;
    EXPECT_EQ(NoteForm->Lines.back().channel, c.log) << c.channel;
    EXPECT_EQ(InputText(), "") << c.channel;
  }
  // One sect line costs 2, from 10 to 8. With a cart attached, the next one below costs nothing.
  EXPECT_EQ(chat->role.attributes[54], 8);  // the sect line costs water
  chat->role.cartAttached = true;
  OnChannel(3);
  SendAfter(2000, "free");
  EXPECT_EQ(chat->role.attributes[54], 8);
  // Dropping the memberships makes the three group channels keep their lines in the input. The
  // count of 5 is the four group lines and the free one.
  chat->role = {.name = "Me"};
  for (int32_t channel : {3, 4, 5}) {
    OnChannel(channel);
    SendAfter(2000, "alone");
    EXPECT_EQ(InputText(), "alone") << channel;
  }
  EXPECT_EQ(chat->sent.size(), 5u);
}

TEST_F(ChatInputTest, InAJailOnlyWhisperNearFriendsServiceAndFairyWork) {
  net->own.map = 1802;
  // The role has its groups and plenty of water, so the map alone can be the reason for the four
  // refusals.
  chat->role = {.name = "Me", .privileged = true, .sect = 1, .organisation = 1, .inParty = true};
  chat->role.attributes[54] = 50;
  for (int32_t channel : {0, 3, 4, 5}) {
    OnChannel(channel);
    SendAfter(2000, "x");
    EXPECT_EQ(InputText(), "x") << channel;
  }
  EXPECT_EQ(Notices().size(), 4u);
  EXPECT_EQ(Notices()[0],
            "被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道");
  for (int32_t channel : {2, 7, 8}) {
    OnChannel(channel);
    SendAfter(2000, "y");
  }
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"near y", "service y", "fairy y"}));
}

TEST_F(ChatInputTest, TheGatesHoldBackTheirChannels) {
  ChatGates->mayTalk = false;
  OnChannel(2);
  SendAfter(2000, "near");
  OnChannel(7);
  SendAfter(2000, "service");
  // Channel 2 is held back by mayTalk, channel 7 is not.
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"service service"}));
  ChatGates->mayTalk = true;
  ChatGates->publicTalk = false;
  // Sect and water are supplied so that the sect line has no other reason to stay behind than the
  // publicTalk gate.
  chat->role.sect = 1;
  chat->role.attributes[54] = 50;
  for (int32_t channel : {0, 3, 8}) {
    OnChannel(channel);
    SendAfter(2000, "public");
    EXPECT_EQ(InputText(), "public");
  }
  // A closed gate is silent: the line stays in the input and no notice explains it.
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ChatInputTest, NearChatGoesToThePeopleAroundAndShowsOverTheOwnMan) {
  net->visible = {11, 12};
  OnChannel(2);
  SendAfter(2000, "hi");
  EXPECT_EQ(chat->nearIds, (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(net->visibleLimit, 251u);
  EXPECT_EQ(chat->bubble, "hi");
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<轻>Me: hi"}));
  // In scene mode 2 the listeners come from the people around, who are asked for with three
  // shrinking values, and no longer from the visible list.
  net->sceneMode = 2;
  net->around = {13};
  SendAfter(2000, "in battle");
  EXPECT_EQ(chat->nearIds, (std::vector<int32_t>{13}));
  EXPECT_EQ(net->aroundAsked, (std::vector<int32_t>{400, 300, 250}));
  // Riding a vehicle, the passengers hear it, the item links ahead of them.
  chat->role.vehicle = 1;
  // The length is given because the bytes contain zeros, at which a plain literal would end. The
  // string appears unchanged in the request, after its first two bytes and before the text.
  chat->passengers = std::string("\x01\x05\x00\x00\x00", 5);
  SendAfter(2000, "aboard");
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0], std::string("\x04\x00\x01\x05\x00\x00\x00", 7) + "aboard");
}

TEST_F(ChatInputTest, AWhisperNeedsAPartnerWhoIsOnline) {
  OnChannel(1);
  SendAfter(2000, "psst");
  // A partner is now chosen but is not among the known players, which gives the second notice.
  // Both refusals clear the input.
  bar().TalkPartner = 2002;
  SendAfter(2000, "psst");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"未选定交谈对象", "此人不在线上"}));
  EXPECT_TRUE(chat->sent.empty());
  EXPECT_EQ(InputText(), "");
  kit->players = {{2002, "Bob", ""}};
  // The player's own closed whisper channel does not stop the line; it is sent and echoed, and a
  // reminder follows.
  chat->whisperOpen = false;
  SendAfter(2000, "psst");
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"whisper 2002 psst"}));
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<密>Me->Bob: psst"}));
  EXPECT_EQ(Notices().back(), "你的密频没有打开喔！");
}

TEST_F(ChatInputTest, FriendsChatNeedsAChosenFriend) {
  net->friends = {{"Amy", ""}};
  OnChannel(6);
  SendAfter(2000, "hey");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"请在好友名单设定交谈的朋友"}));
  // The friend counts as chosen through the tick in the second field; being on the list is not
  // enough.
  net->friends = {{"Amy", kFriendTick}};
  SendAfter(2000, "hey");
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<友>Me: hey"}));
}

TEST_F(ChatInputTest, TheRequestIsMaskedWhileTheEchoShowsTheLine) {
  OnChannel(7);
  SendAfter(2000, "so bad");  // the upper-case copy finds the word
  // The match is made on the upper-case copy, but the request keeps the typed case: only the three
  // letters of the word become dashes.
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"service so ---"}));
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<客>Me: so bad"}));
  SendAfter(2000, "bad" + Link(7));  // a line with a link is not raised to upper case
  EXPECT_EQ(chat->sent.back(), "service bad" + Link(7));
  // The first step back gives the line with the link, the second the older one. The history holds
  // it as typed, not masked.
  bar().HistoryPrevious();
  bar().HistoryPrevious();
  EXPECT_EQ(InputText(), "so bad");
}

TEST_F(ChatInputTest, AComaKeepsTheLineWithoutStartingAGap) {
  chat->role.states[9] = 71;
  OnChannel(7);
  SendAfter(2000, "help");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"昏迷中......"}));
  EXPECT_EQ(InputText(), "help");
  // 71 counts as a coma, 70 does not. The clock is not moved before the next attempt, so its
  // success shows that the refusal started no gap.
  chat->role.states[9] = 70;
  bar().SendChatLine();
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"service help"}));
}

TEST_F(ChatInputTest, TheMaskedModeHidesTheNameAndChargesWaterOnTheWorldChannel) {
  Commute->specialMode = true;
  AddItem(7, "x");
  // One above the limit that the next test uses, so the world line is charged: the water falls
  // from 5 to 0 and "again" is refused for lack of it.
  chat->role.attributes[43] = 101;
  chat->role.attributes[54] = 5;
  OnChannel(0);
  SendAfter(2000, "hi");
  EXPECT_EQ(chat->role.attributes[54], 0);
  SendAfter(2000, "again");
  OnChannel(2);
  SendAfter(2000, "near");
  OnChannel(8);
  // This line leaves no request, echo or notice, as the full lists at the end show.
  SendAfter(2000, "nothing");
  OnChannel(5);  // no party needed; an unannounced link still shows in the echo
  SendAfter(2000, "party" + Link(7));
  EXPECT_EQ(InputText(), "");
  chat->role.organisation = 1;
  // One is too little and gives the second water notice; two is enough, and is still two after the
  // line has gone.
  chat->role.attributes[54] = 1;
  OnChannel(4);  // the organisation checks the water but takes none
  SendAfter(2000, "org");
  chat->role.attributes[54] = 2;
  SendAfter(2000, "org");
  EXPECT_EQ(chat->role.attributes[54], 2);
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"world hi", "near near", "party party" + Link(7),
                                                  "org org"}));
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"<全>Me: hi", "<轻>蒙面人: near",
                                                  "<队>Me: party【x】", "<组>Me: org"}));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"饮水度不足", "饮水度不足"}));
}

TEST_F(ChatInputTest, InTheMaskedModeALittleCombatExperienceTalksToAllWithoutWater) {
  Commute->specialMode = true;
  // Exactly 100 is still free of charge, so the line goes out with no water at all.
  chat->role.attributes[43] = 100;
  chat->role.attributes[54] = 0;
  OnChannel(0);
  SendAfter(2000, "free");
  EXPECT_EQ(chat->sent, (std::vector<std::string>{"world free"}));
  EXPECT_EQ(chat->role.attributes[54], 0);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ChatInputTest, OnTheMatchServerTheChannelsHaveTheirOwnRequests) {
  Commute->useSecondary = true;
  kit->players = {{2002, "Bob", ""}};
  bar().TalkPartner = 2002;
  // The numbers mean other channels here than in the normal mode: 1 is the table, 2 the team and 3
  // the whisper, which is why a partner is set first.
  for (int32_t channel = 0; channel <= 3; ++channel) {
    OnChannel(channel);
    SendAfter(2000, "m");
    EXPECT_EQ(InputText(), "") << channel;
  }
  // The first three requests differ in their third byte, the channel plus one. The whisper carries
  // the partner's id with the low byte first: 2002 is 0x07D2, so D2 07 00 00.
  const std::vector<std::string> expected = {
      std::string("\x31\x2E\x01m", 4), std::string("\x31\x2E\x02m", 4),
      std::string("\x31\x2E\x03m", 4), std::string("\x31\x2F\xD2\x07\x00\x00m", 7)};
  EXPECT_EQ(Queued(), expected);
  EXPECT_EQ(LogTexts(),
            (std::vector<std::string>{"<全>Me: m", "<桌>Me: m", "<队>Me: m", "<密>Me->Bob: m"}));
  EXPECT_EQ(NoteForm->Lines[1].channel, 7);
  ChatGates->publicTalk = false;  // the all and team lines stay in the input
  for (int32_t channel : {0, 2}) {
    OnChannel(channel);
    SendAfter(2000, "quiet");
    EXPECT_EQ(InputText(), "quiet") << channel;
  }
  // Still the four requests from before, so nothing was queued for the two held lines.
  EXPECT_EQ(Queued().size(), 4u);
}

TEST_F(ChatInputTest, ATalkTargetIsAKnownPlayer) {
  // An unknown id changes nothing and gives no notice, unlike an unknown name below.
  bar().SetTalkTarget(2002);
  EXPECT_EQ(bar().TalkPartner, 0);
  kit->players = {{2002, "Bob", ""}};
  bar().SetTalkTarget(2002);
  EXPECT_EQ(bar().TalkPartner, 2002);
  EXPECT_EQ(bar().Channel(), 1);
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"交谈对象设为 Bob"}));
  EXPECT_EQ(NoteForm->Lines[0].channel, 3);
  bar().SetTalkTargetByName(true, "Nobody");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Nobody 不在游戏中"}));
  bar().SetTalkTargetByName(false, "Bob");
  // With false as the first argument the log gets no second line about the target.
  EXPECT_EQ(LogTexts().size(), 1u);
}

TEST_F(ChatInputTest, SelectingTheWhisperChannelOpensThePartnerForm) {
  // Old text is put in first, so that the empty field below proves it was cleared.
  SelectTalkerForm->NameField->SetText("old");
  bar().SelectChannel(1);
  EXPECT_EQ(bar().ChannelButton->Caption, "传音入密");
  EXPECT_EQ(MenuHandler->Focus, SelectTalkerForm->NameField);
  EXPECT_TRUE(SelectTalkerForm->Visible);
  EXPECT_EQ(SelectTalkerForm->NameField->RawText, "");
  // Asking for 8 leaves this bar on channel 0 and takes the focus from the partner form back to
  // the chat input.
  bar().SetChannel(8);
  EXPECT_EQ(bar().Channel(), 0);
  EXPECT_EQ(MenuHandler->Focus, bar().Input);
}

}  // namespace
