/*
 * Checks the tables of sects and organisations, and the titles and names that players take from
 * them. Tests build server records byte by byte, hand them to FactionManager, OrgManager or
 * PlayerManager, and look at the stored entries and the texts shown. The managers are shared
 * globals, created anew for each test because a sect's title is written into the players of
 * PlayerManager. Many tests cut a record short or overfill it, to pin down which input is refused
 * whole and which is taken in part. Chinese names count two bytes a character, so limits in bytes
 * are half as many characters.
 */
#include "world/men/managers/faction_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

class FactionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerManager.Create();
    FactionManager.Create();
    OrgManager.Create();
  }
  void TearDown() override { FreeAllGlobals(); }

  // Adds a player who already names a sect, so that a sect record read later has someone whose
  // title must change.
  Twb_Player& Player(int32_t id, uint16_t sect) {
    Twb_Player& p = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(id));
    p.sectId = sect;
    return p;
  }
  // A 47-byte sect record: head, sect id, name, eight seats.
  static std::string Record(int32_t head, uint16_t sect, const std::string& name) {
    // The head takes 4 bytes, the sect id 2, the name's length 1 and the name 8, which makes 15;
    // eight seats of 4 bytes bring it to 47.
    Bytes b;
    b.U32(uint32_t(head)).U16(sect).U8(uint8_t(name.size())).Raw(name);
    std::string r = b.str();
    // A shorter name is filled with zeros and a longer one is cut to 8 bytes, while the length
    // byte keeps the full size: a name of 12 bytes says 12 but carries 8.
    r.resize(15, '\0');
    // Seats 1 to 8 hold the ids 101 to 108.
    for (uint32_t seat = 1; seat <= 8; ++seat) r += Bytes{}.U32(100 + seat).str();
    return r;
  }
};

TEST_F(FactionManagerTest, TheBuiltInSectsAreThereWithTheirNames) {
  EXPECT_EQ(FactionManager->Count(), 42);
  EXPECT_EQ(FactionManager->GetFaction(FactionManager->GetIndexById(10))->name, "少林派");
  EXPECT_EQ(FactionManager->GetFaction(FactionManager->GetIndexById(37))->name, "神龙教");
  // Sect 38 has an entry, since GetFaction's answer is used here, but the entry has no name.
  EXPECT_TRUE(FactionManager->GetFaction(FactionManager->GetIndexById(38))->name.empty());
}

TEST_F(FactionManagerTest, ASectRecordStoresHeadNameAndSeatsAndRefreshesTitles) {
  // The player exists before the record arrives, so the title checked at the end was put there by
  // reading the record.
  Twb_Player& member = Player(9, 200);
  ASSERT_TRUE(FactionManager->SetFactionData(200, Record(9, 200, "十个字的门派")));
  EXPECT_EQ(FactionManager->GetLeaderId(200), 9);
  // Id 104 sits in the fourth seat and passes for 2, while 105 in the fifth does not.
  EXPECT_TRUE(FactionManager->IsOfficer(200, 104, 2));
  EXPECT_FALSE(FactionManager->IsOfficer(200, 105, 2));
  // Only 8 bytes of the name travel; the title keeps those 8.
  EXPECT_EQ(member.title, "十个字的");
}

// The name given here has 20 bytes and the title stops at 8, which is four whole characters.
TEST_F(FactionManagerTest, ATenCharacterSectNameShowsItsFirstEightInTitles) {
  Twb_Player& member = Player(9, 300);
  FactionManager->AddNamedFaction(9, 300, "一二三四五六七八九十");
  RefreshFactionTitles();
  EXPECT_EQ(member.title, "一二三四");
  EXPECT_EQ(FactionTitleOf(member), "一二三四");
}

// Adding a sect again gives back its old slot with the record reset: the head of 7 returns to 0,
// and the count has grown by one, not two.
TEST_F(FactionManagerTest, AddingAKnownSectReplacesItsRecord) {
  const int32_t before = FactionManager->Count();
  const int32_t first = FactionManager->AddFaction(500);
  FactionManager->GetFaction(first)->head = 7;
  EXPECT_EQ(FactionManager->AddFaction(500), first);
  EXPECT_EQ(FactionManager->GetFaction(first)->head, 0);
  EXPECT_EQ(FactionManager->Count(), before + 1);
}

TEST_F(FactionManagerTest, ANewSectTakesTheFirstEmptySlotAndAFullTableRefuses) {
  // Removing sect 1 leaves a hole at slot 0 while later slots stay taken, so a new sect must go
  // there and not to the end.
  FactionManager->RemoveFaction(1);  // slot 0
  EXPECT_EQ(FactionManager->AddFaction(900), 0);
  // Fills the table with ids from 1000 upwards. The assertion ends the test if an add is refused
  // early, as the loop could not finish otherwise.
  for (uint16_t id = 1000; FactionManager->UsedCount() < Twb_FactionManager::kCapacity; ++id)
    ASSERT_GE(FactionManager->AddFaction(id), 0);
  EXPECT_EQ(FactionManager->AddFaction(5000), -1);
  EXPECT_EQ(FactionManager->AddFaction(900), 0) << "a known sect is still replaced";
}

TEST_F(FactionManagerTest, HeadsAndSeatsAnswerForTheirOwnSectOnly) {
  // Player 104 belongs to sect 200, whose seats the calls below change although they name no sect.
  Player(104, 200);
  ASSERT_TRUE(FactionManager->SetFactionData(200, Record(9, 200, "门派")));
  EXPECT_TRUE(FactionManager->IsLeader(200, 9));
  EXPECT_FALSE(FactionManager->IsLeader(200, 10));
  EXPECT_FALSE(FactionManager->IsLeader(201, 9));
  EXPECT_EQ(FactionManager->GetLeaderId(201), -1);
  const Twb_Faction& sect = *FactionManager->GetFaction(FactionManager->GetIndexById(200));
  // Seats count from 1 to 8, so 0, 9 and -1 must change nothing; seat 8 is stored at index 7.
  for (int32_t seat : {0, 9, -1}) FactionManager->SetOfficerSeat(seat, 104);
  EXPECT_EQ(sect.seats[0], 101);
  EXPECT_EQ(sect.seats[7], 108);
  FactionManager->SetOfficerSeat(8, 104);
  EXPECT_EQ(sect.seats[7], 104);
  FactionManager->ClearLeader(200);
  // A known sect without a head answers 0, an unknown one -1 as above.
  EXPECT_EQ(FactionManager->GetLeaderId(200), 0);
}

TEST_F(FactionManagerTest, ARecordCutShortIsDroppedWithNothingChanged) {
  const std::string whole = Record(9, 600, "门派");
  // Tries each length from 0 to 46 bytes. The sect must not even be added, so a refused record
  // leaves no empty entry behind.
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    EXPECT_FALSE(FactionManager->SetFactionData(600, whole.substr(0, cut))) << cut;
    EXPECT_EQ(FactionManager->GetIndexById(600), -1) << cut;
  }
}

TEST_F(FactionManagerTest, SectTitlesGoByTheFirstRowAndTheLooksSecondList) {
  // Rows in order: 25, 36, ...; man 70 holds place 2 of sect 36 and place 1 of sect 10.
  const std::string data = Bytes{2, 36, 2}.U32(71).U32(70).U8(10).U8(1).U32(70).str();
  FactionManager->ReadSectTitles(data);
  // Man 70 stands in both rows and takes the title of sect 36, whose row comes before that of sect
  // 10. The 0x80 bit picks the second list of titles.
  EXPECT_EQ(FactionManager->GetSectTitle(70, 0x80), "飘渺师姐");
  EXPECT_EQ(FactionManager->GetSectTitle(70, 0), "缥缈师兄");
  // Unfilled places hold 0, so id 0 must not be matched with one of them.
  EXPECT_EQ(FactionManager->GetSectTitle(0, 0), "");
  EXPECT_TRUE(FactionManager->IsSectHead(36, 71));
  EXPECT_TRUE(FactionManager->IsSectHead(10, 70));
  // Past the seventh id of a row the ids are dropped; a sect above 100 names the founder.
  Bytes many{2, 33, 9};
  for (uint32_t id = 1; id <= 9; ++id) many.U32(800 + id);
  many.U8(150).U8(1).U32(4242);
  FactionManager->ReadSectTitles(many.str());
  EXPECT_EQ(FactionManager->GetSectTitle(807, 0), "七师兄");
  EXPECT_EQ(FactionManager->GetSectTitle(808, 0), "");
  EXPECT_EQ(FactionManager->founderId, 4242)
      << "the ids past the seventh are skipped, not read as entries";
}

// The server sends short lists: what the body lacks reads as 0, so the row still fills.
TEST_F(FactionManagerTest, SectTitlesCutShortReadZerosAndNegativeIdsChangeNothing) {
  const size_t row10 = 7, row36 = 1;  // places of sects 10 and 36 in the row order
  FactionManager->ReadSectTitles(Bytes{1, 10, 3}.U32(61).U32(62).U32(63).str());
  // Three ids are announced but one is there. The old 62 and 63 must give way to zeros and not
  // stay from the message before.
  FactionManager->ReadSectTitles(Bytes{2, 10, 3}.U32(5).str());
  EXPECT_EQ(FactionManager->titleHolders[row10][0], 5);
  EXPECT_EQ(FactionManager->titleHolders[row10][1], 0) << "read past the end as 0";
  EXPECT_EQ(FactionManager->titleHolders[row10][2], 0);

  FactionManager->ReadSectTitles(Bytes{1, 36, 1}.U32(71).str());
  FactionManager->founderId = 9;
  struct Case {
    const char* what;
    std::string data;
  } const refused[] = {
      {"in a row", Bytes{1, 36, 2}.U32(72).I32(-4).str()},
      {"in a later row", Bytes{2, 36, 1}.U32(72).U8(10).U8(1).I32(-1).str()},
      {"as the founder", Bytes{2, 36, 1}.U32(72).U8(150).U8(1).I32(-2).str()},
  };
  for (const Case& c : refused) {
    EXPECT_THROW(FactionManager->ReadSectTitles(c.data), RangeError) << c.what;
    EXPECT_EQ(FactionManager->titleHolders[row36][0], 71) << c.what;
    EXPECT_EQ(FactionManager->founderId, 9) << c.what;
  }
}

// The stage controller's listed ids show no sect title, whatever rows hold them.
TEST_F(FactionManagerTest, ListedIdsShowNoSectTitle) {
  struct Listed final : public ShellPort {
    bool SectTitleHidden(int32_t id) const override { return id == 70; }
  };
  // Man 70 holds the second place of sect 36 and would have a title if the port did not hide it.
  FactionManager->ReadSectTitles(Bytes{1, 36, 2}.U32(71).U32(70).str());
  LayerAnswer<ShellPort>(std::make_unique<Listed>());
  EXPECT_EQ(FactionManager->GetSectTitle(70, 0x80), "");
  EXPECT_EQ(FactionManager->GetSectTitle(71, 0), "尊主") << "others keep theirs";
}

TEST_F(FactionManagerTest, OrganisationRecordsRankTheirFifteenAndRefreshNames) {
  Twb_Player& member = Player(21, 0);
  member.orgId = 3;
  Bytes record;
  // Places 1 to 15 hold the ids 21 to 35, followed by the name's length and the name.
  for (uint32_t place = 1; place <= 15; ++place) record.U32(20 + place);
  record.U8(6).Raw("青龙会");
  std::string data = record.str();
  // ReadOrgRecord moves this view past what it has read, so an empty view afterwards means the
  // record was used up exactly.
  std::string_view rest = data;
  const int32_t index = OrgManager->AddOrganisation(3);
  ASSERT_TRUE(OrgManager->ReadOrgRecord(index, rest));
  EXPECT_TRUE(rest.empty());
  const Twb_Organization& org = *OrgManager->GetOrganisation(index);
  // Rank 1 is the first place, rank 2 the next two and rank 3 the next four; rank 4 starts at the
  // eighth place, id 28. An id not in the list gives -1.
  EXPECT_EQ(org.GetMemberRank(21), 1);
  EXPECT_EQ(org.GetMemberRank(23), 2);
  EXPECT_EQ(org.GetMemberRank(24), 3);
  EXPECT_EQ(org.GetMemberRank(27), 3);
  EXPECT_EQ(org.GetMemberRank(28), 4);
  EXPECT_EQ(org.GetMemberRank(99), -1);
  EXPECT_EQ(OrgManager->GetOwnRank(22, 3), 2);
  RefreshOrgNames();
  EXPECT_EQ(member.orgName, "青龙会");
  // Cut anywhere, nothing is read.
  for (size_t cut = 0; cut < data.size(); ++cut) {
    // Each cut gets a fresh view, and a refused record must leave that view where it was.
    std::string_view part = std::string_view(data).substr(0, cut);
    EXPECT_FALSE(OrgManager->ReadOrgRecord(index, part)) << cut;
    EXPECT_EQ(part.size(), cut);
  }
}

// A player record of messages 64 and 96 shows the names of the sect and organisation it names,
// as the managers know them; unknown ones leave the names empty.
TEST_F(FactionManagerTest, APlayerRecordTakesItsSectAndOrganisationNames) {
  Bytes members;
  for (uint32_t place = 1; place <= 15; ++place) members.U32(place);
  const std::string org = members.U8(6).Raw("青龙会").str();
  std::string_view rest = org;
  ASSERT_TRUE(OrgManager->ReadOrgRecord(OrgManager->AddOrganisation(3), rest));
  const struct {
    uint16_t sect, org;
    // Organisation 0 and the unknown organisation 9 both give an empty name, as sect 0 gives an
    // empty title.
    const char *title, *orgName;
  } cases[] = {{11, 3, "武当派", "青龙会"}, {10, 0, "少林派", ""}, {0, 9, "", ""}};
  int32_t id = 500;
  for (const auto& c : cases) {
    std::string data =
        Bytes().U8(3).Raw("Bob").U8(0).U8(1).U8(2).U16(c.sect).U16(c.org).U16(0).str();
    // Each case reads into a new player, so no name can remain from the case before.
    const int32_t index = PlayerManager->AddPlayer(++id);
    PlayerManager->ReadPlayerRecord(index, data);
    const Twb_Player& player = *PlayerManager->GetPlayer(index);
    EXPECT_EQ(player.title, c.title) << c.sect;
    EXPECT_EQ(player.orgName, c.orgName) << c.org;
  }
}

TEST_F(FactionManagerTest, TerritoryOwnersPastTheEighthAreDropped) {
  // The second byte is the count, here ten, for places 1 to 8. The answer is false when ids were
  // dropped, although the first eight are stored.
  Bytes data{6, 10};
  for (uint16_t id = 1; id <= 10; ++id) data.U16(uint16_t(100 + id));
  EXPECT_FALSE(OrgManager->SetTerritoryOwners(data.str()));
  EXPECT_EQ(OrgManager->territories[1], 101);
  EXPECT_EQ(OrgManager->territories[8], 108);
  EXPECT_EQ(OrgManager->territories[9], 0);
  // Cut inside the third id: the two whole ids are kept.
  Bytes cut{6, 3};
  cut.U16(201).U16(202).U8(7);
  EXPECT_FALSE(OrgManager->SetTerritoryOwners(cut.str()));
  EXPECT_EQ(OrgManager->territories[2], 202);
  // The half id writes nothing, so place 3 keeps 103 from the first message.
  EXPECT_EQ(OrgManager->territories[3], 103);
  Bytes eight{6, 8};
  for (uint16_t id = 1; id <= 8; ++id) eight.U16(uint16_t(300 + id));
  EXPECT_TRUE(OrgManager->SetTerritoryOwners(eight.str()));
  EXPECT_EQ(OrgManager->territories[8], 308);
}

TEST_F(FactionManagerTest, AFoundedNameMayHold16BytesNotSeventeen) {
  // Eight characters make 16 bytes, which is the limit; one more letter makes 17 and is refused.
  EXPECT_EQ(OrganisationNameRefusal("一二三四五六七八"), nullptr);
  EXPECT_STREQ(OrganisationNameRefusal("一二三四五六七八x"), "名字不能超过8个字");
  // A full-width space (A1 A1) with a plain one counts as a blank name.
  EXPECT_STREQ(OrganisationNameRefusal("\xA1\xA1 "), "组织名字不能空白");
}

}  // namespace
