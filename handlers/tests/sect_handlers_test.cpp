/*
 * Sends message 67 through the dispatcher and checks that one sect record fills the faction
 * manager and the title of a player already in that sect, while a truncated record adds no sect.
 */
#include <gtest/gtest.h>

#include <string>

#include "handlers/receive_dispatch.h"
#include "handlers/tests/handler_fixture.h"
#include "tests/support/bytes.h"
#include "world/faction_manager.h"
#include "world/player_manager.h"

namespace {

using SectHandlersTest = HandlerTest;

// Message 67 for sect 300: head 9, "新门派", seats 101 .. 108.
std::string SectMessage() {
  Bytes b;
  b.U16(300).U32(9).U16(300).U8(6).Raw("新门派");
  std::string m = b.str();
  // Id and record take 2 + 15 bytes. Head, repeated id and length use 7 of the 15, which leaves 8
  // for the zero-padded name; the eight 4-byte seats follow.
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

}  // namespace
