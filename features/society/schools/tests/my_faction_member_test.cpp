// The school members window: the status record and its payload cut anywhere, the duty and
// roster lines of both modes, assigning post holders with their refusals, loading and saving
// the duties, and the clicks that ask for a holder or whisper to a member.
#include "features/society/schools/my_faction_member.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "features/society/schools/school_records.h"
#include "features/society/society_answers.h"
#include "tests/support/bytes.h"
#include "ui/ports/society_port.h"
#include "ui/text_input_form.h"
#include "ui/vorn_scroll.h"
#include "windows/chat/control_form.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/men_answers.h"

namespace {

using Strings = std::vector<std::string>;
using Ids = std::array<int32_t, 8>;
constexpr uint16_t kMemberSchool = 301;
// Man ids for the named players. The ids are what the seats hold and what a save sends; the
// payload carries names alone.
constexpr int32_t kAnn = 11, kBob = 12, kCid = 13, kDan = 14, kTrainee = 15, kSecond = 16;

// A status with every field set: master "Ann", founder "Old", school "Sky", money 4294967295,
// expenses 1000, payment day 34560 + 96 (year 2, day 2), founding day 0, 5 members, 7 points,
// accumulation 8, skill count 70000, specialities 0, -30, 1 .. 8, votes 3 and 4, merge state 1.
std::string Status() {
  // Fields by offset: master 4, founder 21, school 40, money 49, expenses 53, payment day 57,
  // founding day 61, member count 65, points 67, accumulation 68, skill count 69, specialities 73,
  // votes 94 and 96, merge state 100. The total is 104, and the cut tests below rely on these
  // places.
  Bytes b;
  b.Zeros(4).ShortText("Ann", 17).ShortText("Old", 17).Zeros(2).ShortText("Sky", 9);
  b.U32(4294967295u).U32(1000).U32(34560 + 96).U32(0).U16(5).U8(7).U8(8).U32(70000);
  b.U16(0).U16(uint16_t(-30));
  for (uint16_t v = 1; v <= 8; ++v) b.U16(v);
  b.Zeros(1).U16(3).U16(4).Zeros(2).U8(1).Zeros(3);
  return b.str();
}

std::string Holders(const std::array<const char*, 8>& names) {
  Bytes b;
  for (const char* name : names) b.ShortText(name, 17);
  return b.str();
}

// One roster record is 27 bytes: 17 for the name, 9 for the title and a flag. Flag 1 is a full
// member.
std::string Member(const std::string& name, const std::string& title, uint8_t formal) {
  return Bytes().ShortText(name, 17).ShortText(title, 9).U8(formal).str();
}

std::string Payload() {
  // The status fills bytes 0 to 103, the eight holder names 104 to 239, the member count 240 and
  // 241, and the four members follow from 242. The whole is 350 bytes.
  return Status() + Holders({"Ann", "", "Bob", "", "", "", "", "Cid"}) + Bytes().U16(4).str() +
         Member("Ann", "长老", 1) + Member("Bob", "", 1) + Member("Tim", "新人", 0) +
         Member("Sam", "", 2);
}

// Sets up the two sources the window puts together: the payload with its names, and the school's
// record with the seat ids. Players are registered by name as well, because assigning a holder and
// clicking a name both have to turn a name into an id.
class MyFactionMemberTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    InstallMenAnswers();
    PlayerManager.Create();
    ManManager.Create(7).AddOwnMan();
    FactionManager.Create();
    ControlForm.Create();
    // These seats match the holder names in Payload: Ann in 0, Bob in 2, Cid in 7. The window
    // takes ids from here and names from the payload, so changing one means changing the other.
    School().seats = {kAnn, 0, kBob, 0, 0, 0, 0, kCid};
    for (const auto& [id, name] : {std::pair{kAnn, "Ann"},
                                   {kBob, "Bob"},
                                   {kCid, "Cid"},
                                   {kDan, "Dan"},
                                   {kTrainee, "Tim"},
                                   {kSecond, "Sam"}})
      SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)), name);
    role().SetSchool(kMemberSchool);
  }
  // Adds the record when it is missing. A test that has removed the school must not call this
  // expecting to see it gone.
  Twb_Faction& School() {
    const int32_t index = FactionManager->GetIndexById(kMemberSchool);
    return *FactionManager->GetFaction(index >= 0 ? index : FactionManager->AddFaction(kMemberSchool));
  }
  TVorn_MyFactionMember& Open(uint8_t mode, const std::string& payload = Payload()) {
    Reach<SocietyPort>().FillMyFactionMember(mode, payload);
    EXPECT_TRUE(MyFactionMember);
    return *MyFactionMember;
  }
  // Line `line` chosen as the player does, then the name typed and confirmed.
  void Assign(TVorn_MyFactionMember& w, int32_t line, const std::string& name) {
    w.MouseDown(0, w.Left + 200, w.Top + TVorn_MyFactionMember::kDutyRowsTop + 20 * line + 5);
    // In a helper this assertion leaves the helper alone; the calling test goes on.
    ASSERT_TRUE(ListTextInputForm);
    ListTextInputForm->Editor->SetText(name);
    ListTextInputForm->Confirm();
  }
  // Hands over the notices and clears them, so each step of a test sees its own and not those
  // before it.
  Strings TakeNotices() {
    Strings texts = NoticeTexts();
    kit->notices.clear();
    return texts;
  }
};

// Every field at its offset; cut anywhere, the fields inside the cut keep their values and those
// past it read empty or zero.
TEST(SchoolRecordsTest, TheStatusReadsItsFieldsAndZeroPastACut) {
  const std::string whole = Status();
  // Checked before anything is cut, since the offsets below hold only for a record of full length.
  ASSERT_EQ(whole.size(), MyFactionStatusRd::kBytes);
  const MyFactionStatusRd full = ReadFactionStatus(whole);
  EXPECT_EQ(full.masterName, "Ann");
  EXPECT_EQ(full.founderName, "Old");
  EXPECT_EQ(full.schoolName, "Sky");
  EXPECT_EQ(full.money, 4294967295u);
  EXPECT_EQ(full.expenses, 1000u);
  EXPECT_EQ(full.paymentDay, 34656u);
  EXPECT_EQ(full.memberCount, 5);
  EXPECT_EQ(full.freePoints, 7);
  EXPECT_EQ(full.skillAccumulation, 8);
  EXPECT_EQ(full.skillCount, 70000u);
  EXPECT_EQ(full.specialities, (std::array<int16_t, 10>{0, -30, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(full.depositionVotes, 3);
  EXPECT_EQ(full.mergeVotes, 4);
  EXPECT_EQ(full.mergeState, 1);
  for (size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    const MyFactionStatusRd cut = ReadFactionStatus(whole.substr(0, length));
    // A text cut inside keeps the characters that arrived.
    EXPECT_EQ(cut.masterName, std::string("Ann").substr(0, length > 5 ? length - 5 : 0));
    // Money lies in bytes 49 to 52: whole from length 53, zero up to 49. Cuts inside the number,
    // 50 to 52, are left open. The fields below follow the same pattern, except the merge state, a
    // single byte that cannot be halved.
    EXPECT_EQ(cut.money, length >= 53 ? 4294967295u : length <= 49 ? 0u : cut.money);
    EXPECT_EQ(cut.skillCount, length >= 73 ? 70000u : length <= 69 ? 0u : cut.skillCount);
    EXPECT_EQ(cut.specialities[1], length >= 77 ? -30 : length <= 75 ? 0 : cut.specialities[1]);
    EXPECT_EQ(cut.mergeVotes, length >= 98 ? 4 : length <= 96 ? 0 : cut.mergeVotes);
    EXPECT_EQ(cut.mergeState, length >= 101 ? 1 : 0);
  }
}

TEST_F(MyFactionMemberTest, DutyModeLinesPadThePostsAndHoldersAndMarkTrainees) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kDutyMode);
  EXPECT_EQ(MenuHandler->Modal, &w);
  EXPECT_EQ(w.DutyLines[0], "位阶封号    Ann             ");
  EXPECT_EQ(w.DutyLines[1], std::string(28, ' '));
  EXPECT_EQ(w.DutyLines[2], "门派发信    Bob             ");
  EXPECT_EQ(w.DutyLines[7], std::string(12, ' ') + "Cid             ");
  // The mark depends on the flag not being 1: Tim with 0 and Sam with 2 both get it. The check
  // made when assigning a holder is narrower and lets Sam through.
  EXPECT_EQ(w.RosterLines, (Strings{"Ann             长老", "Bob             ",
                                    "Tim             新人(见习生)", "Sam             (见习生)"}));
  EXPECT_EQ(w.DutyBar->Count, 8);
  EXPECT_EQ(w.RosterBar->Count, 4);
  EXPECT_EQ(w.SlotIds, (Ids{kAnn, 0, kBob, 0, 0, 0, 0, kCid}));
  // A day counts 96 and a year 34560, so 34560 + 96 is one year and one day after the start: year
  // 2, month 1, day 2. This mode leaves the year out, while the founding day 0 shows the very
  // first date in full.
  EXPECT_EQ(w.PaymentDayText, "1月2日子时0刻") << "only what follows the year";
  EXPECT_EQ(w.FoundingDateText, "Tarvel1年1月1日子时0刻");
  // Zero gets a plus sign. -30 brings its own minus, so its sign text stays empty.
  EXPECT_EQ(w.SignTexts[0], "+");
  EXPECT_EQ(w.SignTexts[1], "");
}

TEST_F(MyFactionMemberTest, ViewModeListsTheDutiesThenTheRosterUnderTheirHeaders) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kViewMode);
  // Fourteen lines are two headers, eight duties and four members: header 0, duties 1 to 8, header
  // 9, roster 10 to 13. This mode has one list, so it uses the roster's bar and makes none for the
  // duties.
  ASSERT_EQ(w.Lines.size(), 14u);
  EXPECT_EQ(w.Lines[0], "    指令    负责人员");
  EXPECT_EQ(w.Lines[1], w.DutyLines[0]);
  EXPECT_EQ(w.Lines[9], std::string(10, ' ') + "门派人员清单");
  EXPECT_EQ(w.Lines[12], "Tim             新人(见习生)");
  EXPECT_EQ(w.RosterBar->Count, 14);
  EXPECT_EQ(w.PaymentDayText, "Tarvel2年1月2日子时0刻");
  EXPECT_EQ(w.DutyBar, nullptr);
}

TEST_F(MyFactionMemberTest, HoldersAreRefusedAsTheRulesSayAndAcceptedOtherwise) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kDutyMode);
  const struct {
    int32_t line;
    const char* name;
    const char* notice;  // empty: accepted
    int32_t id;
  } steps[] = {
      {1, "Ann", "同一指令不能同一个人", kAnn},
      {1, "Nobody", "此人不在线上", 0},
      {1, "Tim", "不能设定见习生", 0},
      {1, "Sam", "", kSecond},  // flag 2 is no trainee for the check
      {3, "Dan", "", kDan},
      {4, "Dan", "", kDan},
      {6, "Dan", "", kDan},
      {5, "Dan", "同一指令不能同一个人", 0},
      {3, "dan", "一人最多只能有三项指令", 0},  // holding three, even his own slot again
      {5, "Ann", "", kAnn},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.name) + " on line " + std::to_string(s.line));
    // A refusal must leave all eight slots as they were, so the whole array is kept for
    // comparison.
    const Ids before = w.SlotIds;
    Assign(w, s.line, s.name);
    if (*s.notice) {
      EXPECT_EQ(TakeNotices(), Strings{s.notice});
      EXPECT_EQ(w.SlotIds, before);
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(w.SlotIds[size_t(s.line)], s.id);
      // After the 12 places of the label comes the bare name; here it is not padded to 16 as it
      // was when the window was filled.
      EXPECT_EQ(w.DutyLines[size_t(s.line)].substr(12), s.name);
    }
  }
  // A fourth post for Dan, who holds three slots.
  Assign(w, 0, "Dan");
  EXPECT_EQ(TakeNotices(), Strings{"一人最多只能有三项指令"});
  // An empty name clears the slot.
  Assign(w, 2, "  ");
  // A name of blanks counts as empty: the slot goes to 0, and the line is padded back to its full
  // 28 places.
  EXPECT_EQ(w.SlotIds[2], 0);
  EXPECT_EQ(w.DutyLines[2], "门派发信" + std::string(20, ' '));
}

TEST_F(MyFactionMemberTest, ADutyRowAsksForItsPostsHolderOfferingFormalMembers) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kDutyMode);
  // The first pixel of the row's left edge and of its top, both of which still count as the row.
  w.MouseDown(0, w.Left + 171, w.Top + 190 + 20 * 2);
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_EQ(ListTextInputForm->Prompt, "请输入指令「门派发信」的负责人员(清除此栏位请输入空白)");
  // The list offers members whose flag is 1. Tim and Sam are left out, though Sam would be
  // accepted if typed.
  EXPECT_EQ(ListTextInputForm->Entries, (Strings{"Ann", "Bob"}));
  EXPECT_EQ(ListTextInputForm->Editor->RawText, "Bob");
  ListTextInputForm->Cancel();
  EXPECT_EQ(w.SlotIds[2], kBob) << "a cancelled prompt changes nothing";
  // Row 7 of the last post; beside the rows, nothing.
  w.MouseDown(0, w.Left + 171, w.Top + 190 + 20 * 7 + 16);
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_EQ(ListTextInputForm->Prompt, "请输入指令「物品管理」的负责人员(清除此栏位请输入空白)");
  ListTextInputForm->Cancel();
  // One pixel left of the rows, then 17 pixels below a row's top. A row answers from 0 to 16, and
  // the remaining 3 of its 20 are a gap.
  w.MouseDown(0, w.Left + 170, w.Top + 190);
  w.MouseDown(0, w.Left + 200, w.Top + 190 + 17);
  EXPECT_FALSE(ListTextInputForm);
}

TEST_F(MyFactionMemberTest, SavingStoresAndSendsTheEightIdsThenLoadingBringsThemBack) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kDutyMode);
  Assign(w, 5, "Dan");
  Assign(w, 0, "");
  // Assigning changes the window's slots and not the school's record, so loading from the record
  // undoes both assignments.
  w.LoadDuties();
  EXPECT_EQ(w.SlotIds, (Ids{kAnn, 0, kBob, 0, 0, 0, 0, kCid}));
  EXPECT_EQ(w.DutyLines[5].substr(12), "Dan") << "the typed names stay on screen";
  // Loading put the old ids back, so the changes are made once more before saving.
  Assign(w, 5, "Dan");
  Assign(w, 0, "");
  w.SaveDuties();
  // Saving writes the ids into the school's own record as well as sending them; the local seats
  // are right without waiting for an answer.
  EXPECT_EQ(School().seats, (Ids{0, 0, kBob, 0, 0, kDan, 0, kCid}));
  Bytes sent{161, 7};
  // The request is 161, 7 and then eight ids of four bytes, 34 bytes in all. Empty slots are sent
  // as 0 so that each id keeps its place.
  for (int32_t id : Ids{0, 0, kBob, 0, 0, kDan, 0, kCid}) sent.I32(id);
  EXPECT_EQ(TakeRequests(), Strings{sent.str()});
  EXPECT_EQ(TakeNotices(), Strings{"权责分配设定完成"});
  EXPECT_FALSE(MyFactionMember);
}

TEST_F(MyFactionMemberTest, ASaveWithoutTheSchoolsRecordStillSends) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kDutyMode);
  // The window was filled while the record existed. Now saving finds none to store the seats in,
  // but the request must still go out.
  FactionManager->RemoveFaction(kMemberSchool);
  w.SaveDuties();
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(MyFactionMemberTest, ClickedNamesBecomeTheWhisperPartnerWhenKnown) {
  TVorn_MyFactionMember& view = Open(TVorn_MyFactionMember::kViewMode);
  const auto click = [&](int32_t row) {
    view.MouseDown(0, view.Left + 400, view.Top + TVorn_MyFactionMember::kViewRowsTop + 20 * row);
  };
  const struct {
    int32_t row;
    int32_t partner;  // 0: none
    const char* notice;
  } cases[] = {{0, 0, nullptr},        {9, 0, nullptr},     {1, kAnn, nullptr},
               {2, 0, "此人不在线上"}, {11, kBob, nullptr}, {12, kTrainee, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Cleared for each case, so that a partner chosen by the one before cannot pass for this
    // one's.
    ControlForm->TalkPartner = 0;
    click(c.row);
    EXPECT_EQ(ControlForm->TalkPartner, c.partner);
    EXPECT_EQ(TakeNotices(), c.notice ? Strings{c.notice} : Strings{});
  }
}

// A shown row below the last line names nobody: no prompt, no partner, no notice.
TEST_F(MyFactionMemberTest, RowsPastTheLastLineAreNotClickable) {
  TVorn_MyFactionMember& duty = Open(TVorn_MyFactionMember::kDutyMode);
  // The point needs a row that is on screen but empty. With four members that is row 4, provided
  // the bar shows more than four.
  ASSERT_GT(duty.RosterBar->VisibleLines, 4);
  ControlForm->TalkPartner = 0;
  duty.MouseDown(0, duty.Left + 400, duty.Top + TVorn_MyFactionMember::kDutyRowsTop + 20 * 4);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(ControlForm->TalkPartner, 0);
  // A window still open would ignore the next payload and keep its duty mode.
  duty.CloseWindow();
  Open(TVorn_MyFactionMember::kViewMode, Status() + Holders({"", "", "", "", "", "", "", ""}) +
                                             Bytes().U16(0).str());
  TVorn_MyFactionMember& view = *MyFactionMember;
  ASSERT_GT(view.RosterBar->VisibleLines, 10);
  // With no members there are ten lines, two headers and eight duties, so row 10 is the first one
  // past the end.
  view.MouseDown(0, view.Left + 400, view.Top + TVorn_MyFactionMember::kViewRowsTop + 20 * 10);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(ControlForm->TalkPartner, 0);
}

TEST_F(MyFactionMemberTest, TheCloseButtonClosesWithoutSaving) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kDutyMode);
  EXPECT_EQ(w.Left, 25);
  EXPECT_EQ(w.Top, 80);
  // An unsaved change, so that the check of the seats below would notice if closing stored it.
  Assign(w, 1, "Dan");
  w.CloseButton->OnClick();
  EXPECT_FALSE(MyFactionMember);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(School().seats, (Ids{kAnn, 0, kBob, 0, 0, 0, 0, kCid}));
}

TEST_F(MyFactionMemberTest, ASecondStatusWhileOpenIsIgnored) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kViewMode);
  // An empty payload in the other mode: had it been taken, the mode would have changed.
  Reach<SocietyPort>().FillMyFactionMember(TVorn_MyFactionMember::kDutyMode, "");
  EXPECT_EQ(MyFactionMember.get(), &w);
  EXPECT_EQ(w.Mode, TVorn_MyFactionMember::kViewMode);
}

// Cut anywhere: what is there is read, the rest empty, the roster only as far as it goes.
TEST_F(MyFactionMemberTest, APayloadCutAnywhereLeavesTheMissingPartsEmpty) {
  const std::string payload = Payload();
  for (size_t length = 0; length <= payload.size(); ++length) {
    SCOPED_TRACE(length);
    TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kViewMode, payload.substr(0, length));
    // `text` is the offset of the first letter, one past the length byte. The first holder's field
    // starts at 104 and its letters at 105; the eighth starts at 104 + 7 * 17 = 223 and its
    // letters at 224.
    const auto arrived = [length](const char* name, size_t text) {
      return std::string(name).substr(0, length > text ? length - text : 0);
    };
    EXPECT_EQ(w.HolderNames[0], arrived("Ann", 105));
    EXPECT_EQ(w.HolderNames[7], arrived("Cid", 224));
    // Rounds up, because a record that has begun counts as a member: length 242 gives none, 243
    // gives one, 269 still one and 270 two.
    const size_t roster = length >= 242 ? (length - 242 + 26) / 27 : 0;
    EXPECT_EQ(w.Members.size(), std::min<size_t>(roster, 4));
    // The two headers and eight duty lines are there however short the payload is; only the roster
    // part grows.
    EXPECT_EQ(w.Lines.size(), 10 + w.Members.size());
    w.CloseWindow();
  }
}

}  // namespace
