// The role's contact files, the message log's refuse and friend operations, and the contact
// window in its three modes.
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "tests/support/bytes.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/chat/contact_files.h"
#include "windows/chat/contact_window.h"
#include "windows/chat/note_form.h"
#include "windows/tests/contact_fixture.h"

namespace {

// Checks how refused talkers and friends travel between the role's files, the lists in memory and
// the contact window. The helpers build the expected files byte by byte, with counts and lengths
// passed separately from the data so that a test can make them disagree. The file tests call the
// readers, the writers and the message log's operations directly; the window tests click, type
// into the prompt and close. The refused and friend lists are compared with their files after
// closing, while the refused mail list waits for server answers. The friend files have one more
// zero in their names than the refused ones, which keeps the two .txt forms apart.
constexpr const char* kRefused = "zqi0000000007.stp";
constexpr const char* kRefusedText = "zqi0000000007.txt";
constexpr const char* kFriends = "zqi00000000007.frd";

// A record is 21 bytes: a 4-byte id, a length byte and a 16-byte name field. The length is a
// parameter of its own so that it can exceed the field.
std::string RefusedRecord(int32_t id, const std::string& name, uint8_t length) {
  std::string record = Bytes{}.I32(id).U8(length).Raw(name).str();
  record.resize(21, '\0');
  return record;
}

// A record is 45 bytes: mark length at 0, mark at 1, name length at 3, name at 4, id at 20, then
// zeros. Each resize pads or cuts to the next offset, so a 17-byte name loses its last byte while
// its length still says 17.
std::string FriendRecord(const std::string& mark, const std::string& name, int32_t id,
                         uint8_t nameLength) {
  std::string record = Bytes{uint8_t(mark.size())}.Raw(mark).str();
  record.resize(3, '\0');
  record += char(nameLength);
  record += name;
  record.resize(20, '\0');
  record += Bytes{}.I32(id).str();
  record.resize(45, '\0');
  return record;
}

// The count is not taken from the records, so a test can claim more or fewer than the file holds.
std::string Counted(uint16_t count, const std::vector<std::string>& records) {
  std::string file = Bytes{}.U16(count).str();
  for (const std::string& record : records) file += record;
  return file;
}

// Joins each entry as name/mark/id, so that one comparison covers the order and all three fields.
std::vector<std::string> Names(const std::vector<FriendContact>& friends) {
  std::vector<std::string> names;
  for (const FriendContact& f : friends) names.push_back(f.name + "/" + f.mark + "/" + f.id);
  return names;
}

class ContactFilesTest : public ContactTest {};

// Dropped are a name length of 17, a blank name and the player with the low id 250. Bob stays
// although his id is 0, so an unknown id does not disqualify a friend.
TEST_F(ContactFilesTest, FriendRecordsThatCannotBeFriendsAreSkipped) {
  AddPlayer(250, "Staff");
  AddPlayer(900, "Amy");
  WritePrlFile(
      kFriends,
      Counted(5, {FriendRecord("__", "Amy", 900, 3),
                  FriendRecord("__", std::string(17, 'x'), 1, 17), FriendRecord("__", "   ", 2, 3),
                  FriendRecord("__", "Staff", 250, 5), FriendRecord("“", "Bob", 0, 3)}));
  EXPECT_EQ(Names(ReadFriends(kOwnId, ContactReader::Window).entries),
            (std::vector<std::string>{"Amy/__/900", "Bob/“/0"}));
}

// Blanks around a line are ignored, so " Staff " is still matched to player 250 and left out. AMY
// matches the online "amy" regardless of case, takes id 900 and keeps the spelling of the file;
// Carol is not online and gets 0.
TEST_F(ContactFilesTest, TheOlderFriendTextTakesShortNamesOfNonStaffPlayers) {
  AddPlayer(250, "Staff");
  AddPlayer(900, "amy");
  WritePrlFile("zqi00000000007.txt", "Carol\n" + std::string(17, 'x') + "\n Staff \nAMY\n");
  EXPECT_EQ(Names(ReadFriends(kOwnId, ContactReader::Window).entries),
            (std::vector<std::string>{"Carol/__/0", "AMY/__/900"}));
}

// Reading stops at the data: of the claimed 60000 records one is whole, since the second is cut to
// 10 of its 21 bytes. The length 40 is limited to the 16-byte field. In the other direction, a
// count of 0 hides a record that is present.
TEST_F(ContactFilesTest, CountsAreBoundByTheFileAndNamesByTheirField) {
  // A count far beyond the records, the last record cut, a name length past the field.
  WritePrlFile(kRefused, Counted(60000, {RefusedRecord(5, std::string(16, 'a'), 40),
                                         RefusedRecord(6, "Bo", 2).substr(0, 10)}));
  const RefusedTalkerFile file = ReadRefusedTalkers(kOwnId, ContactReader::Window);
  ASSERT_EQ(file.entries.size(), 1u);
  EXPECT_EQ(file.entries[0].id, "5");
  EXPECT_EQ(file.entries[0].name, std::string(16, 'a'));
  WritePrlFile(kRefused, Counted(0, {RefusedRecord(5, "Al", 2)}));
  EXPECT_TRUE(ReadRefusedTalkers(kOwnId, ContactReader::Window).entries.empty());
}

TEST_F(ContactFilesTest, TheOlderTextFormIsReadOnlyWithoutTheBinaryFileAndGoesAtTheNextWrite) {
  // A line is id*name. The window also takes a line without the star, as a name with an empty id;
  // the blank line gives no entry.
  WritePrlFile(kRefusedText, "12*Old\r\n\r\nloose line\n");
  const auto listed = [](ContactReader reader) {
    std::vector<std::string> entries;
    for (const RefusedTalker& t : ReadRefusedTalkers(kOwnId, reader).entries)
      entries.push_back(t.id + "/" + t.name);
    return entries;
  };
  EXPECT_EQ(listed(ContactReader::Window), (std::vector<std::string>{"12/Old", "/loose line"}));
  // The settings take only lines with "*".
  EXPECT_EQ(listed(ContactReader::Settings), (std::vector<std::string>{"12/Old"}));
  // Both forms now exist, and the binary one wins outright: the text entries are not merged in.
  WritePrlFile(kRefused, Counted(1, {RefusedRecord(5, "Al", 2)}));
  const RefusedTalkerFile file = ReadRefusedTalkers(kOwnId, ContactReader::Window);
  ASSERT_EQ(file.entries.size(), 1u);
  EXPECT_EQ(file.entries[0].name, "Al");
  ASSERT_TRUE(WriteRefusedTalkers(kOwnId, file.entries));
  EXPECT_FALSE(PrlFileExists(kRefusedText));
  EXPECT_EQ(PrlFile(kRefused), Counted(1, {RefusedRecord(5, "Al", 2)}));
}

TEST_F(ContactFilesTest, AnUnwritableListLeavesTheOldFile) {
  WritePrlFile(kFriends, Counted(1, {FriendRecord("__", "Amy", 900, 3)}));
  const std::string before = PrlFile(kFriends);
  // A directory already holding the temporary's name makes the write fail before the list itself
  // is touched.
  data.MakeDir(std::string("prlfile/") + kFriends + ".tmp");  // the temporary cannot be made
  EXPECT_FALSE(WriteFriends(kOwnId, {{"__", "Bob", "0"}}));
  EXPECT_EQ(PrlFile(kFriends), before);
}

TEST_F(ContactFilesTest, TheLogRefusesASpeakerOnce) {
  AddPlayer(900, "Amy");
  NoteForm->RightClickedSpeaker = 900;
  NoteForm->RefuseSpeaker();
  const std::string written = PrlFile(kRefused);
  EXPECT_EQ(written, Counted(1, {RefusedRecord(900, "Amy", 3)}));
  EXPECT_EQ(contacts->refusedIds, (std::vector<std::string>{"900"}));
  // The second call must find the id in the list and answer with a notice, leaving the file byte
  // for byte as it was.
  NoteForm->RefuseSpeaker();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"已经设定过"}));
  EXPECT_EQ(PrlFile(kRefused), written);
  // A speaker the player manager does not know: nothing.
  NoteForm->RightClickedSpeaker = 901;
  NoteForm->RefuseSpeaker();
  EXPECT_EQ(PrlFile(kRefused), written);
}

// A staff speaker is passed over silently, with neither file nor notice, whereas a repeated friend
// gets a notice. New friends start with the plain mark "__".
TEST_F(ContactFilesTest, TheLogAddsFriendsAboveTheStaffIds) {
  AddPlayer(120, "Staff");
  AddPlayer(900, "Amy");
  NoteForm->RightClickedSpeaker = 120;
  NoteForm->SaveFriendList();
  EXPECT_FALSE(PrlFileExists(kFriends));
  EXPECT_TRUE(Notices().empty());
  NoteForm->RightClickedSpeaker = 900;
  NoteForm->SaveFriendList();
  NoteForm->SaveFriendList();
  EXPECT_EQ(PrlFile(kFriends), Counted(1, {FriendRecord("__", "Amy", 900, 3)}));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"已经设定过"}));
}

// ---- The contact window ----

class ContactWindowTest : public ContactTest {
 protected:
  // Mode 1 is the refused talkers, 2 the friends and 3 the refused mail, whose names arrive in
  // data.
  TVorn_StopListen& Open(uint8_t mode, const std::string& data = {}) {
    OpenContactWindow(mode, data);
    return *StopListen;
  }
  // Types a name into the window's prompt and confirms it.
  void Type(const std::string& name) {
    TextInputForm->TextEditor->SetText(name);
    TextInputForm->Confirm();
  }
  // Presses the add button, which opens the name prompt unless the window refuses first, as the
  // full mail list does.
  void ClickAdd(TVorn_StopListen& window) {
    window.MouseDown(0, window.Left + 50, window.Top + 55);
  }
};

TEST_F(ContactWindowTest, TypedNamesAreRefusedOrAddedByMode) {
  AddPlayer(900, "Amy");
  TVorn_StopListen& refused = Open(1);
  // The cases share one window and their order matters: the third adds Amy, which makes the fourth
  // a duplicate.
  const struct {
    const char* typed;
    const char* notice;  // nullptr: added
  } refusals[] = {{"   ", "姓名不能空白"},
                  {"Nobody", "此人目前不在线上"},
                  {"Amy", nullptr},
                  {"Amy", "已经设定过"}};
  for (const auto& c : refusals) {
    NoteForm->NoticeQueue.clear();
    ClickAdd(refused);
    Type(c.typed);
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
        << c.typed;
  }
  EXPECT_EQ(refused.Names, (std::vector<std::string>{"Amy"}));
  EXPECT_EQ(contacts->refusedIds, (std::vector<std::string>{"900"}));  // at once
  refused.Close();
  EXPECT_EQ(PrlFile(kRefused), Counted(1, {RefusedRecord(900, "Amy", 3)}));

  // Friends need not be online: "Nobody" is accepted here with id 0, though mode 1 refused the
  // same name.
  TVorn_StopListen& friends = Open(2);
  ClickAdd(friends);
  Type("Nobody");
  // A name typed between blanks is looked up without them.
  AddPlayer(901, "Bob");
  ClickAdd(friends);
  Type("  Bob ");
  EXPECT_EQ(friends.FriendNames, (std::vector<std::string>{"Nobody", "Bob"}));
  EXPECT_EQ(friends.FriendIds, (std::vector<std::string>{"0", "901"}));
}

TEST_F(ContactWindowTest, ClosingTheFriendListWritesAToggledMark) {
  WritePrlFile(kFriends,
               Counted(2, {FriendRecord("__", "Amy", 900, 3), FriendRecord("__", "Bob", 901, 3)}));
  TVorn_StopListen& window = Open(2);
  // The offset 80 + 21 + 4 is 4 pixels into the second row, and 15 across is within its mark, so
  // Bob's mark changes and Amy's does not.
  MoveMouse(window.Left + 15, window.Top + 80 + 21 + 4);
  window.MouseDown(0, window.Left + 15, window.Top + 80 + 21 + 4);
  window.Close();
  EXPECT_EQ(PrlFile(kFriends), Counted(2, {FriendRecord("__", "Amy", 900, 3),
                                           FriendRecord("\xA1\xB0", "Bob", 901, 3)}));
  EXPECT_EQ(contacts->friendMarks, (std::vector<std::string>{"__", "\xA1\xB0"}));
}

TEST_F(ContactWindowTest, TheRefusedMailListChangesOnlyOnTheServersAnswers) {
  std::string names;
  // 29 names leave room for exactly one more before the limit of 30.
  for (int i = 0; i < 29; ++i) names += Bytes{}.ShortText("n" + std::to_string(i), 0).str();
  TVorn_StopListen& window = Open(3, names);
  ASSERT_EQ(window.Names.size(), 29u);
  ClickAdd(window);
  Type("Zed");
  EXPECT_EQ(Queued(), (std::vector<std::string>{std::string("\xA3\x04", 2) + "Zed"}));
  EXPECT_EQ(window.Names.size(), 29u);
  // The answer 01 01 adds the name that was typed. The window shows 12 rows, so the view moves to
  // 30 - 12 = 18 to bring the new last entry into sight.
  window.RefusedMailResult(std::string("\x01\x01", 2));
  EXPECT_EQ(window.Names.back(), "Zed");
  EXPECT_EQ(window.TopLine, 30 - 12);
  // At 30 entries the click itself is refused, with no prompt and no request.
  ClickAdd(window);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"设定人数已满"}));
  window.RefusedMailResult(std::string("\x02\x02", 2));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"设定人数已满", "新增失败"}));
}

TEST_F(ContactWindowTest, ThirteenEntriesScrollInOneThumbStep) {
  std::string names;
  for (int i = 0; i < 13; ++i) names += Bytes{}.ShortText("n" + std::to_string(i), 0).str();
  TVorn_StopListen& window = Open(3, names);
  window.Thumb->Top = window.Thumb->MaxPos;
  window.ThumbMoved();
  EXPECT_EQ(window.TopLine, 1);
  window.PlaceThumb();
  EXPECT_EQ(window.Thumb->Top, window.Thumb->MaxPos);
}

}  // namespace
