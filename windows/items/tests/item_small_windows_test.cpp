// The three-mode dialog, the treasure map prompt and the multi-mode bonus form with the item
// action menu: their texts, what OK sends, the flags they restore, and bad spot or code data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "tests/support/port_layers.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/note_form.h"
#include "windows/items/bonus_form.h"
#include "windows/items/item_form.h"
#include "windows/items/pets/pet_settings_dialog.h"
#include "windows/items/treasure_prompt.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// Drives the small item windows the way a player does: a test opens one, picks a line or types an
// answer, confirms or closes, then compares the texts, the packet bytes and the flags left behind.
// The open windows are held in globals that turn empty on closing, so a test checks closing by
// testing the global. Sent() empties its record when read, so a later check for no packets covers
// only what came after the previous read. The text input form is registered during set-up because
// Answer() types into it, and the action menu tests further down build on this fixture.
class SmallItemWindowsTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    Handler().AddForm(&TextInputForm.Create());
  }
  Twb_Man& Own() { return *GetOwnMan(); }
  std::string Prompt() const { return TextInputForm->Prompt; }
  // The player types the number into the open prompt and confirms it.
  static void Answer(int32_t number) {
    TextInputForm->TextEditor->SetText(std::to_string(number));
    TextInputForm->Confirm();
  }
};

// ---- The three-mode dialog ----

// The scene's cursor timer as the dialog starts it.
struct CursorTimer final : ScenePort {
  // Keeps only the last call, so the test can compare the start time with the clock it set.
  void SetWorkPick(bool on, uint32_t startTime) override {
    running = on;
    start = startTime;
  }
  bool running = false;
  uint32_t start = 0;
};

TEST_F(SmallItemWindowsTest, PointsModeAsksAboutTheResistanceAndStartsTheCursor) {
  Cursor.Create();
  CursorTimer& timer = LayerAnswer<ScenePort>(std::make_unique<CursorTimer>());
  wb_NowTime = 7000;
  Ttal_OkCancelForm& dialog = OpenPetSettingsDialog();
  // Mode 0 takes the attribute number as second argument; it picks the question's text and becomes
  // the last byte of the packet.
  dialog.Setup(0, 4);
  EXPECT_EQ(dialog.LineText(0), "确定增加「抗内伤」属性的点数？");
  dialog.Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 1E 04"});
  EXPECT_TRUE(Cursor->CommandMode);
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.start, 7000u);
  EXPECT_FALSE(PetSettingsDialog);
  // The clock is a global, so the value set here would otherwise carry over into later tests.
  wb_NowTime = 0;
}

TEST_F(SmallItemWindowsTest, PetModeFlipsTheBarsFlagsAndRestoresThemOnClosing) {
  Twb_ControlForm& bar = ControlForm.Create();
  bar.PetReinforce = 1;
  bar.PetActive = 0;
  AskPetReinforcement();
  Ttal_OkCancelForm& dialog = *PetSettingsDialog;
  // The two lines lie 20 pixels apart. ToggleLine() finds its line from the mouse position, so the
  // mouse has to be moved before each call.
  const int32_t x = dialog.Left + 40, line0 = dialog.Top + 30, line1 = dialog.Top + 50;
  MoveMouse(x, line0);
  dialog.ToggleLine();
  EXPECT_EQ(dialog.LineText(0), "战斗中(不增援)");
  // A second flip of the same line brings the reinforcement back to 1, its starting value.
  dialog.ToggleLine();
  EXPECT_EQ(bar.PetReinforce, 1);
  MoveMouse(dialog.Left + 5, line0);  // beside both lines: nothing
  dialog.ToggleLine();
  MoveMouse(x, line1);
  dialog.ToggleLine();
  EXPECT_EQ(dialog.LineText(1), "行动状态(主动)");
  dialog.Confirm();
  // The last two bytes are the chosen flags: reinforcement was flipped twice and is 1 again,
  // activity was flipped once from 0 to 1.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9B 3F 01 01"});
  EXPECT_EQ(bar.PetActive, 0);  // the server's answer sets the new values
  AskPetReinforcement();
  MoveMouse(PetSettingsDialog->Left + 40, PetSettingsDialog->Top + 30);
  PetSettingsDialog->ToggleLine();
  // Closing without OK drops the flip: the bar still reads 1 and no packet goes out.
  PetSettingsDialog->Close();
  EXPECT_EQ(bar.PetReinforce, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SmallItemWindowsTest, GambleModeSendsTheSide) {
  // In mode 2 the second argument is the side, sent as the last byte.
  OpenPetSettingsDialog().Setup(2, 1);
  PetSettingsDialog->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 41 01"});
}

// Drawn, the dialog takes the focus and the modal slot back from a window that took them.
TEST_F(SmallItemWindowsTest, TheDialogStaysModalWhileItIsDrawn) {
  Ttal_OkCancelForm& dialog = OpenPetSettingsDialog();
  dialog.Setup(0, 1);
  Twb_Form other;
  MenuHandler->SetModal(1, &other);
  MenuHandler->SetFocus(&other);
  // Drawing alone is enough to win the modal slot back; no click or key is involved.
  dialog.Draw(*MenuHandler);
  EXPECT_EQ(MenuHandler->Modal, &dialog);
  dialog.Close();
}

// ---- The treasure map prompt ----

TEST_F(SmallItemWindowsTest, TheQuestionDependsOnTheOwnMansDistanceToTheSpot) {
  // Three 16-bit numbers, low byte first: 4E 26 is 0x264E = 9806, 20 22 is 8736 and 00 09 is 2304.
  // The explicit length is needed because the zero byte would otherwise end the string after four
  // bytes.
  const std::string spot("\x4E\x26\x20\x22\x00\x09", 6);  // 9806, (8736, 2304)
  struct Case {
    uint16_t map;
    int32_t x, y;
    bool festival;
    std::string tail;
  };
  // The spot counts as reached on the same map within 200: (8900, 2400) is off by 164 and 96, and
  // (8736, 2104) by exactly 200, which still passes. 8937 is off by 201 and fails, as does map
  // 9807 at the exact coordinates. The festival flag only swaps the question at the end.
  const Case cases[] = {
      {9806, 8900, 2400, false, "，你现在要挖宝吗？"},
      {9806, 8937, 2304, false, ""},
      {9807, 8736, 2304, false, ""},
      {9806, 8736, 2104, true, "，要在这里举行祭典的祭拜吗？"},
  };
  for (const Case& c : cases) {
    Own().map = c.map;
    Own().SetX(c.x);
    Own().SetY(c.y);
    Panel().festival = c.festival;
    ASSERT_TRUE(OpenTreasurePrompt(spot, 0));
    EXPECT_EQ(TreasurePrompt->Question, "宝藏深藏于「第6海域」，座标：(8736_2304) " + c.tail)
        << c.x;
    EXPECT_EQ(TreasurePrompt->AtSpot, !c.tail.empty());
    EXPECT_FALSE(OpenTreasurePrompt(spot, 0));  // one at a time
    // Without this the next round could not open its prompt, since an open one makes the call
    // fail.
    TreasurePrompt->Close();
  }
}

TEST_F(SmallItemWindowsTest, OkDigsOrUsesTheMapOnlyAtTheSpot) {
  Own().map = 9806;
  Own().SetX(8736);
  Own().SetY(2304);
  // The packet carries these three panel fields after its two head bytes, low byte first: 34 12,
  // 06 05 and 07.
  Panel().lastItem = 0x1234, Panel().lastItemValue = 0x0506, Panel().lastItemByte = 7;
  OpenTreasurePrompt(std::string("\x4E\x26\x20\x22\x00\x09", 6), 0);
  TreasurePrompt->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 09 34 12 06 05 07"});
  // Far from the spot, OK just closes the prompt and sends nothing.
  Own().SetX(100);
  OpenTreasurePrompt(std::string("\x4E\x26\x20\x22\x00\x09", 6), 0);
  TreasurePrompt->Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(TreasurePrompt);
}

TEST_F(SmallItemWindowsTest, ShortOrLandSpotDataOpensNothing) {
  // The first entry is one byte short of the six needed. The second is complete, but E4 25 is map
  // 9700, which is not a sea map.
  for (const std::string& bad : {std::string("\x4E\x26\x20\x22\x00", 5),
                                 std::string("\xE4\x25\x20\x22\x00\x09", 6), std::string()}) {
    EXPECT_FALSE(OpenTreasurePrompt(bad, 0));
    EXPECT_FALSE(TreasurePrompt);
  }
}

// ---- The bonus form ----

TEST_F(SmallItemWindowsTest, CheckInCodesNeedCodeAndPhrase) {
  // The data needs 10 characters of code and 20 of phrase, so 29 is one short. Anything after the
  // first 30 is ignored, as the tail below shows.
  EXPECT_FALSE(OpenBonusForm(3, std::string(29, 'a')));
  EXPECT_FALSE(BonusForm);
  ASSERT_TRUE(OpenBonusForm(3, "0123456789" + std::string(20, 'p') + "tail"));
  EXPECT_EQ(BonusForm->CheckInCode, "0123456789");
  EXPECT_EQ(BonusForm->PassPhrase, std::string(20, 'p'));
  EXPECT_EQ(BonusForm->Top, 10);
}

TEST_F(SmallItemWindowsTest, ReferrerCodesAreCheckedBeforeTheyGoOut) {
  struct Case {
    std::string code, notice, sent;
  };
  // The rows fail in turn on length (nine characters), prefix, a letter among the digits, and the
  // player's own number 4000. The last row shows that a lower-case prefix is accepted: 1234 is
  // 0x04D2 and goes out as D2 04 00 00.
  const Case cases[] = {
      {"JF0000123", "请填完整十码", ""},       {"XX00001234", "请正确输入帐号", ""},
      {"JF0000123A", "请正确输入帐号", ""},    {"JF00004000", "介绍人不能是自己", ""},
      {"jf00001234", "", "8A 10 D2 04 00 00"},
  };
  for (const Case& c : cases) {
    ClearRecords();
    // Each answer closes the form, whether the code is accepted or refused, so every row needs a
    // new one.
    ASSERT_TRUE(OpenReferralHolder());
    BonusForm->ReferrerCodeEntered(true, c.code);
    EXPECT_EQ(Notices(),
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.code;
    EXPECT_EQ(Sent(),
              c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
    EXPECT_FALSE(BonusForm);
  }
}

TEST_F(SmallItemWindowsTest, AConfirmedReferrerNameGoesOutCut) {
  OpenReferralHolder();
  // The question shows all 20 letters, but the packet carries only the first 16 bytes of the name.
  BonusForm->ReferrerNameEntered(true, std::string(20, 'n'));
  EXPECT_EQ(OKCancelForm->Prompt, "确定推荐「" + std::string(20, 'n') + "」？");
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        "31 3C " + std::string("6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E")});
}

TEST_F(SmallItemWindowsTest, TheReferralMenuLeadsToTheBundlesAndThePrizesSendNothingYet) {
  ASSERT_TRUE(OpenBonusForm(1, {}));
  BonusForm->BonusLineChosen(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"活动已结束"});
  EXPECT_FALSE(BonusForm);
  OpenBonusForm(1, {});
  BonusForm->BonusLineChosen(2);
  ASSERT_TRUE(BonusForm);
  EXPECT_EQ(BonusForm->BonusMode, 2);
  BonusForm->BonusLineChosen(2);
  EXPECT_EQ(OKCancelForm->Prompt, "你已确定选择兑换 B 匡兜");
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"8A 11 02"});
  EXPECT_FALSE(BonusForm);
  // A prize list: cancel keeps it, OK closes it; which bytes carry a prize is not settled.
  OpenBonusForm(6, {});
  EXPECT_EQ(BonusForm->LineCount(), 3);
  BonusForm->BonusLineChosen(3);
  OKCancelForm->Cancel();
  ASSERT_TRUE(BonusForm);
  EXPECT_TRUE(BonusForm->Visible);
  BonusForm->BonusLineChosen(3);
  OKCancelForm->Confirm();
  EXPECT_FALSE(BonusForm);
  // The bundle's packet was already read above, so this covers the prize list alone.
  EXPECT_TRUE(Sent().empty());
}

class ItemActionMenuTest : public SmallItemWindowsTest {
 protected:
  static constexpr uint16_t kPiece = 40001;

  void SetUp() override {
    SmallItemWindowsTest::SetUp();
    Define(kPiece, 18);
  }
  // Sets the item form's selection as if the player had clicked a piece, then opens the action
  // menu in mode 4. The selection has to be complete first, because the menu's actions work on it.
  // For 12 pieces the data reads "name#@#(1..12)".
  void Select(uint16_t id, int32_t offered) {
    form_->SelectPiece({id, 0, 0, 0});
    form_->SelPage = 3;
    form_->SelOffered = offered;
    form_->LastReadId = id;
    char range[32];
    std::snprintf(range, sizeof range, "(1..%d)", int(offered));
    ASSERT_TRUE(OpenBonusForm(4, "name#@#" + std::string(range)));
  }
};

TEST_F(ItemActionMenuTest, ThePromptsAndTheCountTextComeFromTheRange) {
  Select(kPiece, 12);
  EXPECT_EQ(BonusForm->HeldCountText, "12");
  for (const std::string* prompt :
       {&BonusForm->PinPrompt, &BonusForm->DropPrompt, &BonusForm->RecyclePrompt}) {
    // "(1..12)" is seven characters long, so this compares the end of each prompt.
    EXPECT_EQ(prompt->substr(prompt->size() - 7), "(1..12)");
  }
  EXPECT_EQ(BonusForm->LineCount(), 4);
}

TEST_F(ItemActionMenuTest, DiscardingIsCappedAt50AndByThePiecesOffered) {
  for (int32_t i = 0; i < 12; ++i) Give(kPiece);
  Own().SetX(500);
  Own().SetY(600);
  Select(kPiece, 12);
  BonusForm->BonusLineChosen(2);
  EXPECT_EQ(Prompt(), BonusForm->DropPrompt);
  // 51 is refused outright, not cut to 50 or to the 12 pieces offered, and the menu closes.
  Answer(51);
  EXPECT_EQ(Notices(), std::vector<std::string>{"一次最多只能丢弃50个"});
  EXPECT_FALSE(BonusForm);
  Select(kPiece, 12);
  BonusForm->BonusLineChosen(2);
  // 30 is under the cap of 50 but above the 12 pieces offered, so 12 are dropped.
  Answer(30);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& drop = sent[0];
  // One head byte and nine bytes per piece make 109 bytes. Each prints as two digits and a space,
  // without the last space: 109 * 3 - 1 = 326 characters.
  ASSERT_EQ(drop.size(), (1 + 12 * 9) * 3 - 1);
  for (int32_t i = 0; i < 12; ++i) {
    // Piece i starts at byte 1 + 9 * i. Its record holds the id, the value, one more byte, then x
    // and y as 16-bit numbers, low byte first, so x begins 5 * 3 = 15 characters in.
    const size_t at = size_t(1 + 9 * i) * 3;
    EXPECT_EQ(drop.substr(at, 11), "41 9C 00 00");
    const int32_t x = std::stoi(drop.substr(at + 15, 2), nullptr, 16) +
                      256 * std::stoi(drop.substr(at + 18, 2), nullptr, 16);
    const int32_t y = std::stoi(drop.substr(at + 21, 2), nullptr, 16) +
                      256 * std::stoi(drop.substr(at + 24, 2), nullptr, 16);
    // The pieces land from 10 below to 9 above the own position on each axis.
    EXPECT_TRUE(x >= 490 && x <= 509 && y >= 590 && y <= 609) << x << "," << y;
  }
}

TEST_F(ItemActionMenuTest, DropSpotsAtTheMapsEdgeStayOnTheMap) {
  for (int32_t i = 0; i < 20; ++i) Give(kPiece);
  // An offset of -10 from x = 2 would give -8, which as a 16-bit number reads 65528. The highest
  // regular spot is 2 + 9 = 11.
  Own().SetX(2);
  Own().SetY(0);
  Select(kPiece, 20);
  BonusForm->BonusLineChosen(2);
  Answer(20);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  for (int32_t i = 0; i < 20; ++i) {
    const size_t at = size_t(1 + 9 * i) * 3;
    const int32_t x = std::stoi(sent[0].substr(at + 15, 2), nullptr, 16) +
                      256 * std::stoi(sent[0].substr(at + 18, 2), nullptr, 16);
    EXPECT_LE(x, 11);  // never wrapped below 0 to a far end
  }
}

TEST_F(ItemActionMenuTest, RecyclingGroupsSortedPiecesAndTakesThemFromTheBag) {
  // Given out of order on purpose: the packet must list value 3 with three pieces before value 7
  // with two.
  for (const uint16_t value : {7, 7, 3, 3, 3}) Give(kPiece, value, 1);
  Select(kPiece, 5);
  BonusForm->BonusLineChosen(3);
  EXPECT_EQ(Prompt(), BonusForm->RecyclePrompt);
  Answer(5);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要系统回收「u40001」物品5个");
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"99 23 41 9C 03 00 01 03 00 41 9C 07 00 01 02 00"});
  // The pieces leave the bag on OK, without waiting for an answer from the server.
  EXPECT_EQ(role_->CountItemById(kPiece), 0);
  Give(kPiece, 9, 1);
  Give(kPiece, 9, 1);
  // Two equal pieces are held but only one is offered, so the group counts 1.
  form_->SelOffered = 1;
  EXPECT_EQ(BuildRecycleList(1), (std::vector<RecycleGroup>{{kPiece, 9, 1, 1}}));
}

TEST_F(ItemActionMenuTest, OnTheResourceMapsDiscardingRecycles) {
  Define(44003, 18);
  Give(44003);
  // On this map the discard line opens the recycling prompt for this item in place of the drop
  // prompt.
  Own().map = 9140;
  Select(44003, 1);
  BonusForm->BonusLineChosen(2);
  EXPECT_EQ(Prompt(), BonusForm->RecyclePrompt);
}

TEST_F(ItemActionMenuTest, TheCountLineWritesTheLog) {
  // The log line is written into this form, so it must exist before the menu line is chosen.
  NoteForm.Create();
  Select(kPiece, 12);
  BonusForm->BonusLineChosen(4);
  // The line wraps: its first row starts the text.
  ASSERT_GE(NoteForm->Lines.size(), 2u);
  // The message takes the last two rows of the log, so its beginning is in the last row but one.
  const auto& first = NoteForm->Lines[NoteForm->Lines.size() - 2];
  EXPECT_EQ(first.text.rfind("您身上目前有「12」个「u4000", 0), 0u) << first.text;
  EXPECT_EQ(first.channel, 16);
  EXPECT_FALSE(BonusForm);
}

}  // namespace
