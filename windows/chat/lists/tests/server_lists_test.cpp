/*
 * Feeds byte payloads to ShowServerList and checks what ends up in the global SelectionList. The
 * code and sub-code pick a reader, which takes records from the payload, asks the ports about
 * players and state, fills Lines, Values and Texts2, and installs the procedures for choosing,
 * hovering and the buttons. ListGame answers those questions from fields a test sets beforehand,
 * and RecordingOptions notes which option an installed procedure runs. A list arriving while
 * another is open adds to it, so tests that show several lists call Reset in between.
 */
#include "windows/chat/lists/server_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/text_input_form.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/list_options.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_form.h"

namespace {

using namespace std::string_literals;

// Stands in for the game behind four ports. A lookup that finds nobody returns false and leaves
// the caller's player as it was.
class ListGame : public ShellPort, public MenPort, public RolePort, public ChatPort {
 public:
  bool FindPlayerByName(const std::string& name, KitPlayer& player) const override {
    for (const KitPlayer& p : players) {
      // The comma copies the match into the out parameter first, and the value returned is the
      // true after it.
      if (p.name == name) return player = p, true;
    }
    return false;
  }
  bool FindPlayerById(int32_t id, KitPlayer& player) const override {
    for (const KitPlayer& p : players) {
      if (p.id == id) return player = p, true;
    }
    return false;
  }
  bool AnyEditionFlag() const override { return edition; }
  std::vector<std::string> FriendNames() const override { return {"amy", "bob"}; }
  // Deliberately unsorted and with an empty first slot: the herb list is expected to drop {0, 0}
  // and put 5 before 7.
  std::vector<KitItemCount> MedicineBox() const override { return {{0, 0}, {7, 2}, {5, 9}}; }
  int32_t PendingListRequest() const override { return pending; }
  // Readers that answer a pending request call this, so a test sees the field return to 0.
  void ClearPendingListRequest() override { pending = 0; }

  std::vector<KitPlayer> players;
  bool edition = false;
  int32_t pending = 0;
};

// Records the options the installed procedures run.
class RecordingOptions : public ItemsPort {
 public:
  // Only the option is kept; nothing is carried out, so the list stays as the reader left it.
  void Run(ListOption option, TVorn_Form&, int32_t) override { runs.push_back(option); }
  std::vector<ListOption> runs;
};

// A fixed text field: its length byte and the text, padded to the width.
std::string Field(const std::string& text, size_t width) {
  std::string field(width, '\0');
  // The length byte is part of the width, so a field of 17 takes at most 16 bytes of text.
  field[0] = char(text.size());
  std::memcpy(&field[1], text.data(), text.size());
  return field;
}

// Text behind a single length byte and without padding, so the next field starts right after it;
// it can describe at most 255 bytes.
std::string L1(const std::string& text) {
  return std::string(1, char(text.size())) + text;
}

// Each test gets a new list, handler, item table and port answers, and FreeAllGlobals drops them
// afterwards, so nothing carries over between tests.
class ServerListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list_ = &SelectionList.Create();
    game_ = &LayerAnswer<ShellPort, MenPort, RolePort, ChatPort>(std::make_unique<ListGame>());
    MenuHandler.Create();
    ItemTable.Create();
    options_ = &LayerAnswer<ItemsPort>(std::make_unique<RecordingOptions>());
  }
  void TearDown() override { FreeAllGlobals(); }
  // The list hidden again, as after a close.
  void Reset() { list_->CloseList(); }

  // The option a procedure or a button runs; none when it runs none.
  template <class Procedure>
  std::optional<ListOption> OptionOf(const Procedure& procedure) {
    // Earlier runs are dropped first, so the result belongs to this procedure alone. Procedures
    // that take a line are given 1, the others nothing, and an empty one is not called; the branch
    // is picked at compile time because the two kinds have different signatures.
    options_->runs.clear();
    if constexpr (std::is_invocable_v<Procedure, int32_t>) {
      if (procedure) procedure(1);
    } else {
      if (procedure) procedure();
    }
    if (options_->runs.empty()) return std::nullopt;
    return options_->runs.back();
  }

  TVorn_Form* list_ = nullptr;
  ListGame* game_ = nullptr;
  RecordingOptions* options_ = nullptr;
};

TEST_F(ServerListTest, BountyLinesPadNameAndAmount) {
  ShowServerList(115, 0, L1("abc") + Bytes().U32(10000).str());
  ASSERT_EQ(list_->Lines.size(), 1u);
  // The name fills 16 bytes, two blanks follow, and the amount is right-aligned in nine: four
  // blanks and the five digits of 10000.
  EXPECT_EQ(list_->Lines[0], "abc" + std::string(13, ' ') + "  " + "    10000");
  EXPECT_TRUE(list_->Shown);
  EXPECT_EQ(list_->Mode, 2);
  EXPECT_EQ(list_->Title, "悬赏名单");
  EXPECT_TRUE(list_->LargeTitle);
  EXPECT_EQ(list_->BackPictureName, "add010");
  EXPECT_FALSE(list_->HoverHighlight);
  EXPECT_FALSE(list_->OnChoose);
}

TEST_F(ServerListTest, GameMastersAreKnownPlayersOfTheirIdRange) {
  // The ids sit on both sides of each limit: 100 and 300 are listed, 99 and 301 are not, so both
  // ends belong to the range. The name "nobody" matches no player and is dropped.
  game_->players = {{99, "p99", ""}, {100, "p100", ""}, {300, "p300", ""}, {301, "p301", ""}};
  ShowServerList(121, 0, L1("p99") + L1("p100") + L1("p300") + L1("p301") + L1("nobody"));
  EXPECT_EQ(list_->Lines, (std::vector<std::string>{"p100", "p300"}));
  Reset();
  ShowServerList(144, 0, L1("p99") + L1("nobody"));
  EXPECT_EQ(list_->Lines, (std::vector<std::string>{"p99", "nobody"}));
  ControlForm.Create();
  list_->OnChoose(1);
  EXPECT_EQ(ControlForm->TalkPartner, 99);
}

TEST_F(ServerListTest, WarningListShowsVotesOverElders) {
  // A record is 25 bytes: id (4), name field (17), one byte shown as 3, the votes (2) and the
  // permission byte, which goes into Texts2 as text.
  const std::string record =
      Bytes().U32(42).str() + Field("zed", 17) + Bytes().U8(3).U16(5).U8(0).str();
  ShowServerList(191, 43, Bytes().U16(12).U16(0).str() + record);
  ASSERT_EQ(list_->Lines.size(), 1u);
  // The columns are 20, 8 and 12 bytes wide, so the votes start at byte 40; updating a vote in
  // place relies on that offset.
  EXPECT_EQ(list_->Lines[0], "zed" + std::string(17, ' ') + std::string(7, ' ') + "3" +
                                 std::string(12, ' ') + "     5/12");
  EXPECT_EQ(list_->Values, std::vector<int32_t>{42});
  EXPECT_EQ(list_->Texts2, std::vector<std::string>{"0"});
  EXPECT_TRUE(list_->OnChoose);
  EXPECT_FALSE(list_->CloseOnChoose);
  EXPECT_EQ(list_->Note, "      师辈们本日最高上线人数");
}

TEST_F(ServerListTest, RosterMarksApprenticesAndKnownPlayers) {
  game_->players = {{5, "ann", ""}};
  // Each record has a 17-byte name, a 9-byte rank and a flag. Flag 0 appends the mark to the rank
  // and flag 1 leaves it plain, while Values tells 1 for a known player and 0 for an unknown one.
  const std::string data = Bytes().U16(2).str() + Field("ann", 17) + Field("elder", 9) +
                           std::string(1, '\0') + Field("ben", 17) + Field("rank", 9) + "\1";
  ShowServerList(191, 8, data);
  EXPECT_EQ(list_->Lines, (std::vector<std::string>{"ann" + std::string(15, ' ') + "elder(※)",
                                                    "ben" + std::string(15, ' ') + "rank"}));
  EXPECT_EQ(list_->Values, (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(list_->OnHover);
}

TEST_F(ServerListTest, SchoolMembersListKnownPlayersWithTheirRank) {
  game_->players = {{7, "kim", "elder"}, {8, "lee", "novice"}};
  game_->pending = 111;
  // Member 9 is unknown to the game and gets no line. Name and rank come from the lookup by id;
  // the payload gives only the id, the second column and the flag.
  const std::string data = Bytes().U32(7).str() + L1("sifu") + std::string(1, '\1') +
                           Bytes().U32(8).str() + L1("sifu") + std::string(1, '\0') +
                           Bytes().U32(9).str() + L1("sifu") + std::string(1, '\0');
  ShowServerList(185, 46, data);
  EXPECT_EQ(game_->pending, 0);
  ASSERT_EQ(list_->Lines.size(), 2u);
  EXPECT_EQ(list_->Lines[1],
            "lee" + std::string(17, ' ') + "sifu" + std::string(16, ' ') + "novice(见习生)");
  Reset();
  // The same bytes under sub-code 47 list only members whose flag is 0. Member 7 has flag 1 and 9
  // is unknown, which leaves 8.
  ShowServerList(185, 47, data);
  EXPECT_EQ(list_->Lines.size(), 1u);
  EXPECT_EQ(list_->Values, std::vector<int32_t>{8});
  EXPECT_FALSE(list_->CloseOnChoose);
}

TEST_F(ServerListTest, TruncatedRecordStopsWithTheLinesSoFar) {
  // The second record has two of its four amount bytes. The reader throws there, so the line of
  // "abc" is already stored but the form is never shown.
  const std::string data = L1("abc") + Bytes().U32(1).str() + L1("def") + "\1\2";
  EXPECT_THROW(ShowServerList(115, 0, data), RangeError);
  EXPECT_EQ(list_->Lines.size(), 1u);
  EXPECT_FALSE(list_->Shown);
}

TEST_F(ServerListTest, ShipEquipmentNeedsAKnownShipKind) {
  // Kind 9 has no ship, so the call returns without opening the list; kind 2 supplies the first
  // part of the title below.
  ShowServerList(181, 107, Bytes().U8(9).str() + L1("boat"));
  EXPECT_FALSE(list_->Shown);
  ShowServerList(181, 107, Bytes().U8(2).str() + L1("boat") + "\0\1\x50"s);
  EXPECT_TRUE(list_->Shown);
  EXPECT_EQ(list_->Title, "快艇" + std::string(10, ' ') + "boat");
  // The item table is empty, so the name column is blank; the last payload byte, 0x50, is printed
  // as 80.
  EXPECT_EQ(list_->Lines[0], std::string(25, ' ') + "  80");
  EXPECT_FALSE(list_->CloseButton->Visible);
  EXPECT_TRUE(list_->OkButton->Visible && list_->CancelButton->Visible);
  EXPECT_EQ(list_->OkButton->Left, 80);
  EXPECT_EQ(OptionOf(list_->OnOk), ListOption::kConfirmShipPurchase);
  EXPECT_EQ(OptionOf(list_->OnCancel), ListOption::kBackToShipyard);
}

TEST_F(ServerListTest, GoodsAreSortedByTheirFields) {
  // After the count of 2, each record is three numbers and a fourth. The first three are joined
  // with '@' into Texts2 and the fourth goes into Values, which must move with its record when
  // sorting: 9 belongs to "20@7@1" and so comes first.
  const std::string data =
      Bytes().U16(2).U16(300).U16(1).U8(2).U16(4).U16(20).U16(7).U8(1).U16(9).str();
  ShowServerList(191, 17, data);
  EXPECT_EQ(list_->Texts2, (std::vector<std::string>{"20@7@1", "300@1@2"}));
  EXPECT_EQ(list_->Values, (std::vector<int32_t>{9, 4}));
  EXPECT_FALSE(list_->OnChoose);  // the role may not hand goods out
  EXPECT_EQ(OptionOf(list_->OnHover), ListOption::kShowSectGoodTip);
  EXPECT_EQ(list_->ScrollBar->UpButton->Left, 361 - 2);
  Reset();
  // This list has no payload; its ids come from MedicineBox, without the empty slot and in
  // ascending order.
  ShowServerList(255, 103, "");
  EXPECT_EQ(list_->Values, (std::vector<int32_t>{5, 7}));
  EXPECT_EQ(OptionOf(list_->OnChoose), ListOption::kTakeOneHerb);
}

TEST_F(ServerListTest, TopUpChoiceSplitsAtTheFirstSeparator) {
  // Only the first "@#@" separates. Later ones belong to the second text, so a password containing
  // the separator arrives whole.
  ShowServerList(255, 134, "1234@#@pass@#@word");
  EXPECT_EQ(list_->Texts2, (std::vector<std::string>{"1234", "pass@#@word"}));
  EXPECT_EQ(list_->Lines.size(), 2u);
  Reset();
  game_->edition = true;
  // Without a separator the whole payload is the first text and the second is empty, so Texts2 has
  // two entries either way.
  ShowServerList(255, 135, "nothing");
  EXPECT_EQ(list_->Lines, std::vector<std::string>{"1.『储值点数』"});
  EXPECT_EQ(list_->Texts2, (std::vector<std::string>{"nothing", ""}));
}

TEST_F(ServerListTest, ChildrenToTakeHomeComeInGroupsOfThree) {
  // Three leading bytes are skipped, then each group gives a flag, an id and a name: "1", "12" and
  // "first" go to Texts2, Values and Lines.
  ShowServerList(255, 117, "xyz1@#@12@#@first@#@0@#@7@#@second");
  EXPECT_EQ(list_->Lines, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(list_->Values, (std::vector<int32_t>{12, 7}));
  EXPECT_EQ(list_->Texts2, (std::vector<std::string>{"1", "0"}));
  Reset();
  // A group that breaks off before its name is a range error, and so is a payload shorter than the
  // three-byte prefix.
  EXPECT_THROW(ShowServerList(255, 117, "xyz1@#@12"), RangeError);
  EXPECT_THROW(ShowServerList(255, 117, "xy"), RangeError);
}

TEST_F(ServerListTest, FixedMenusAndTheirPlacement) {
  ShowServerList(255, 100, "");
  EXPECT_EQ(list_->Lines, (std::vector<std::string>{"被杀公告", "杀人公告"}));
  EXPECT_EQ(list_->Mode, 1);
  EXPECT_EQ(list_->LineHeight, 30);
  EXPECT_EQ(list_->TextTop, 50);
  EXPECT_TRUE(list_->OnChoose);
  // A list that arrives while another is open adds its lines to the open window.
  ShowServerList(255, 114, "");
  EXPECT_EQ(list_->Lines.size(), 4u);
  EXPECT_EQ(list_->Left, 302);
  Reset();
  // An unknown sub-code opens nothing and does not throw.
  ShowServerList(255, 199, "");  // not a kind
  EXPECT_FALSE(list_->Shown);
  ShowServerList(191, 99, "");
  EXPECT_FALSE(list_->Shown);
}

TEST_F(ServerListTest, PregnancyDatesAreDays) {
  // The whole part counts days and the fraction is the time of day: 45000 is 15 March 2023 and .5
  // is noon; 270 days later comes 10 December, where .25 is six in the morning.
  double start = 45000.5, due = 45270.25;
  std::string data(16, '\0');
  std::memcpy(&data[0], &start, 8);
  std::memcpy(&data[8], &due, 8);
  ShowServerList(191, 63, data);
  EXPECT_EQ(list_->Lines[1], "2023/3/15 , 12:00:00");
  EXPECT_EQ(list_->Lines[4], "2023/12/10 , 06:00:00");
  EXPECT_EQ(list_->TextTop, 20);
}

TEST_F(ServerListTest, NamePromptOpensTheTextWindowWithTheNames) {
  game_->pending = 3;
  // Each record is a 17-byte name field followed by ten bytes that do not reach the entries. The
  // names go to the text window, which the call itself creates, and the selection list stays
  // closed.
  const std::string data = Bytes().U16(2).str() + Field("ann", 17) + std::string(10, '\0') +
                           Field("ben", 17) + std::string(10, '\0');
  ShowServerList(255, 107, data);
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_EQ(ListTextInputForm->Entries, (std::vector<std::string>{"ann", "ben"}));
  EXPECT_EQ(ListTextInputForm->Prompt, "请输入门派弟子的姓名");
  EXPECT_EQ(game_->pending, 0);
  EXPECT_FALSE(list_->Shown);
}

// Every list reader with random and truncated payloads: a range error or a list, nothing worse.
TEST_F(ServerListTest, FuzzedPayloadsNeverReadOutOfBounds) {
  game_->players = {{5, "ann", "r"}, {150, "gm", ""}};
  const std::vector<std::pair<uint8_t, uint8_t>> kinds = {
      {115, 0},   {121, 0},   {144, 0},   {181, 107}, {185, 46},  {185, 47},  {191, 8},
      {191, 17},  {191, 24},  {191, 43},  {191, 49},  {191, 63},  {191, 64},  {255, 100},
      {255, 101}, {255, 103}, {255, 107}, {255, 108}, {255, 111}, {255, 117}, {255, 134}};
  // The fixed seed gives the same payloads on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (const auto& [code, sub] : kinds) {
    for (int round = 0; round < 300; ++round) {
      std::string data(random() % 80, '\0');
      // About three bytes in four are below 8, which keeps counts and lengths small enough for
      // readers to get through several records; the rest can be any value and provoke overlong
      // lengths.
      for (char& c : data) c = char(random() % 4 == 0 ? random() % 256 : random() % 8);
      // Every third round joins two copies with the separator, so the readers that split text get
      // more than one part.
      if (round % 3 == 0) data += "@#@" + data;
      for (size_t cut : {data.size(), data.size() / 2, size_t(1), size_t(0)}) {
        // The list and the text window left by the last payload are removed first; otherwise an
        // open list would take the new lines and the Shown check after an error would mean
        // nothing.
        Reset();
        ListTextInputForm.Free();
        try {
          ShowServerList(code, sub, std::string_view(data).substr(0, cut));
        } catch (const RangeError&) {
          EXPECT_FALSE(list_->Shown) << int(code) << "." << int(sub);
        }
        // Holds after an error too: a reader must add a line and its value together, or a chosen
        // line would point at the wrong value.
        EXPECT_EQ(list_->Lines.size(), list_->Values.size()) << int(code) << "." << int(sub);
      }
    }
  }
}

}  // namespace
