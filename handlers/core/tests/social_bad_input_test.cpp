// Malformed social messages: every handler and sub-code cut at every length is either handled or
// dropped with a RangeError, never read past its end; the tick's guard logs each drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "base/errors.h"
#include "base/file_log.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/temp_dir.h"
#include "world/men/man.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

// SetUp makes both ids, the organisations, the sect and the item known to the client, so the whole
// messages below refer to things that exist.
constexpr int32_t kBadA = 601, kBadB = 602;
constexpr uint16_t kBadOrg = 12, kMergedOrg = 13, kBadSect = 300, kBadItem = 40800;

// For the codes that carry sub-codes, the sub-code is the first payload byte.
struct Message {
  uint8_t code;
  std::string payload;
};

std::string Id(int32_t id) {
  return Bytes().I32(id).str();
}
std::string W(uint16_t v) {
  return Bytes().U16(v).str();
}
std::string B(uint8_t v) {
  return std::string(1, char(v));
}
// An item id, a 2-byte value and one more byte, 5 bytes in all. Several sect messages carry one or
// two of these.
std::string Piece() {
  return W(kBadItem) + W(1) + B(2);
}

// One whole message of every handler and sub-code.
std::vector<Message> WholeMessages() {
  // Each payload must be long enough for its handler to accept, because the cut test fails when a
  // whole message raises a RangeError. A message added here needs its complete body.
  std::vector<Message> m = {
      {42, Id(kBadA) + W(7) + "P"},
      {43, Id(kBadA)},
      {44, Id(kBadB)},
      {45, Id(kBadB)},
      {46, Id(kBadA)},
      {117, B(3)},
      {26, B(14) + B(2) + W(kBadItem) + W(1) + B(1)},
      {26, B(3) + "who"},
      {78, Id(kBadA) + Id(SocialTest::kOwnId)},
      {79, Id(kBadA) + W(20) + "Org"},
      {80, Id(kBadA) + Id(kBadB) + W(kBadOrg)},
      {81, Id(kBadB) + B(3) + W(kBadOrg)},
      {82, Id(5) + Bytes().U64(9).str()},
      {83, Id(kBadA) + Id(kBadB) + "T"},
      {84, Id(kBadA) + "data"},
      {85, Id(kBadB) + B(1) + W(kBadOrg)},
      {86, Id(kBadA) + Id(kBadB)},
      {87, Id(kBadB)},
      {88, W(1) + Bytes().U64(2).str() + W(3) + "r"},
      {90, B(3) + std::string(7, '\1')},
      {91, Id(kBadA) + Id(kBadB) + W(kBadOrg)},
  };
  for (uint8_t sub = 1; sub <= 12; ++sub) {
    // The order of the conditions matters: sub-code 5 has a body of its own and must be tested
    // before the range up to 8, which then takes 4, 6, 7 and 8. Sub-codes 9 to 12 get two ids.
    std::string body = sub <= 2   ? Id(kBadB) + Id(kBadA)
                       : sub == 3 ? W(4)
                       : sub == 5 ? B(1) + B(10) + B(1) + Id(kBadA)
                       : sub <= 8 ? B(1) + W(10)
                                  : Id(kBadA) + Id(kBadB);
    m.push_back({47, B(sub) + body});
  }
  for (uint8_t sub = 0; sub <= 11; ++sub) m.push_back({50, B(sub) + Id(kBadA)});
  // Of these kinds, 11, 12, 15 and 16 take the body with an id between two 16-bit values. The
  // others take a byte and a name.
  for (uint8_t kind : {1, 4, 9, 10, 11, 12, 15, 16, 18}) {
    m.push_back(
        {173, B(kind) + (kind >= 11 && kind <= 17 ? W(3) + Id(kBadA) + W(4) : B(1) + "Org")});
  }
  // A merge names two organisations the client knows.
  m.push_back({173, B(17) + W(kBadOrg) + W(kMergedOrg)});
  const std::string pair = Id(kBadA) + Id(kBadB);
  // Indexed by the sub-code itself. The first entry is a filler for 0, which is not sent, so the
  // 22 entries serve sub-codes 1 to 21, and a missing entry would shift every later body.
  const std::vector<std::string> wedding = {"",
                                            "list",
                                            W(1),
                                            B(1),
                                            B(2) + B(1) + "n",
                                            Id(kBadA),
                                            pair,
                                            pair + "why",
                                            Id(kBadA) + W(1) + W(2),
                                            "gifts",
                                            "card",
                                            Id(kBadA),
                                            pair + B(1),
                                            "",
                                            "name",
                                            "name",
                                            "list",
                                            Id(kBadA),
                                            B(1) + pair,
                                            B(1) + W(5),
                                            "",
                                            ""};
  for (uint8_t sub = 1; sub <= 21; ++sub) m.push_back({174, B(sub) + wedding[sub]});
  for (uint8_t sub = 1; sub <= 12; ++sub) {
    const std::string body = sub >= 4 && sub <= 7 ? ""
                             : sub == 11          ? Id(kBadA) + B(1) + B(2)
                             : sub == 12          ? B(3)
                                                  : Id(kBadA);
    m.push_back({179, B(sub) + body});
  }
  const std::string sectItem = W(kBadItem) + W(1) + B(2) + W(1);
  // The sub-codes have gaps, such as 9, 17 and 24, so each body is paired with its number and not
  // found by position. Bodies of zeros, like the 1777 bytes of 68, matter for their length.
  const std::vector<std::pair<uint8_t, std::string>> sects = {
      {1, Id(kBadA) + W(kBadSect) + B(1) + "S"},
      {2, W(3)},
      {3, B(1) + B(2)},
      {4, pair + W(kBadSect)},
      {5, Id(kBadA) + B(1) + B(1)},
      {6, "r"},
      {7, "m"},
      {8, "l"},
      {10, Id(kBadA) + W(kBadSect)},
      {11, Id(kBadA) + "t"},
      {12, Id(kBadA) + "t"},
      {13, Id(kBadA)},
      {14, Id(5) + W(2)},
      {15, sectItem + Id(9)},
      {16, sectItem},
      {18, B(1)},
      {19, W(2) + B(1)},
      {20, "f"},
      {21, W(kBadSect) + B(2)},
      {22, W(kBadSect)},
      {23, B(1) + B(2)},
      {25, Id(4)},
      {26, B(2) + Id(5)},
      {27, "r"},
      {28, B(2) + "n"},
      {29, Id(kBadA) + "n"},
      {30, "n"},
      {31, Id(kBadA) + B(1) + B(1)},
      {32, Id(kBadA) + B(1)},
      {33, B(1)},
      {34, Id(kBadA) + W(kBadSect)},
      {35, Id(kBadA) + W(kBadSect)},
      {36, "\1\2\3\4"},
      {37, B(1)},
      {38, Id(kBadA)},
      {39, W(10)},
      {40, Id(kBadA) + W(1)},
      {41, Id(kBadA) + B(0) + W(1)},
      {42, Id(kBadA) + "t"},
      {44, Id(kBadA) + B(1)},
      {45, Id(kBadA) + B(1) + "n" + Id(kBadB) + B(1) + "m"},
      {46, pair},
      {47, Id(kBadA) + Id(3)},
      {48, "l"},
      {50, W(0) + Id(kBadA) + Bytes().ShortText("t", 9).str()},
      {51, B(9)},
      {61, B(1)},
      {62, Bytes().U64(0).str()},
      {65, Id(kBadA) + "n"},
      {66, Id(1) + Id(2)},
      {67, "c"},
      {68, std::string(1777, '\0')},
      {69, Piece() + Piece()},
      {70, Piece() + Piece()},
      {71, Id(kBadA) + Piece() + B(1)},
      {72, Id(kBadA) + Piece() + B(1)},
      {73, std::string(24, '\0')},
      {74, B(0) + W(kBadItem) + W(1)},
      {75, Id(5) + B(0) + Piece()},
      {76, Id(kBadA) + B(5)},
      {77, Id(kBadA)},
      {78, Id(kBadA)},
      {79, Id(kBadA)},
      {80, W(kBadItem)},
      {81, W(kBadItem)},
      {82, W(1) + std::string(39, '\0')},
      {83, Id(kBadA) + W(1)},
      {84, "e"},
      {85, W(1)},
      {90, B(1)},
      {91, B(1)},
      {92, Piece()},
      {93, Piece()},
      {94, B(1)},
      {95, Bytes().U64(0).U64(0).str()},
      {98, Piece() + B(3)},
      {99, W(2) + pair},
      {100, W(2) + pair},
      {101, W(0) + std::string(35, '\0')},
      {103, B(1)},
  };
  for (const auto& [sub, body] : sects) m.push_back({191, B(sub) + body});
  return m;
}

class SocialBadInputTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    DefineTestItem({.id = kBadItem, .kind = 20});
    AddMan(kBadA, "Ann").player->orgId = kBadOrg;
    AddPlayer(kBadB, "Bo");
    // GetOrganisation is given the value AddOrganisation returns, not the organisation number. Ann
    // then fills the first member slot, matching the orgId set on her player above.
    Twb_Organization& org = *OrgManager->GetOrganisation(OrgManager->AddOrganisation(kBadOrg));
    org.members[0] = {kBadA, 1};
    OrgManager->AddOrganisation(kMergedOrg);
    FactionManager->AddNamedFaction(kBadA, kBadSect, "S");
    record.waitingForMerge = false;
  }
};

// SetUp runs once for the whole loop, so each message meets the state left by those before it, and
// the order of the list is part of the test.
TEST_F(SocialBadInputTest, EveryMessageCutAtEveryLengthIsHandledOrDroppedWithARangeError) {
  for (const Message& whole : WholeMessages()) {
    // Runs from the empty payload up to and including the whole one. Sub-code 68 of message 191,
    // with 1778 bytes, is therefore dispatched 1779 times.
    for (size_t length = 0; length <= whole.payload.size(); ++length) {
      // The cut is a string of its own, so a handler that reads too far does not find the rest of
      // the message behind it.
      const std::string cut = whole.payload.substr(0, length);
      try {
        Dispatch(whole.code, cut);
      } catch (const RangeError&) {
        // A RangeError is accepted for a shortened payload and is a failure for the whole one.
        EXPECT_LT(length, whole.payload.size())
            << "whole message " << int(whole.code) << " dropped";
      }
    }
  }
}

TEST_F(SocialBadInputTest, TheGuardLogsEachDropAndHandlesTheNextMessage) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // Sub-code 39 has a 2-byte body, and here it gets one byte.
  DispatchLogged(191, Bytes{39}.U8(10).str());
  Bytes many{11};
  // This message is too long instead of too short: the sub-code and 257 ids make 1 + 257 * 4 =
  // 1029 bytes, while the whole form above has two ids.
  for (int32_t i = 1; i <= 257; ++i) many.I32(i);
  DispatchLogged(47, many.str());
  // The length is right this time and the value is refused: 10 is dropped where the whole message
  // carries 3.
  DispatchLogged(117, Bytes{10}.str());
  // The count says 2 but a single id follows, 1 + 2 + 4 = 7 bytes.
  DispatchLogged(191, Bytes{99}.U16(2).I32(kBadA).str());
  // A good message after four drops. Its notice must be the single one taken below, so the drops
  // neither stop the handling nor leave notices of their own.
  DispatchLogged(26, Bytes{3}.Raw("Ann").str());
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(TakeNotices(), Strings{"信件已成功寄给：Ann"});
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  for (const char* line : {"message 191, first byte 39 (2 bytes) dropped",
                           "message 47, first byte 11 (1029 bytes) dropped",
                           "message 117, first byte 10 (1 bytes) dropped",
                           "message 191, first byte 99 (7 bytes) dropped"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
  // One line for each of the four drops and none for the good message.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
}

}  // namespace
