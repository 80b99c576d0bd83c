/*
 * Sends messages 67, 68 and 157 through Dispatch and checks what they leave in the faction,
 * organisation and player managers. Two builders make a whole payload each, and the tests send it
 * complete or cut at chosen lengths. The managers must exist before a message can change them, so
 * they are created first, and two tests free one again to cover its absence. A cut sect or
 * organisation payload must leave no record behind, while a cut territory list keeps the owners
 * already read.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "gfx/text_setting.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/handler_fixture.h"
#include "tests/support/bytes.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

using SectHandlersTest = HandlerTest;

// Message 67 for sect 300: head 9, "新门派", seats 101 .. 108.
std::string SectMessage() {
  Bytes b;
  // After the leading id come 4 + 2 + 1 + 8 = 15 bytes. The name takes 6 of its 8 bytes and the
  // resize pads the rest with zeros, so the seats start at offset 17.
  b.U16(300).U32(9).U16(300).U8(6).Raw("新门派");
  std::string m = b.str();
  m.resize(2 + 15, '\0');
  for (uint32_t seat = 1; seat <= 8; ++seat) m += Bytes{}.U32(100 + seat).str();
  return m;
}

TEST_F(SectHandlersTest, ASectRecordReachesTheSectManagerAndTheMembersTitles) {
  PlayerManager.Create();
  FactionManager.Create();
  Twb_Player& member = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(9));
  member.sectId = 300;
  Dispatch(67, SectMessage());
  EXPECT_EQ(FactionManager->GetLeaderId(300), 9);
  EXPECT_TRUE(FactionManager->IsOfficer(300, 108, 4));
  EXPECT_EQ(member.title, "新门派");
}

TEST_F(SectHandlersTest, AMessageCutShortIsDropped) {
  FactionManager.Create();
  const std::string whole = SectMessage();
  for (size_t cut : {size_t(0), size_t(1), size_t(2), whole.size() - 1}) {
    Dispatch(67, whole.substr(0, cut));
    EXPECT_EQ(FactionManager->GetIndexById(300), -1) << cut;
  }
  FactionManager.Free();
  Dispatch(67, whole);  // without the managers, nothing
}

// Message 68 with organisation 3 (members 21 .. 35, "青扛会") and organisation 4 (no members,
// "乙").
std::string OrgListMessage() {
  Bytes b;
  b.U16(3);
  for (uint32_t place = 1; place <= 15; ++place) b.U32(20 + place);
  b.U8(6).Raw("青扛会").U16(4);
  for (int place = 1; place <= 15; ++place) b.U32(0);
  b.U8(2).Raw("乙");
  return b.str();
}

TEST_F(SectHandlersTest, OrganisationRecordsReplaceTheirIdsAndRefreshTheMembersNames) {
  PlayerManager.Create();
  OrgManager.Create();
  Twb_Player& member = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(22));
  member.orgId = 3;
  // With organisation 3 already present, the count tells replacing from appending: a second copy
  // would make it 3 instead of 2.
  OrgManager->AddOrganisation(3);
  TraditionalTextSetting = 1;
  Dispatch(68, OrgListMessage());
  EXPECT_EQ(OrgManager->Count(), 2) << "organisation 3 is replaced";
  EXPECT_EQ(OrgManager->GetOwnRank(22, 3), 2);
  EXPECT_EQ(member.orgName, "青扛会");
  EXPECT_EQ(OrgManager->GetOrganisation(OrgManager->GetIndexById(4))->name, "乙");
  TraditionalTextSetting = 0;
  Dispatch(68, OrgListMessage());
  EXPECT_EQ(member.orgName, "青百会") << "simplified text";
}

TEST_F(SectHandlersTest, AnOrganisationListCutShortIsDroppedWhole) {
  PlayerManager.Create();
  OrgManager.Create();
  const std::string whole = OrgListMessage();
  const size_t firstRecord = 2 + 15 * 4 + 1 + 6;
  // The first record is 69 bytes long. Longer cuts contain it whole and must still add nothing, so
  // the list has to be checked to its end before any record is stored.
  for (size_t cut = 1; cut < whole.size(); ++cut) {
    if (cut == firstRecord) continue;  // a whole list of one
    Dispatch(68, whole.substr(0, cut));
    ASSERT_EQ(OrgManager->Count(), 0) << cut;
  }
  OrgManager.Free();
  Dispatch(68, whole);  // without the manager, nothing
}

TEST_F(SectHandlersTest, Message157Kind6NamesTheTerritoryOwners) {
  OrgManager.Create();
  Dispatch(157, Bytes{6, 2}.U16(301).U16(302).str());
  EXPECT_EQ(OrgManager->territories[1], 301);
  EXPECT_EQ(OrgManager->territories[2], 302);
  Dispatch(157, Bytes{5, 1}.U16(501).str());
  EXPECT_THROW(Dispatch(157, Bytes{6}.str()), RangeError);
  EXPECT_EQ(OrgManager->territories[1], 301) << "another kind or no count: unchanged";
  // A list cut short drops the message; the owners read before the cut stay.
  EXPECT_THROW(Dispatch(157, Bytes{6, 3}.U16(401).U16(402).str()), RangeError);
  EXPECT_EQ(OrgManager->territories[1], 401);
  EXPECT_EQ(OrgManager->territories[2], 402);
  Bytes nine{6, 9};
  // The owners are 601 to 609. The first eight are stored before the ninth raises the error, so
  // slot 8 holds 608 and slot 9 stays 0.
  for (uint16_t id = 1; id <= 9; ++id) nine.U16(uint16_t(600 + id));
  EXPECT_THROW(Dispatch(157, nine.str()), RangeError);
  EXPECT_EQ(OrgManager->territories[8], 608);
  EXPECT_EQ(OrgManager->territories[9], 0) << "owners past the eighth are dropped";
}

}  // namespace
