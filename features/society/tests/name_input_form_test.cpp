// The shared name input: its prompt, its two answers, the friend and organisation drop-down
// lists, the friend file read for it (also cut anywhere) and the organisation merge it asks.
#include "features/society/name_input_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/gb_big5.h"
#include "features/society/air_light_list.h"
#include "features/society/society_answers.h"
#include "gfx/text_setting.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/tests/contact_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

// The record file is the first choice for the friend list, and the text file serves when no record
// file exists, so a test writes just the one it means to have read.
constexpr const char* kNameInputFriends = "zqi00000000007.frd";
constexpr const char* kNameInputFriendText = "zqi00000000007.txt";

// Builds one 45-byte friend record. The length byte is a separate argument so that a record can
// claim a length its name does not have, and the zero padding keeps the stride at 45 whatever the
// name.
std::string NameInputFriendRecord(const std::string& name, uint8_t nameLength) {
  std::string record = Bytes{2}.Raw("__").U8(nameLength).Raw(name).str();
  record.resize(45, '\0');
  return record;
}

// A 16-bit count, then the records back to back: three names give 2 + 3 * 45 = 137 bytes.
std::string NameInputFriendFile(const std::vector<std::string>& names) {
  std::string file = Bytes{}.U16(uint16_t(names.size())).str();
  for (const std::string& name : names) file += NameInputFriendRecord(name, uint8_t(name.size()));
  return file;
}

// The flag starts at -1, which is neither OK (1) nor cancel (0), so a question that was never
// answered cannot pass for a cancelled one.
struct NameInputAnswer {
  int32_t flag = -1;
  std::string text;
};

class NameInputTest : public ContactTest {
 protected:
  void SetUp() override {
    ContactTest::SetUp();
    // The answers have to be installed before the port is reached below, because the friend input
    // window is created through that port.
    InstallSocietyAnswers();
    Twb_Form* window = Reach<SocietyPort>().CreateFriendInputWindow();
    ASSERT_EQ(window, FriendInputForm.get());
    MenuHandler->AddForm(window);
  }
  Tvwo_TextInputForm& Input() { return *FriendInputForm; }
  void Ask(const std::string& prompt, NameListMode mode) {
    // The callback holds the fixture and overwrites the one stored answer, so a test that asks
    // several times sees the latest reply.
    Input().AskText(prompt, mode, [this](uint8_t flag, const std::string& text) {
      answer = {flag, text};
    });
  }
  // The drop-down's lines, each with its second column when that shows.
  std::vector<std::string> ListLines() {
    // Call DropDown first, since this dereferences the window's list. With the second column on, a
    // marked friend reads "Bob|[上线中]" and an unmarked one "Amy|"; with it off there is no bar at
    // all.
    std::vector<std::string> lines;
    const Tvwo_AirLightList& list = *Input().List;
    for (size_t k = 0; k < list.Lines.size(); ++k)
      lines.push_back(list.Lines[k] + (list.SecondColumnOn ? "|" + list.SecondColumn[k] : ""));
    return lines;
  }
  NameInputAnswer answer;
};

// Each byte missing from twenty moves the prompt 4 to the right of 18: 12 bytes give 18 + 8 * 4 =
// 50, and none give 98. From 20 bytes on the left stays at 18, so a 40-byte prompt does not slide
// out to the left.
TEST_F(NameInputTest, ThePromptIsCentredOnItsTwentyBytes) {
  const struct {
    size_t bytes;
    int32_t left;
  } cases[] = {{12, 50}, {0, 98}, {19, 22}, {20, 18}, {40, 18}};
  for (const auto& c : cases) {
    Ask(std::string(c.bytes, 'a'), NameListMode::kNone);
    EXPECT_EQ(Input().PromptLeft, c.left) << c.bytes;
  }
}

TEST_F(NameInputTest, TheListModeMovesTheEditorAndShowsTheDropDown) {
  Ask("p", NameListMode::kNone);
  EXPECT_EQ(Input().Editor->Left, 20);
  EXPECT_FALSE(Input().DropDownButton->Visible);
  EXPECT_EQ(MenuHandler->Modal, &Input());
  EXPECT_TRUE(Input().Visible);
  // Asked while the first question is still unanswered: the same window takes over the new mode,
  // its editor moving from 20 to 12.
  Ask("p", NameListMode::kFriends);
  EXPECT_EQ(Input().Editor->Left, 12);
  EXPECT_TRUE(Input().DropDownButton->Visible);
}

TEST_F(NameInputTest, OkReportsTheTextAndCancelReportsNothing) {
  Ask("p", NameListMode::kNone);
  Input().Editor->SetText("Bob");
  Input().OkButton->OnClick();
  EXPECT_EQ(answer.flag, 1);
  EXPECT_EQ(answer.text, "Bob");
  EXPECT_EQ(MenuHandler->Modal, nullptr);

  WritePrlFile(kNameInputFriends, NameInputFriendFile({"Amy"}));
  Ask("p", NameListMode::kFriends);
  Input().DropDown();
  // Takes the line as a click on the list would, without needing a mouse position.
  Input().TakeListLine("Amy");
  EXPECT_EQ(Input().Editor->RawText, "Amy");
  // The stored answer still holds 1 and "Bob" from the first question, so the 0 and the empty text
  // checked below can come from nothing but this cancel.
  Input().CancelButton->OnClick();
  EXPECT_EQ(answer.flag, 0);
  EXPECT_EQ(answer.text, "") << "cancel after a pick still reports nothing";
}

// Asked again, the window shows even when a hiding was queued, and its list starts afresh: at
// the top, the first line chosen, the thumb back at the start of its track.
TEST_F(NameInputTest, AskingAgainShowsTheWindowAndResetsTheList) {
  // Twenty names are more than the 16 visible lines, which leaves the list room to scroll.
  std::vector<std::string> names;
  for (int n = 0; n < 20; ++n) names.push_back("f" + std::to_string(n));
  WritePrlFile(kNameInputFriends, NameInputFriendFile(names));
  Ask("p", NameListMode::kFriends);
  Input().DropDown();
  ASSERT_TRUE(Input().List);
  // This reference is used again after the second question, so the test relies on the window
  // keeping its list object rather than building a new one.
  Tvwo_AirLightList& list = *Input().List;
  const int32_t start = list.Thumb->Top;
  list.ScrollDown();
  list.ScrollDown();
  list.ChosenLine = 5;
  // Without a thumb that really moved, the last comparison with the start would prove nothing.
  ASSERT_NE(list.Thumb->Top, start);
  Input().OkButton->OnClick();
  Input().SetVisible(false);
  MenuHandler->HideLater(&Input());
  Ask("p", NameListMode::kFriends);
  // The hiding queued above would take effect in this tick, so the window's visibility is checked
  // after it and not straight after the question.
  MenuHandler->Tick();
  EXPECT_TRUE(Input().Visible);
  EXPECT_EQ(list.TopLine, 0);
  EXPECT_EQ(list.ChosenLine, 0);
  EXPECT_EQ(list.Thumb->Top, start);
}

// In view with id 250: staff, left out; id 301: marked; not in view: unmarked; 17 bytes: out.
TEST_F(NameInputTest, FriendsInViewAreMarkedAndStaffAndLongNamesLeftOut) {
  AddPlayer(250, "Staff");
  AddPlayer(301, "Bob");
  // The last record holds 16 letters but claims 17, so it is the length byte that shuts it out.
  // The count of 4 covers the two records that are left out as well.
  WritePrlFile(kNameInputFriends, Bytes{}.U16(4).str() + NameInputFriendRecord("Staff", 5) + NameInputFriendRecord("Bob", 3) +
                             NameInputFriendRecord("Amy", 3) + NameInputFriendRecord(std::string(16, 'x'), 17));
  Ask("p", NameListMode::kFriends);
  Input().DropDown();
  ASSERT_TRUE(Input().List);
  EXPECT_EQ(ListLines(), (std::vector<std::string>{"Bob|[上线中]", "Amy|"}));
  EXPECT_TRUE(Input().ListOpen);
  EXPECT_EQ(Input().List->Purpose, ListPurpose::kName);
  EXPECT_EQ(Input().List->VisibleLines, 16);
  Input().DropDown();
  EXPECT_FALSE(Input().ListOpen) << "the second press closes it";
}

TEST_F(NameInputTest, TheOlderTextFileServesWhenThereIsNoRecordFile) {
  AddPlayer(301, "Bob");
  // The empty line and the 17-letter name are dropped, and the rest keep the file's order. Bob is
  // in view, which shows that names from the text file are marked too.
  WritePrlFile(kNameInputFriendText, "Carol\n\n" + std::string(17, 'y') + "\nBob\n");
  Ask("p", NameListMode::kFriends);
  Input().DropDown();
  EXPECT_EQ(ListLines(), (std::vector<std::string>{"Carol|", "Bob|[上线中]"}));
}

// Cut anywhere, the friend file lists the whole records before the cut.
TEST_F(NameInputTest, ACutFriendFileListsTheWholeRecords) {
  const std::string file = NameInputFriendFile({"Amy", "Bob", "Cid"});
  // The count at the head still says 3 in every cut of two bytes or more, so the reader must go by
  // the bytes that are there. Lengths 2 to 46 hold no whole record, 47 holds one and 137 all
  // three.
  for (size_t length = 0; length <= file.size(); ++length) {
    WritePrlFile(kNameInputFriends, file.substr(0, length));
    Ask("p", NameListMode::kFriends);
    Input().DropDown();
    const size_t whole = length < 2 ? 0 : (length - 2) / 45;
    EXPECT_EQ(Input().List->Lines.size(), whole) << length;
    // DropDown toggles, so this closes the list and lets the next round's press open it.
    Input().DropDown();
  }
}

TEST_F(NameInputTest, AChosenLineGoesIntoTheEditor) {
  WritePrlFile(kNameInputFriends, NameInputFriendFile({"Amy", "Bob"}));
  Ask("p", NameListMode::kFriends);
  Input().DropDown();
  Tvwo_AirLightList& list = *Input().List;
  // Rows start 15 below the list's top, 17 apart, from 15 to 230 across.
  list.MouseDown(0, list.Left + 20, list.Top + 15 + 17 + 3);
  EXPECT_EQ(list.ChosenLine, 1);
  EXPECT_EQ(Input().Editor->RawText, "Bob");
  EXPECT_FALSE(Input().ListOpen);
  // The list has already closed, but the handler is called directly; 52 below the top would be a
  // third row, and there are two names.
  list.MouseDown(0, list.Left + 20, list.Top + 15 + 17 * 2 + 3);
  EXPECT_EQ(list.ChosenLine, 1) << "below the last row: nothing";
}

// A client showing simplified characters shows the picked name converted but answers with the
// name as the list holds it, once; the traditional setting takes the line as it is.
TEST_F(NameInputTest, APickedNameAnswersUnconvertedWhenSimplifiedCharactersAreShown) {
  const std::string big5 = "\xA4\x40";
  // If the conversion left these bytes alone, both settings would show the same text and the loop
  // could not tell them apart.
  ASSERT_NE(Big5ToGBText(big5), big5);
  WritePrlFile(kNameInputFriendText, big5 + "\n");
  for (const int32_t traditional : {0, 1}) {
    TraditionalTextSetting = traditional;
    Ask("p", NameListMode::kFriends);
    Input().DropDown();
    Tvwo_AirLightList& list = *Input().List;
    list.MouseDown(0, list.Left + 20, list.Top + 15 + 3);
    EXPECT_EQ(Input().Editor->RawText, traditional ? big5 : Big5ToGBText(big5)) << traditional;
    Input().OkButton->OnClick();
    EXPECT_EQ(answer.text, big5) << traditional;
    // A second question without a pick: had the name kept from the list survived its answer, it
    // would replace the typed "Bob" here.
    Ask("p", NameListMode::kFriends);
    Input().Editor->SetText("Bob");
    Input().OkButton->OnClick();
    EXPECT_EQ(answer.text, "Bob") << "the picked name is forgotten after its answer";
  }
  // The setting is global and outlives this test, so it is put back for the tests that follow.
  TraditionalTextSetting = 0;
}

// Adds a world in which the player belongs to organisation 3, "Ours", with organisation 4,
// "Theirs", as the one to merge with.
class MergeTest : public NameInputTest {
 protected:
  void SetUp() override {
    NameInputTest::SetUp();
    PlayerManager.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    wb_Role1.Create().SetOrgId(3);
    OrgManager.Create();
    // GetOrganisation is given the result of AddOrganisation, not the organisation's id.
    OrgManager->GetOrganisation(OrgManager->AddOrganisation(3))->name = "Ours";
    OrgManager->GetOrganisation(OrgManager->AddOrganisation(4))->name = "Theirs";
  }
};

TEST_F(MergeTest, TheMergeOffersTheOrganisationsAndRefusesTheOwnOne) {
  // The drop-down's names come from this port, while the managers filled in SetUp hold the
  // organisations themselves, so the names in both places have to match.
  struct Organisations final : public MenPort {
    std::vector<std::string> OrganisationNames() const override { return {"Ours", "Theirs"}; }
  };
  LayerAnswer<MenPort>(std::make_unique<Organisations>());
  struct Notes final : public ChatPort {
    void AddNotice(const std::string& text, int32_t) override { texts.push_back(text); }
    std::vector<std::string> texts;
  };
  Notes& notes = LayerAnswer<ChatPort>(std::make_unique<Notes>());
  // The own name yields a notice and no message. The last row types a valid name and cancels, so
  // it is the cancel, not the name, that keeps the message from going out.
  const struct {
    const char* typed;
    bool ok;
    std::string sent;  // empty: nothing
    std::vector<std::string> notices;
  } cases[] = {{"Ours", true, "", {"你耍我呀,自己的组织怎么合并?!"}},
               {"Theirs", true, Bytes{}.U8(79).U8(4).Raw("Theirs").str(), {}},
               {"Theirs", false, "", {}}};
  for (const auto& c : cases) {
    // The queue and the notices are emptied each round, or a message from an earlier row would be
    // taken for this row's.
    Commute->normalQueue.clear();
    notes.texts.clear();
    Reach<SocietyPort>().AskOrgMerge();
    EXPECT_EQ(Input().Prompt, "请输入欲合并组织的名称(可点选下拉按钮看组织清单)");
    EXPECT_EQ(Input().ListMode, NameListMode::kOrganisations);
    Input().DropDown();
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"Ours", "Theirs"}));
    Input().DropDown();
    Input().Editor->SetText(c.typed);
    (c.ok ? Input().OkButton : Input().CancelButton)->OnClick();
    const std::vector<std::string> queued = Queued();
    EXPECT_EQ(queued.empty() ? "" : queued.back(), c.sent) << c.typed;
    EXPECT_EQ(notes.texts, c.notices) << c.typed;
  }
}

}  // namespace
