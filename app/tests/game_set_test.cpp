/*
 * Checks how a role's settings travel between the settings object, the account and the files in
 * prlfile. Most tests set values, save them, load them into a new object and compare, or write the
 * bytes of a file by hand and look at what a load makes of them. Loading also queues two requests
 * that report channels and options, which the tests take from the sent messages. The later tests
 * cover the item rules that work on the item table and on fixed lists.
 */
#include "app/game_set.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/game_set_tables.h"
#include "app/tests/account_fakes.h"
#include "app/tests/account_fixture.h"
#include "base/byte_order.h"
#include "base/item_numbers.h"
#include "base/item_table.h"
#include "platform/files.h"
#include "tests/support/bytes.h"

namespace {

constexpr int32_t kRoleId = 1234567;

// The format must hold exactly one int conversion, which takes the role number. The precision pads
// with zeros: "gn3%.10d.prl" gives gn30001234567.prl, while "Menu%d.set" gives Menu1234567.set.
std::string Name(const char* format) {
  char name[64];
  std::snprintf(name, sizeof name, format, kRoleId);
  return name;
}

class GameSetTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    net->own.id = kRoleId;
    settings = &GameSet.Create();
  }
  std::string PrlName() const { return GameSetFileName(kRoleId); }
  std::string PrlBytes() const { return dir.Read("prlfile/" + Name("gn3%.10d.prl")); }
  // A record of 492 bytes as Save writes one for the defaults, then the two filters.
  std::string ValidFile() {
    // A separate object does the saving, so the one under test keeps its values. The settings file
    // on disk is overwritten all the same, and a test that wants other bytes there has to write
    // them after this call.
    Twb_GameSet source;
    source.SetDefaults();
    source.Save(PrlName());
    return PrlBytes();
  }
  void Reload() {
    // The new object replaces the global one, so the pointer must be taken again before use.
    // Starting from a new object also proves that what a test finds afterwards came from the files
    // or the account.
    GameSet.Create();
    settings = GameSet.get();
    settings->Load(PrlName());
  }

  Twb_GameSet* settings = nullptr;
};

// The first byte of a message is its code. Gives the first message with that code, or an empty
// string if none was sent, which the tests for damaged files rely on.
std::string SettingsRequest(uint8_t code, const std::vector<std::string>& sent) {
  for (const std::string& message : sent) {
    if (uint8_t(message[0]) == code) return message;
  }
  return {};
}

TEST_F(GameSetTest, ARoleWithoutSettingsStartsWithTheDefaultsAndReportsThem) {
  settings->Load(PrlName());
  EXPECT_EQ(settings->MusicOn, 0);
  EXPECT_EQ(settings->SoundOn, 0);
  EXPECT_EQ(account->talkChannel, 2);
  EXPECT_EQ(account->talkCaption, "轻声细语");
  const std::array<int16_t, 8> page1 = {1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010};
  EXPECT_EQ(settings->Pages[0], page1);
  EXPECT_EQ(account->shortcuts, page1);
  EXPECT_EQ(settings->Pages[1][2], 2007);
  EXPECT_EQ(settings->Pages[1][3], -1);
  EXPECT_EQ(settings->Colours[8], 0xF816);

  const std::vector<std::string> sent = TakeSent();
  // Every channel on but 8 and 10; channel 9 is always reported as 2.
  EXPECT_EQ(SettingsRequest(42, sent), Bytes({42, 1, 1, 2, 1, 3,  1, 4,  1, 5,  1, 6,  1, 7,
                                              1,  8, 0, 9, 2, 10, 0, 11, 1, 12, 1, 13, 1})
                                           .str());
  // Options 1 2 3 4 9 16 17 on, 19 off, 20 on, 22 on (reported inverted), 25 off, 8 on.
  EXPECT_EQ(SettingsRequest(36, sent), Bytes({36, 7, 1,  6, 1,  3, 1,  4, 1,  8, 1,  10, 1,
                                              11, 1, 12, 2, 13, 1, 14, 2, 15, 2, 16, 1})
                                           .str());
}

TEST_F(GameSetTest, EveryOptionOffIsReportedAsTheServerExpects) {
  // With all options at 0 the pairs carry 2 for off, except pair 14: it reports option 22 inverted
  // and so carries 1.
  std::array<uint8_t, 33> options{};
  EXPECT_EQ(
      Twb_GameSet::OptionPairs(options),
      Bytes({7, 2, 6, 2, 3, 2, 4, 2, 8, 2, 10, 2, 11, 2, 12, 2, 13, 2, 14, 1, 15, 2, 16, 2}).str());
}

TEST_F(GameSetTest, TheFileKeepsItsLayout) {
  settings->SetDefaults();
  settings->Options[19] = 1;  // stored inverted
  settings->Options[24] = 0;
  settings->Options[28] = 1;  // never written
  settings->CurrentPage = 4;
  settings->Pages[3][7] = -2;
  settings->FilterB[399] = 9;
  account->talkChannel = 5;
  settings->Save(PrlName());
  const std::string bytes = PrlBytes();
  // The size is the record of 492 bytes, 200 bytes for filter A and 400 for filter B. The last
  // flag of filter B is therefore byte 492 + 200 + 399 = 1091, checked at the end.
  ASSERT_EQ(bytes.size(), 1092u);
  EXPECT_EQ(bytes[2], 5);
  EXPECT_EQ(bytes[16], 1);
  EXPECT_EQ(bytes[52], 1);
  EXPECT_EQ(bytes[71], 0);
  EXPECT_EQ(bytes[77], 1);
  EXPECT_EQ(bytes[81], 0);
  EXPECT_EQ(bytes[133], 4);
  // The pages start at byte 136 with eight shortcuts of four bytes, 32 bytes a page. The last
  // shortcut of the fourth page is at 136 + 96 + 28 = 260.
  EXPECT_EQ(LoadLeI32(bytes.data() + 136 + 32 * 3 + 4 * 7), -2);
  EXPECT_EQ(bytes.substr(484, 8), std::string("\1\2\3\4\5\6\7\0", 8));
  EXPECT_EQ(bytes[1091], 9);
  // Channel 8 is off: its byte in channel order is 3 + 7.
  EXPECT_EQ(bytes[10], 0);
  EXPECT_EQ(bytes[11], 1);
}

TEST_F(GameSetTest, SavedSettingsComeBackButOption28AndTheResumeOption) {
  for (const bool remembered : {false, true}) {
    SCOPED_TRACE(remembered);
    settings->SetDefaults();
    // The pattern gives 1 to option 28, so its loss shows after the load, and 0 to option 21,
    // which can then come back as 1 only through the remembered password.
    for (int option = 1; option <= 32; ++option)
      settings->Options[size_t(option)] = option % 3 != 0;
    settings->Options[23] = 0;
    settings->FurtherSwitch = 0;
    settings->ChannelsB = {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0};
    settings->TalkCycle[29] = 0;
    settings->CurrentPage = 9;
    // Pages count from 1 and the array from 0, so page 9 is Pages[8]. The values include both ends
    // of the 16-bit range, which must survive being stored in four bytes.
    settings->Pages[8] = {1, -1, 32767, -32768, 5, 6, 7, 8};
    settings->Colours[0] = 0x1234;
    settings->FilterA[172] = 1;
    settings->MusicOn = 1;
    account->talkChannel = 6;
    // A copy is needed because Reload replaces the object that was saved.
    const Twb_GameSet saved = *settings;
    settings->Save(PrlName());

    account->rememberedPassword = remembered ? "secret" : "";
    Reload();
    std::array<uint8_t, 33> expected = saved.Options;
    expected[28] = 0;
    expected[21] = remembered;
    EXPECT_EQ(settings->Options, expected);
    EXPECT_EQ(account->resumeOption, remembered);
    EXPECT_EQ(settings->FurtherSwitch, 0);
    EXPECT_EQ(settings->ChannelsB, saved.ChannelsB);
    // The channel window's place 2 shows channel 3.
    EXPECT_EQ(settings->ChannelsA[2], saved.ChannelsB[1]);
    EXPECT_EQ(settings->TalkCycle, saved.TalkCycle);
    EXPECT_EQ(settings->Pages, saved.Pages);
    EXPECT_EQ(account->shortcuts, saved.Pages[8]);
    EXPECT_EQ(settings->Colours, saved.Colours);
    EXPECT_EQ(settings->FilterA, saved.FilterA);
    EXPECT_EQ(settings->MusicOn, 1);
    EXPECT_EQ(account->talkChannel, 6);
    EXPECT_EQ(account->talkCaption, "好友交谈");
  }
}

TEST_F(GameSetTest, TalkChannel7ComesBackWithoutACaption) {
  settings->SetDefaults();
  account->talkChannel = 7;
  settings->Save(PrlName());
  // The old caption shows that the load really sets a new one for a channel that has no name,
  // instead of leaving what was there.
  account->talkCaption = "old";
  Reload();
  EXPECT_EQ(account->talkChannel, 7);
  EXPECT_EQ(account->talkCaption, "(none)");
}

TEST_F(GameSetTest, TheFiftyNewestDeathNoticesAreKeptNewestFirst) {
  // The list in memory runs from oldest to newest, the file the other way round. Of 60 notices the
  // file keeps 60 down to 11: its last record, number 49 from zero, holds 60 - 49 = 11. Loading
  // turns the order back, so the list then starts with 11.
  for (int k = 1; k <= 60; ++k) settings->DeathNotices.push_back("death " + std::to_string(k));
  settings->KillNotices.push_back(std::string(300, 'k'));
  settings->Save(PrlName());
  const std::string die = dir.Read("prlfile/" + Name("Die%.10d.note"));
  ASSERT_EQ(die.size(), 2u + 50 * 256);
  EXPECT_EQ(LoadLe16(die.data()), 50);
  EXPECT_EQ(LoadFieldText(die.data() + 2, 256), "death 60");
  EXPECT_EQ(LoadFieldText(die.data() + 2 + 49 * 256, 256), "death 11");

  Reload();
  ASSERT_EQ(settings->DeathNotices.size(), 50u);
  EXPECT_EQ(settings->DeathNotices.front(), "death 11");
  EXPECT_EQ(settings->DeathNotices.back(), "death 60");
  // The notice of 300 characters comes back cut to 255.
  EXPECT_EQ(settings->KillNotices, std::vector<std::string>{std::string(255, 'k')});
  // A second load does not add to the lists.
  settings->Load(PrlName());
  EXPECT_EQ(settings->DeathNotices.size(), 50u);

  // Without notices the old file goes.
  settings->DeathNotices.clear();
  // An empty list has to remove the file, or the next load would bring the old notices back.
  settings->Save(PrlName());
  EXPECT_FALSE(platform::FileExists(dir / ("prlfile/" + Name("Die%.10d.note"))));
}

TEST_F(GameSetTest, AFailedWriteLeavesTheOldFile) {
  const std::string old = ValidFile();
  // The temporary file cannot be made where a folder of its name stands.
  dir.MakeDir("prlfile/" + Name("gn3%.10d.prl") + ".tmp");
  settings->SetDefaults();
  // Makes the new record differ from the old one; otherwise a write that did go through would not
  // be noticed.
  settings->Options[1] = 0;
  settings->Save(PrlName());
  EXPECT_EQ(PrlBytes(), old);
}

TEST_F(GameSetTest, ARecordWithoutFiltersLeavesThemAsTheyWere) {
  dir.Write("prlfile/" + Name("gn3%.10d.prl"), ValidFile().substr(0, 492));
  settings->FilterA[0] = 1;
  // Loads into the existing object, not through Reload, because a new object would have lost the
  // flag set just above.
  settings->Load(PrlName());
  EXPECT_EQ(settings->FilterA[0], 1);
  // The first group's first material is filtered out, its others kept.
  EXPECT_EQ(settings->KeptMaterials.front(), 44152);
  // The groups hold 143 materials together, and the one filtered out leaves 142.
  EXPECT_EQ(settings->KeptMaterials.size(), 7u + 11 + 32 + 23 + 21 + 21 + 7 * 4 - 1);
}

TEST_F(GameSetTest, ADamagedFileGivesTheDefaultsAndReportsThem) {
  const std::string valid = ValidFile();
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Overwrites as many bytes as the replacement has, so the file keeps its full length and the
  // load can fail on the value alone. The offsets are those of the layout: 2 the talk channel, 133
  // the page, 136 and 140 the first two shortcuts.
  const auto with = [&valid](size_t offset, std::string_view replacement) {
    std::string bytes = valid;
    bytes.replace(offset, replacement.size(), replacement);
    return bytes;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"short", valid.substr(0, 491)},
      {"cut in filter A", valid.substr(0, 600)},
      {"cut in filter B", valid.substr(0, 1000)},
      {"page 0", with(133, std::string(1, '\0'))},
      {"page 10", with(133, "\x0A")},
      {"shortcut too large", with(136, Bytes().I32(32768).str())},
      {"shortcut too small", with(140, Bytes().I32(-32769).str())},
      {"talk channel 9", with(2, "\x09")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("prlfile/" + Name("gn3%.10d.prl"), c.bytes);
    // Drops the requests of the previous case, so the two found below must come from this load.
    TakeSent();
    Reload();
    EXPECT_EQ(settings->Pages[0][0], 1000);
    EXPECT_EQ(settings->Options[1], 1);
    const std::vector<std::string> sent = TakeSent();
    EXPECT_FALSE(SettingsRequest(42, sent).empty());
    EXPECT_FALSE(SettingsRequest(36, sent).empty());
  }
}

TEST_F(GameSetTest, RandomAndCutFilesLoadWithoutHarm) {
  const std::string valid = ValidFile();
  // The fixed seed gives the same files on each run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    if (round % 2 == 0) {
      // Even rounds cut a valid file anywhere from empty to whole. Odd rounds fill up to 1199
      // random bytes, which also covers files longer than the 1092 of a full one.
      bytes = valid.substr(0, random() % (valid.size() + 1));
    } else {
      bytes.resize(random() % 1200);
      for (char& c : bytes) c = char(random());
    }
    dir.Write("prlfile/" + Name("gn3%.10d.prl"), bytes);
    dir.Write("prlfile/" + Name("Die%.10d.note"), bytes);
    dir.Write("prlfile/" + Name("music%d.set"), bytes);
    dir.Write("prlfile/" + Name("zqi%.11d.frd"), bytes);
    Reload();
    // Whatever the bytes were, the values that serve as an index or a limit must end up in range.
    EXPECT_GE(settings->CurrentPage, 1);
    EXPECT_LE(settings->CurrentPage, 9);
    EXPECT_LE(settings->DeathNotices.size(), 50u);
    EXPECT_LE(account->talkChannel, 8);
    TakeSent();
  }
}

TEST_F(GameSetTest, TheMenuFileRestoresTheControlBar) {
  const struct {
    uint8_t window;
    int32_t sizeStep;
  } cases[] = {{0, 2}, {1, 0}, {2, 0}, {3, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.window));
    // The fourth byte is the window size, from which the step is derived: 0 gives 2, 3 gives -1,
    // and both 1 and 2 give 0.
    dir.Write("prlfile/" + Name("Menu%d.set"), std::string{1, 0, 1, char(c.window)});
    settings->Load(PrlName());
    EXPECT_EQ(account->restoredSizeStep, c.sizeStep);
    EXPECT_EQ(account->restoredBar.sideButton, 0);
    EXPECT_EQ(account->restoredBar.shortcutBar, 1);
    EXPECT_EQ(account->restoredBar.blink, 0);
  }
  account->bar = {1, 0, 1, 2};
  settings->Save(PrlName());
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  EXPECT_EQ(dir.Read("prlfile/" + Name("Menu%d.set")), std::string("\1\0\1\2", 4));
}

TEST_F(GameSetTest, TheOwnMusicAndTheBkListComeBack) {
  settings->OwnMusicOn = 1;
  settings->OwnMusicName = "MYSONG";
  settings->BkList = {"one", "two"};
  settings->Save(PrlName());
  EXPECT_EQ(dir.Read("prlfile/" + Name("music%d.set")).size(), 22u);
  Reload();
  EXPECT_EQ(settings->OwnMusicOn, 1);
  EXPECT_EQ(settings->OwnMusicName, "MYSONG");
  EXPECT_EQ(settings->BkList, (std::vector<std::string>{"one", "two"}));
}

TEST_F(GameSetTest, ContactFilesGiveTheBlockedPlayersAndTheFriends) {
  Bytes blocked;
  blocked.U16(3).I32(77).Zeros(17).I32(88).Zeros(17);  // the count names one record too many
  dir.Write("prlfile/" + Name("zqi%.10d.stp"), blocked);
  Bytes friends;
  friends.U16(4);
  friends.ShortText("“", 3).ShortText("Alice", 17).I32(501).Zeros(21);
  friends.ShortText("__", 3).ShortText("Staff", 17).I32(50).Zeros(21);
  friends.ShortText("__", 3).ShortText("  ", 17).I32(1).Zeros(21);
  friends.ShortText("__", 3).ShortText("Bob", 17).I32(502).Zeros(21);
  dir.Write("prlfile/" + Name("zqi%.11d.frd"), friends);
  // Staff is known under number 50 and is left out of the friends, while Bob, known under 301,
  // stays. Bob keeps the number 502 from his record; the blank name is skipped and Alice needs no
  // entry here.
  kit->players = {{"Staff", 50}, {"Bob", 301}};
  settings->Load(PrlName());
  EXPECT_EQ(settings->BlockedIds, (std::vector<std::string>{"77", "88"}));
  EXPECT_EQ(settings->FriendNames, (std::vector<std::string>{"Alice", "Bob"}));
  EXPECT_EQ(settings->FriendMarks, (std::vector<std::string>{"“", "__"}));
  EXPECT_EQ(settings->FriendNumbers, (std::vector<std::string>{"501", "502"}));
}

TEST_F(GameSetTest, OlderContactTextsAreReadWhenTheRecordsAreMissing) {
  // The two names differ in one padding zero: ten digits hold the blocked players, eleven the
  // friends. A blocked line counts up to its first star, so "34*x*y" gives 34, and lines without a
  // star are skipped.
  dir.Write("prlfile/" + Name("zqi%.10d.txt"), "12*note\r\n  \r\nno star\r\n34*x*y\r\n");
  dir.Write("prlfile/" + Name("zqi%.11d.txt"),
            " Carol \r\nStaff\r\nBob\r\n" + std::string(17, 'x') + "\r\n");
  // The text has no numbers, so they are looked up here: Bob gets 301 and Carol, who is not
  // listed, gets 0. Staff is left out again, as is the name of 17 characters.
  kit->players = {{"Staff", 50}, {"Bob", 301}};
  settings->Load(PrlName());
  EXPECT_EQ(settings->BlockedIds, (std::vector<std::string>{"12", "34"}));
  EXPECT_EQ(settings->FriendNames, (std::vector<std::string>{"Carol", "Bob"}));
  EXPECT_EQ(settings->FriendNumbers, (std::vector<std::string>{"0", "301"}));
  EXPECT_EQ(settings->FriendMarks, (std::vector<std::string>{"__", "__"}));
}

// An item definition as the table stores it: the id at byte 130, the kind at 133.
void AddItem(uint16_t id, uint8_t kind) {
  ItemDef def;
  StoreLe16(def.bytes + 130, id);
  def.bytes[133] = kind;
  ItemTable->Add(def);
}

TEST_F(GameSetTest, TheStrongBoxTakesTheListedItemsAndTheItemKindsAsked) {
  ItemTable.Create();
  // With the kinds checked, kinds 4 and 12 are taken and kind 6 is not.
  AddItem(50001, 4);
  AddItem(50002, 6);
  AddItem(50003, 12);
  const struct {
    uint8_t checkKinds;
    uint16_t item;
    bool pocket;
    bool expected;
  } cases[] = {
      {0, 38103, false, true},                             // on the fixed list
      {0, 45027, false, true},  {0, 50001, false, false},  // kind 4, but kinds not checked
      {1, 50001, false, true},  {1, 50002, false, false},
      {1, 50003, false, true},  {1, 50009, false, false},  // no definition
      {0, 40943, true, true},                              // the belt bag with things on it
      {0, 40943, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    account->pocketItems = c.pocket;
    kit->notices.clear();
    EXPECT_EQ(settings->IsStrongBoxItem(c.checkKinds, c.item), c.expected);
    // Taking the belt bag while it holds things also puts up one notice; the other cases stay
    // silent.
    EXPECT_EQ(kit->notices.size(), c.item == 40943 && c.pocket ? 1u : 0u);
  }
}

TEST_F(GameSetTest, TheQuickPurchaseListsListedItemsOfKinds1And2InTableOrder) {
  ItemTable.Create();
  AddItem(11002, 1);
  AddItem(11009, 1);  // not listed
  AddItem(55048, 2);
  AddItem(11001, 3);  // listed, other kind
  AddItem(11001 + 7, 2);
  // The number already in the list shows that the call appends and does not clear. The others
  // follow in the order they were added to the table, so 55048 comes before 11008.
  std::vector<uint16_t> list{7};
  settings->ListQuickBuyItems(list);
  EXPECT_EQ(list, (std::vector<uint16_t>{7, 11002, 55048, 11008}));
}

TEST_F(GameSetTest, TheTablesHoldTheirCounts) {
  int quickBuy = 0;
  // Both ends of a range belong to it, hence the one added.
  for (const IdRange& range : kQuickBuyItems) quickBuy += range.last - range.first + 1;
  EXPECT_EQ(quickBuy, 243);
  // Each group fills exactly its flag bytes.
  const int sizes[] = {7, 11, 32, 23, 21, 21, 7, 7, 7, 7};
  for (size_t g = 0; g < kMaterialGroups.size(); ++g) {
    int count = 0;
    for (const IdRange& range : kMaterialGroups[g].items) count += range.last - range.first + 1;
    EXPECT_EQ(count, sizes[g]) << g;
  }
}

}  // namespace
