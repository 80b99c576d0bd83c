// The confession board: reading the server's records, the ranking and its notes, publishing,
// cheering and deleting.
#include "features/society/confession_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "tests/support/item_defs.h"
#include "windows/chat/mail/confession_tables.h"
#include "windows/chat/note_pop.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;

// Writes the value low byte first, whatever the byte order of the machine running the test.
void PutInt(std::string& record, size_t at, int32_t value) {
  for (size_t i = 0; i < 4; ++i) record[at + i] = char(uint32_t(value) >> (8 * i));
}

// A text field is a length byte followed by its characters. The length is passed separately from
// the text, so a caller can state one that differs from it. The text overwrites existing bytes, so
// the record keeps its size as long as the text fits.
void PutText(std::string& record, size_t at, const std::string& text, size_t lengthByte) {
  record[at] = char(lengthByte);
  record.replace(at + 1, text.size(), text);
}

// Each field sits at a fixed offset, which leaves 8 bytes for the confessor (16 - 8) and 8 for the
// target (278 - 270), length byte included. The rest stays zero, so an omitted reply reads as
// length 0.
std::string Listing(int32_t popularity, int32_t entry, const std::string& confessor,
                    const std::string& content, const std::string& target,
                    const std::string& reply = "") {
  std::string record(ConfessionTables::kListingSize, '\0');
  PutInt(record, 0, popularity);
  PutInt(record, 4, entry);
  PutText(record, 8, confessor, confessor.size());
  PutText(record, 16, content, content.size());
  PutText(record, 270, target, target.size());
  PutText(record, 278, reply, reply.size());
  PutText(record, 528, "title", 5);
  return record;
}

// Here the confessor's field runs from 4 to 16, so it holds 11 characters, against 7 in a listing.
// The popularity takes two bytes, low one first: 513 is stored as 1, 2.
std::string Cheer(int32_t id, const std::string& confessor, uint16_t popularity) {
  std::string record(ConfessionTables::kReceivedSize, '\0');
  PutInt(record, 0, id);
  PutText(record, 4, confessor, confessor.size());
  PutText(record, 16, "you", 3);
  record[24] = char(popularity & 0xFF), record[25] = char(popularity >> 8);
  return record;
}

class ConfessionBoardTest : public ListProcedureTest {
 protected:
  // The purse starts at exactly the 10000 fee that the cheering and deleting questions name, so a
  // test has to change it to be too poor.
  void SetUp() override {
    ListProcedureTest::SetUp();
    TimedOKCancelForm.Create();
    Confessions.Create();
    ItemTable.Create();
    for (uint16_t id : {37280, 64588, 64589}) DefineTestItem({.id = id, .kind = 20});
    wb_Role1.Create().money = 10000;
  }
  // Empty unless the timed question is the modal window, so comparing the prompt also proves that
  // the question is open.
  std::string TimedQuestion() const {
    return MenuHandler->Modal == TimedOKCancelForm.get() ? TimedOKCancelForm->Prompt : "";
  }
};

TEST(ConfessionRecords, FieldsAreReadWithTheirLengthsCutToTheField) {
  std::string record = Listing(7, 1, "amy", "hello", "bob", "yes");
  EXPECT_EQ(ReadConfessionListing(record).content, "hello");
  EXPECT_EQ(ReadConfessionListing(record).title, "title");
  record[8] = char(200);  // a confessor length past its 8-byte field
  const ConfessionListing cut = ReadConfessionListing(record);
  EXPECT_EQ(cut.confessor.size(), 7u);
  EXPECT_EQ(cut.content, "hello");
  EXPECT_EQ(cut.popularity, 7);
  // All four sizes end before the title's offset 528, so a record cut short must give an empty
  // title instead of reading past its end.
  for (size_t size : {size_t(0), size_t(3), size_t(20), size_t(300)}) {
    const ConfessionListing part = ReadConfessionListing(record.substr(0, size));
    EXPECT_TRUE(part.title.empty()) << size;
  }
  const CheerRecord cheer = ReadCheerRecord(Cheer(-5, "amy", 513));
  EXPECT_EQ(cheer.id, -5);
  EXPECT_EQ(cheer.confessor, "amy");
  EXPECT_EQ(cheer.target, "you");
  EXPECT_EQ(cheer.popularity, 513);
  // Tries all 256 values of a length byte. The limits are the field sizes less the length byte: 12
  // - 1 = 11 for the confessor and 8 - 1 = 7 for the target.
  for (int length = 0; length < 256; ++length) {
    std::string fuzzed = Cheer(1, "amy", 1);
    fuzzed[4] = char(length), fuzzed[16] = char(length);
    EXPECT_LE(ReadCheerRecord(fuzzed).confessor.size(), 11u);
    EXPECT_LE(ReadCheerRecord(fuzzed).target.size(), 7u);
    fuzzed = Listing(1, 1, "a", "b", "c");
    for (size_t at : {size_t(8), size_t(16), size_t(270), size_t(278), size_t(528)})
      fuzzed[at] = char(length);
    EXPECT_LE(ReadConfessionListing(fuzzed).title.size(), 29u);
  }
}

TEST(ConfessionRecords, NoteLinesAreCutAt25BytesWithoutSplittingACharacter) {
  // The heading's three characters take 6 bytes, which leaves 19 of the 25 for the first line and
  // 6 for the second.
  EXPECT_EQ(CutNoteLines("内容：" + std::string(25, 'a')),
            (std::vector<std::string>{"内容：" + std::string(19, 'a'), std::string(6, 'a')}));
  // The two-byte character starts at byte 25, so it stays whole and the line grows to 26 bytes.
  // With 23 letters before it, it ends exactly at 25.
  const std::string split = std::string(24, 'a') + "字b";
  EXPECT_EQ(CutNoteLines(split), (std::vector<std::string>{std::string(24, 'a') + "字", "b"}));
  EXPECT_EQ(CutNoteLines(std::string(23, 'a') + "字b").front().size(), 25u);
  EXPECT_TRUE(CutNoteLines("").empty());
}

TEST_F(ConfessionBoardTest, TheRankingEndsAtAZeroEntryAndHoverShowsTheLetter) {
  ConfessionMenuChosen(*list_, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前没有任何告白"});
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\xAA\x01"s});
  // The second record's entry is 0 and ends the ranking, so the valid record behind it must not
  // appear.
  Confessions->listings = {Listing(9, 1, "amy", std::string(25, 'x'), "bob", "ok"),
                           Listing(0, 0, "", "", ""), Listing(3, 1, "cat", "c", "dan")};
  ConfessionMenuChosen(*list_, 1);
  EXPECT_EQ(list_->Lines, std::vector<std::string>{"amy         bob        9"});
  EXPECT_EQ(list_->Title, "告白排行榜");
  list_->OnHover(0);
  EXPECT_EQ(list_->NotePop->Notes,
            (std::vector<std::string>{"", "告白者：amy", "对象 ： bob", "标题：title",
                                      "内容：" + std::string(19, 'x'), std::string(6, 'x'), "",
                                      "bob 的回覆：ok"}));
  EXPECT_TRUE(list_->NotePop->Visible);
  // Row 100 is past the single line, and hovering there hides the note again.
  list_->OnHover(100);
  EXPECT_FALSE(list_->NotePop->Visible);
}

TEST_F(ConfessionBoardTest, PublishingNeedsAFreePlaceTheTokenAndTheMoney) {
  Confessions->received = {Cheer(5, "amy", 1)};
  // Well above the fee, so the refusal that follows comes from the missing item 37280 and not from
  // the money.
  wb_Role1->money = 100000;
  ConfessionMenuChosen(*list_, 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您的条件不符合，请参考月老的刊登告白教学。"});
  ASSERT_TRUE(wb_Role1->AddItem(37280, 0, 0, 0));
  // The token is now held, so only the 999 records already received stand in the way.
  Confessions->received.assign(999, Cheer(5, "amy", 1));
  ConfessionMenuChosen(*list_, 2);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"『告白名额已满，请等待有空的名额，再告白。』"});
  Confessions->received = {Cheer(5, "amy", 1)};
  ConfessionMenuChosen(*list_, 2);
  EXPECT_TRUE(TakeNotices().empty()) << "the mail editor opens";
  // Choosing to publish only opens the editor; nothing goes to the server at this point.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ConfessionBoardTest, CheeringAsksForTheLinesConfessionAndNeedsTokenAndMoney) {
  // The record with id 0 ends the list, so the one for eve is dropped and two lines remain.
  Confessions->received = {Cheer(0x01020304, "amy", 2), Cheer(6, "bob", 1), Cheer(0, "x", 0),
                           Cheer(8, "eve", 1)};
  ConfessionMenuChosen(*list_, 3);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\xAA\x03"s});
  EXPECT_EQ(list_->Lines.size(), 2u) << "the list ends at an empty record";
  EXPECT_EQ(list_->Lines[0], "amy         you        2");
  // OnChoose counts rows from 1, unlike OnHover, which counts from 0: row 1 is the line for amy.
  list_->OnChoose(1);
  EXPECT_EQ(TimedQuestion(), "确定要为amy加油？需要手续费1万两");
  TimedOKCancelForm->Confirm();
  // Without item 64589 the confirmation ends in this notice, and no request is sent for it.
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您今日已经加油过了。"});
  ASSERT_TRUE(wb_Role1->AddItem(64589, 0, 0, 0));
  CheerConfirmed(true, 0x01020304);
  // The request is the three bytes 31 AA 05 followed by the confession's id, low byte first, so
  // 0x01020304 goes out as 04 03 02 01.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\xAA\x05\x04\x03\x02\x01"s});
  // One short of the fee, which must stop both cheering and deleting. The two notices differ only
  // in the closing full stop.
  wb_Role1->money = 9999;
  CheerConfirmed(true, 6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上金钱不足"});
  DeleteConfessionConfirmed(true);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上金钱不足。"});
  // Exactly the fee is enough: the question opens, and confirming it sends the delete request,
  // which carries no id.
  wb_Role1->money = 10000;
  ConfessionMenuChosen(*list_, 4);
  EXPECT_EQ(TimedQuestion(), "确定要删除告白？ 需要手续费1万两。");
  TimedOKCancelForm->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\xAA\x04"s});
}

}  // namespace
