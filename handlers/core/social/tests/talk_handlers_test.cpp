// Received chat (message 4), the talk bans (message 140) and the masking of forbidden words.
#include "handlers/core/social/talk_handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/dirty_word.h"
#include "base/errors.h"
#include "base/globals.h"
#include "base/talk_gates.h"
#include "handlers/core/login_state.h"
#include "handlers/core/name_checks.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/item_links.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"

namespace {

// Plays the windows, maps and war panels that the chat handler asks or tells. Tests set the public
// fields to choose the answers and read back the links, talkers, bubbles and statistics lines it
// was given.
class ChatHooks : public ChatPort,
                  public ShellPort,
                  public MenPort,
                  public BattleStagePort,
                  public BattlePort,
                  public WarPort {
 public:
  void KeepItemLinks(const ItemLinkSet& kept) override { links = kept; }
  bool RefusesTalker(int32_t id) const override { return id == refused; }
  // Channels other than 12 are open throughout, so friendsOn closes the friends' channel alone.
  bool ChannelSwitch(int32_t channel) const override { return channel != 12 || friendsOn; }
  void AddRecentTalker(int32_t id, const std::string& name) override {
    talkers.push_back(std::to_string(id) + " " + name);
  }
  void ShowTalkBubble(int32_t id, const std::string& text) override {
    bubbles.push_back(std::to_string(id) + " " + text);
  }
  void ShowAttributeLines(const std::vector<std::string>& lines, int32_t) override {
    // Replaces the earlier lines, so a test must clear them to prove that a later message showed
    // nothing.
    shownLines = lines;
  }
  bool SameGroupText(int32_t sender) const override { return sender == sameGroup; }
  bool WarHudExists() const override { return hud; }
  bool WarHudMember(int32_t id) const override { return hud && id == member; }
  std::optional<WarFighter> FighterOf(int32_t id, bool ownCampOnly) const override {
    // When the caller asks for the own camp only, clearing fighterOfOwnCamp makes a member look
    // like an enemy, and no fighter is returned.
    if (id != member || (ownCampOnly && !fighterOfOwnCamp)) return std::nullopt;
    return WarFighter{fighterName, ownCamp};
  }
  std::string HeroNameOf(int32_t id) const override { return id == member ? hero : ""; }

  int32_t sameGroup = -1;
  bool hud = false;
  int32_t member = -1;
  // At 30 letters it is longer than the widths the war maps allow, so each cut becomes visible.
  std::string fighterName = "FighterWithAVeryLongNameIndeed";
  bool fighterOfOwnCamp = true;
  uint8_t ownCamp = 1;
  std::string hero;
  ItemLinkSet links;
  int32_t refused = -1;
  bool friendsOn = true;
  std::vector<std::string> talkers, bubbles, shownLines;
};

// Records the log lines with their channel, flag and speaker. ChatHooks also answers ChatPort but
// overrides other methods, so the two work as layers of one port.
class LogLink : public ChatPort {
 public:
  // Not an override: it is reached through RelayNotices in SetUp.
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    lines.push_back({text, channel, flag, speaker});
  }

  struct Line {
    std::string text;
    int32_t channel, flag, speaker;
    // Compares all four fields, so an expected line also fixes its channel, flag and speaker.
    bool operator==(const Line&) const = default;
  };
  std::vector<Line> lines;
  std::vector<std::string> notices;
};

class Players : public KitRelay, public MenPort {
 public:
  bool FindPlayerById(int32_t id, KitPlayer& player) const override {
    for (const KitPlayer& p : players) {
      // Copies the record into the caller's player first, then returns true. When the id is
      // unknown, player is left untouched.
      if (p.id == id) return player = p, true;
    }
    return false;
  }
  std::vector<KitPlayer> players = {{2001, "Amy", ""}, {2002, "Bob", ""}};
};

// Sets up the port layers and the global state for a man called Me with id 5000. Amy, 2001, and
// Bob, 2002, are the known players, and BAD is the forbidden word.
class TalkHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks = &LayerAnswer<ChatPort, ShellPort, MenPort, BattleStagePort, BattlePort, WarPort>(
        std::make_unique<ChatHooks>());
    log = &LayerAnswer<ChatPort>(std::make_unique<LogLink>());
    LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, MenPort>(
        std::make_unique<Players>());
    RelayNotices(*log);
    LoginState.Create().roleName = "Me";
    wb_Role1.Create().roleId = 5000;
    DirtyWords.Create().AddWord("BAD");
  }
  // Clears the globals, so that gates, managers and words created by one test do not reach the
  // next.
  void TearDown() override { FreeAllGlobals(); }

  // Message 4: channel, sender, no links and the text.
  static std::string Talk(uint8_t channel, int32_t sender, const std::string& text) {
    // The zero is the number of links. With links, that many 5-byte records would stand between it
    // and the text.
    return Bytes{channel}.I32(sender).U8(0).Raw(text).str();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const LogLink::Line& line : log->lines) texts.push_back(line.text);
    return texts;
  }

  ChatHooks* hooks = nullptr;
  LogLink* log = nullptr;
};

TEST_F(TalkHandlerTest, EachChannelLogsItsTagOnItsLogChannel) {
  // The log channel equals the message channel except for 12, which goes to 13. The rumour line
  // hides the name in its text but still passes the speaker's id.
  const struct {
    uint8_t channel;
    const char* line;
    int32_t log;
  } cases[] = {{1, "<全>Amy: hi", 1},  {2, "<仙>Amy: hi", 2}, {3, "<密>Amy: hi", 3},
               {4, "<门>Amy: hi", 4},  {5, "<组>Amy: hi", 5}, {6, "<队>Amy: hi", 6},
               {7, "<轻>Amy: hi", 7},  {8, "<卖>Amy: hi", 8}, {9, "<谣>: hi", 9},
               {12, "<友>Amy: hi", 13}};
  for (const auto& c : cases) {
    log->lines.clear();
    HandleTalk(Talk(c.channel, 2001, "hi"));
    ASSERT_EQ(log->lines.size(), 1u) << int(c.channel);
    EXPECT_EQ(log->lines[0], (LogLink::Line{c.line, c.log, 1, 2001})) << int(c.channel);
  }
  // Ten messages leave one talker and one bubble, so a channel that wrongly added to either list
  // would show here.
  EXPECT_EQ(hooks->talkers, (std::vector<std::string>{"2001 Amy"}));
  EXPECT_EQ(hooks->bubbles, (std::vector<std::string>{"2001 hi"}));
  log->lines.clear();
  for (uint8_t channel : {0, 10, 14, 200}) HandleTalk(Talk(channel, 2001, "hi"));
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(TalkHandlerTest, AGameMasterIsNamedByIdAndOthersMustBeKnownAndNotRefused) {
  // Ids 100 to 400 are game masters and need no lookup. 401 is just outside and unknown, so its
  // line is dropped, as is the stranger's on channel 1. Channel 2 accepts an unknown sender and
  // leaves the name empty.
  HandleTalk(Talk(1, 250, "大家好"));
  HandleTalk(Talk(1, 100, "first"));
  HandleTalk(Talk(1, 400, "last"));
  HandleTalk(Talk(1, 401, "no master"));
  HandleTalk(Talk(1, 9999, "stranger"));
  HandleTalk(Talk(2, 9999, "fairy"));
  hooks->refused = 2002;
  HandleTalk(Talk(1, 2002, "refused"));
  hooks->friendsOn = false;
  HandleTalk(Talk(12, 2001, "friends off"));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"<全>GM250: 大家好", "<全>GM100: first",
                                               "<全>GM400: last", "<仙>: fairy"}));
  GmSwitch = 1;
  // With the switch on, a role id of 900 sees the author's id and name.
  wb_Role1->roleId = 900;
  HandleTalk(Talk(9, 2001, "rumour"));
  EXPECT_EQ(Texts().back(), "<谣>2001 Amy: rumour");
  wb_Role1->roleId = 1100;  // the rumour's author stays hidden from here on
  HandleTalk(Talk(9, 2001, "rumour"));
  EXPECT_EQ(Texts().back(), "<谣>: rumour");
  // Set back by hand, as the switch is a plain global and could otherwise affect later tests.
  GmSwitch = 0;
}

TEST_F(TalkHandlerTest, TheAnnouncedLinksGoToTheLogAndForbiddenWordsAreCut) {
  // A count of one and a 5-byte link. The text repeats those 5 bytes after a zero byte, and
  // substr(1) leaves the count out.
  const std::string link = Bytes{1}.U16(501).U16(9).U8(2).str();
  HandleTalk(
      Bytes{1}.I32(2001).Raw(link).Raw("a BAD" + std::string("\0", 1)).Raw(link.substr(1)).str());
  EXPECT_EQ(hooks->links.count, 1);
  EXPECT_EQ(hooks->links.refs[0], (ItemLinkRef{501, 9, 2}));
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"<全>Amy: a " + std::string("\0", 1) + link.substr(1)}));
}

TEST_F(TalkHandlerTest, FlowersAndWishesNameTheirReceiver) {
  // Gifts carry the receiver's id between the link count and the text.
  const auto gift = [](uint8_t channel, int32_t target, const std::string& text) {
    return Bytes{channel}.I32(2001).U8(0).I32(target).Raw(text).str();
  };
  // The wording depends on the receiver and on the text. Two blanks count as no text, so Bob's
  // first flower gets the short line. The wish for 7777 is dropped because its receiver is
  // unknown, which leaves five lines for six messages.
  HandleTalk(gift(11, 5000, "for you"));
  HandleTalk(gift(11, 2002, "  "));
  HandleTalk(gift(11, 2002, "yes"));
  HandleTalk(gift(13, 5000, ""));
  HandleTalk(gift(13, 2002, "luck"));
  HandleTalk(gift(13, 7777, "nobody"));
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "<情>Amy: Me, for you", "<情>Amy送花给Bob", "<情>Amy封Bob说: yes",
                         "<愿>Amy默然不语地送了一个天灯给你", "<愿>Amy为Bob许愿: luck"}));
  EXPECT_EQ(log->lines[0].channel, 14);
}

TEST_F(TalkHandlerTest, MalformedChatIsARangeErrorAndShowsNothing) {
  // The six links come with all of their 6 * 5 = 30 bytes, so it is the count that is refused and
  // not the length. Two links need 10 bytes, but only 8 follow.
  const std::vector<std::string> bad = {
      Bytes{1}.I32(2001).str(),                                  // no link count
      Bytes{1}.I32(2001).U8(6).Raw(std::string(30, 'x')).str(),  // six links
      Bytes{1}.I32(2001).U8(2).Raw("12345abc").str(),            // the text ends in a link
      Bytes{1}.I32(-5).U8(0).Raw("negative").str(),              // a negative sender
      Bytes{11}.I32(2001).U8(0).Raw("ab").str(),                 // a flower without a target
  };
  for (const std::string& payload : bad) {
    EXPECT_THROW(HandleTalk(payload), RangeError) << payload.size();
  }
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(TalkHandlerTest, TheTalkBansCloseAndOpenTheGates) {
  ChatGates.Create();
  // Kind 3 closes public talk alone, kind 1 closes talking itself, and kind 2 opens both again.
  // Kind 9 is unknown and adds no notice.
  HandleMuteAndStats(std::string(1, char(3)));
  EXPECT_TRUE(ChatGates->mayTalk);
  EXPECT_FALSE(ChatGates->publicTalk);
  HandleMuteAndStats(std::string(1, char(1)));
  EXPECT_FALSE(ChatGates->mayTalk);
  HandleMuteAndStats(std::string(1, char(2)));
  EXPECT_TRUE(ChatGates->mayTalk && ChatGates->publicTalk);
  HandleMuteAndStats(std::string(1, char(9)));
  EXPECT_EQ(log->notices,
            (std::vector<std::string>{"您已经被禁言了", "您已经被禁言了", "您已经被解言了"}));
}

// Kind 5: six lines whatever the count sent, the empty line and the sum; more than six records,
// a cut record or points above 255 drop the message.
TEST_F(TalkHandlerTest, CombatStatisticsFillSixLinesAndTheirSum) {
  // A record is two bytes of points and one of fights. The two records sent fill the first lines,
  // the other four show zeros, and the sum is 12 + 200 = 212.
  const std::string stats = Bytes{5}.U16(12).U8(3).U16(200).U8(9).str();
  HandleMuteAndStats(stats);
  const std::string none = "获得实战:0 场次0";
  EXPECT_EQ(hooks->shownLines,
            (std::vector<std::string>{"获得实战:12 场次3", "获得实战:200 场次9", none, none, none,
                                      none, "", "获得总实战:212"}));
  hooks->shownLines.clear();
  HandleMuteAndStats(Bytes{5});  // nothing sent: nothing shown
  std::string seven = Bytes{5}.str();
  for (int i = 0; i < 7; ++i) seven += Bytes().U16(1).U8(1).str();
  for (const std::string& bad :
       {seven, stats.substr(0, stats.size() - 1), Bytes{5}.U16(256).U8(1).str()}) {
    EXPECT_THROW(HandleMuteAndStats(bad), RangeError);
  }
  EXPECT_TRUE(hooks->shownLines.empty());
}

TEST_F(TalkHandlerTest, MaskingCutsTheWordsFoundInTheUpperCaseCopy) {
  DirtyWords->AddWord("XX");
  // The places to cut come from the upper-case copy, but the text must itself hold a listed word
  // before anything is cut. That is why the lower-case word goes in the second row and stays in
  // the fifth.
  const struct {
    const char* text;
    const char* upper;
    const char* masked;
  } cases[] = {
      {"a BAD word", "A BAD WORD", "a  word"},
      {"bad BAD", "BAD BAD", " "},  // the copy finds what the text spells in lower case
      {"XXxx", "XXXX", ""},
      {"BADly", "", "BADly"},                      // a line with a link has no upper-case copy
      {"a bad word", "A BAD WORD", "a bad word"},  // the text itself holds no listed word
      {"中BAD文", "中BAD文", "中文"},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskDirtyWords(c.text, c.upper), c.masked) << c.text;
  std::string many;
  for (int i = 0; i < 120; ++i) many += "BAD";
  // Of 120 words 101 are cut, and the 19 left take 57 bytes.
  EXPECT_EQ(MaskDirtyWords(many, many).size(), 19u * 3);  // at most 101 cuts a word
}

// The masked maps: party lines of the own group under the server's tag with the plain name,
// others dropped; near lines from a masked man.
TEST_F(TalkHandlerTest, TheMaskedMapsHideTheSpeakers) {
  PlayerManager.Create();
  // The port knows 2002 as Bob and the manager as Bobby, so the expected line shows that the name
  // comes from the manager here.
  SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(2002)), "Bobby");
  ManManager.Create(5000).AddOwnMan();
  GetOwnMan()->SetMap(17335);
  hooks->sameGroup = 2002;
  HandleTalk(Talk(6, 2002, "hi"));
  HandleTalk(Talk(6, 2001, "hidden"));
  HandleTalk(Talk(7, 2001, "near"));
  HandleTalk(Talk(1, 2001, "all"));
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"<伺服器>Bobby: hi", "<轻>蒙面人: near", "<全>Amy: all"}));
  // The near line hides the name, yet the bubble still belongs to the speaker's id.
  EXPECT_EQ(hooks->bubbles, std::vector<std::string>{"2001 near"});
}

// The war maps name the speaker by his fighter (cut to its width) or hero, on log channel 6.
TEST_F(TalkHandlerTest, WarMapsNameTheSpeakerByHisFighterOrHero) {
  ManManager.Create(5000).AddOwnMan();
  hooks->hud = true;
  hooks->member = 2002;
  hooks->hero = "Hero";
  struct Case {
    uint16_t map;
    bool ownCamp;
    uint8_t camp;
    std::string line;
  };
  // The name is cut to 19 letters on map 17002 and to 20 on 17128 and 17320. A fighter of the
  // other camp, or a map that is no war map, gives the ordinary party line. Map 17050 uses the
  // hero's name instead of the fighter's.
  const Case cases[] = {
      {17002, true, 1, "\t<雁门关> FighterWithAVeryLon: go"},
      {17128, true, 1, "<日月神教> FighterWithAVeryLong: go"},
      {17320, true, 2, "<Greyvale> FighterWithAVeryLong: go"},
      {17128, false, 1, "<队>Bob: go"},
      {17050, true, 1, "<少林寺> Hero: go"},
      {9001, true, 1, "<队>Bob: go"},
  };
  for (const Case& c : cases) {
    log->lines.clear();
    GetOwnMan()->SetMap(c.map);
    // These answers are read while the message is handled, so they must be set before HandleTalk.
    hooks->fighterOfOwnCamp = c.ownCamp;
    hooks->ownCamp = c.camp;
    HandleTalk(Talk(6, 2002, "go"));
    ASSERT_EQ(log->lines.size(), 1u) << c.map;
    EXPECT_EQ(log->lines[0], (LogLink::Line{c.line, 6, 1, 2002})) << c.map;
  }
  GetOwnMan()->SetMap(17002);
  log->lines.clear();
  HandleTalk(Talk(1, 2001, "plain"));  // not a member
  EXPECT_EQ(Texts(), std::vector<std::string>{"<全>Amy: plain"});
}

}  // namespace
