// The recorded-arts list: the held arts become rows, the lost ones are reported, ten rows show
// and the scroll reaches the rest; a click marks a row.
#include "windows/skills/record_wugon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

class RecordWugonTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role_ = &wb_Role1.Create();
    for (uint16_t id = 1000; id < 1012; ++id) {
      SkillData().Names.push_back({id, "art" + std::to_string(id)});
      role_->skills[id - 1000] = {0, 10, 0, id};
    }
  }
  static std::string Records(std::vector<std::pair<uint16_t, uint16_t>> records) {
    Bytes bytes;
    for (const auto& [id, level] : records) bytes.U16(id).U16(level);
    return bytes.str();
  }
  Twb_Role* role_ = nullptr;
};

TEST_F(RecordWugonTest, ArtsNoLongerHeldAreReportedAndLeftOut) {
  // Art 2000 is not held: it gets no row and is sent back in a 152, 181 request. The rows take the
  // recorded levels 50 and 70, not the role's 10.
  OpenRecordedArts(Records({{1000, 50}, {2000, 60}, {1001, 70}}));
  EXPECT_EQ(RecordWugonWindow->names, (std::vector<std::string>{"art1000", "art1001"}));
  EXPECT_EQ(RecordWugonWindow->levels, (std::vector<uint16_t>{50, 70}));
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes().U8(152).U8(181).U16(2000).str()});
  EXPECT_EQ(MenuHandler->Modal, RecordWugonWindow.get());
}

TEST_F(RecordWugonTest, TwelveRecordsShowTenRowsAndScrollToTheLastTwo) {
  std::vector<std::pair<uint16_t, uint16_t>> records;
  for (uint16_t id = 1000; id < 1012; ++id) records.push_back({id, id});
  OpenRecordedArts(Records(records));
  TVorn_RecordWugon& window = *RecordWugonWindow;
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(window.LineCount, 12);
  // Twelve lines with ten visible allow two steps, so the other three calls change nothing.
  for (int i = 0; i < 5; ++i) window.ScrollDown();
  EXPECT_EQ(window.TopLine, 2);
  window.MouseDown({}, window.Left + 20, window.Top + 70 + 21 * 9 + 3);
  EXPECT_EQ(window.Current, 11);
  EXPECT_EQ(window.RowAt(20, 70 + 21 * 10 + 3), -1);
}

// A payload of 4n + 1 bytes: the last byte is no record.
TEST_F(RecordWugonTest, ATrailingPartOfARecordIsIgnored) {
  // Five bytes: one whole record and one byte left over, which becomes neither a row nor a report
  // of a lost art.
  OpenRecordedArts(Records({{1000, 5}}) + "\x07");
  EXPECT_EQ(RecordWugonWindow->names, std::vector<std::string>{"art1000"});
  EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
