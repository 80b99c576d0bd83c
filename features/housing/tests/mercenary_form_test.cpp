// The mercenary window through the housing answers: its views, browsing, the questions before
// each request and the bytes sent; the house purchase view's kinds, money check and build
// request; and the fixed tables and line splitting it draws with.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/housing_answers.h"
#include "features/housing/mercenary_form.h"
#include "features/housing/mercenary_tables.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/role_port.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// The role's table of hireable kinds, as the role answers it.
class MercenaryKindIds final : public RolePort {
 public:
  // The ids are consecutive, 43001 to 43010, so the entry at index k stands for kind number k + 1;
  // the hire test relies on this when index 2 goes out as kind 03.
  std::array<int32_t, 10> MercenaryIds() const override {
    std::array<int32_t, 10> ids{};
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = 43001 + int32_t(k);
    return ids;
  }
};

// Drives the window through HousingPort as its callers do, answers the dialogs it raises, and
// compares the requests left in the queue. Showing and hiding are partly deferred, so a test calls
// Tick before it checks that a window has gone.
class MercenaryFormTest : public ChoiceTest {
 protected:
  // The base set-up runs first because the last line writes to SceneCtrl, which is not created
  // here. Map 21000 is the one whose number later appears in the build request.
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallHousingAnswers();
    LayerAnswer<RolePort>(std::make_unique<MercenaryKindIds>());
    HomeHandle.Create();
    SceneCtrl->mapNumber = 21000;
  }
  HousingPort& Port() { return Reach<HousingPort>(); }
  // Taking the requests also empties the queue, so each check sees just what was sent since the
  // one before.
  static Strings Sent() { return TakeQueuedRequests(); }
  // Dereferences the global window, so a test must first make a port call that creates it.
  Tvwo_MercenaryForm& Form() { return *MercenaryForm; }
  // The window drawn once, which refreshes what it shows.
  void Paint() { Form().Paint(); }
  // Hides and shows queued by the window manager take effect.
  void Tick() { Handler().Tick(); }
  // Puts the text straight into the editor and confirms, with no key presses in between.
  void TypeName(const std::string& name) {
    TextInputForm->TextEditor->SetText(name);
    TextInputForm->Confirm();
  }
  // The level is fixed at 5, and the third number of the triple is the one read back as qiMax,
  // 300.
  static MercenaryEntry Entry(int32_t id, const std::string& name) {
    return {id, name, 5, {100, 200, 300}, 2};
  }
};

// Each byte becomes a space and two hex digits, so the result can be appended directly to a
// request's leading bytes: "A" gives " 41". The cast to uint8_t matters where char is signed: a
// byte such as 0xB0 would otherwise widen to FFFFFFB0 and no longer fit the four characters of
// part.
std::string MercHex(const std::string& text) {
  std::string hex;
  for (char c : text) {
    char part[4];
    std::snprintf(part, sizeof part, " %02X", unsigned(uint8_t(c)));
    hex += part;
  }
  return hex;
}

TEST_F(MercenaryFormTest, TheHireViewBrowsesTheTenKindsAndHiresByKindNumberAndName) {
  Port().OpenMercenaryHire();
  ASSERT_TRUE(Port().MercenaryFormExists());
  Tvwo_MercenaryForm& form = Form();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(Handler().Modal, &form);
  EXPECT_EQ(Port().MercenaryFormMode(), 1);
  EXPECT_EQ(form.CounterText(), "1/10");
  EXPECT_FALSE(form.PrevButton->Enabled);
  EXPECT_TRUE(form.OkButton->Visible);
  // Nine presses reach the tenth kind from the first; the other three show that the index is held
  // there and does not wrap round.
  for (int i = 0; i < 12; ++i) form.NextClicked();
  EXPECT_EQ(form.CounterText(), "10/10") << "held at the last kind";
  EXPECT_FALSE(form.NextButton->Enabled);
  Paint();
  EXPECT_EQ(form.Shown.name, "余清离");
  EXPECT_EQ(form.Shown.price, 21000);
  EXPECT_EQ(form.FigurePicture, 10058);

  form.ShownIndex = 2;  // 柳茜, kind 3
  form.OkClicked();
  EXPECT_EQ(OKCancelForm->Prompt, "是否花费6000雇用佣兵");
  EXPECT_TRUE(Sent().empty()) << "nothing before the name";
  Answer(true);
  EXPECT_EQ(TextInputForm->Prompt, "请输入佣兵姓名后按下确定(以后不能修改)");
  TypeName("阿三");
  // The request carries the kind number counted from 1, so ShownIndex 2 goes out as 03, followed
  // by the bytes of the name without a length.
  EXPECT_EQ(Sent(), Strings{"97 01 03" + MercHex("阿三")});
  Tick();
  EXPECT_FALSE(form.Visible) << "hidden after the name";

  // Cancelling the name sends nothing and hides the window as well.
  Port().OpenMercenaryHire();
  form.OkClicked();
  Answer(true);
  TextInputForm->Cancel();
  Tick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(form.Visible);
}

TEST_F(MercenaryFormTest, StoredMercenariesAreAskedForThenCollectedByTheirNumber) {
  // The hire view is opened first so that the list request meets a window already on screen and
  // has to hide it.
  Port().OpenMercenaryHire();
  Port().OpenMercenaryList();
  EXPECT_EQ(Port().MercenaryFormMode(), 2);
  // The list arrives before the window manager hid the window: it stays shown.
  Port().SetMercenaryEntries({Entry(43002, "甲"), Entry(43004, "乙")});
  Port().ShowMode();
  // The hide queued by the list request would take effect here; ShowMode has to have overridden
  // it, or the window would vanish just after its records arrived.
  Tick();
  Tvwo_MercenaryForm& form = Form();
  ASSERT_TRUE(form.Visible);
  EXPECT_EQ(form.Mode, 2);
  EXPECT_EQ(form.CounterText(), "");
  form.NextClicked();
  Paint();
  EXPECT_EQ(form.Shown.name, "乙");
  EXPECT_EQ(form.Shown.level, 5);
  EXPECT_EQ(form.Shown.qiMax, 300);
  form.OkClicked();
  EXPECT_EQ(OKCancelForm->Prompt, "是否领取佣兵-乙");
  // A refusal sends nothing and leaves the choice as it was, so the same press can ask again.
  Answer(false);
  EXPECT_TRUE(Sent().empty());
  form.OkClicked();
  Answer(true);
  // The last byte is the record's place in the list counted from 1, here 02 for the second record,
  // and not its id 43004.
  EXPECT_EQ(Sent(), Strings{"97 04 02"});

  // The refreshing list replaces the records and closes the window's modality.
  Port().ShowMode();
  Port().SetMercenaryEntries({Entry(43001, "丙")});
  Port().HideMercenaryFormLater();
  // Modality is given up at once, while the window itself is hidden at the next tick; the two are
  // therefore checked on either side of Tick.
  EXPECT_NE(Handler().Modal, &form);
  Tick();
  EXPECT_FALSE(form.Visible);
  ASSERT_EQ(form.Records.size(), 1u);
  Port().SetFirstEntryValues(9, {1, 2, 3});
  EXPECT_EQ(form.Records[0].level, 9);
  EXPECT_EQ(form.Records[0].qiMax, 3);
  Port().SetMercenaryEntries({});
  Port().SetFirstEntryValues(9, {1, 2, 3});  // no record to take them
  EXPECT_TRUE(form.Records.empty());
}

TEST_F(MercenaryFormTest, TheOwnViewHidesTheButtonsAndDismissesOrChangesTheMode) {
  // Slot 2 of the role's mercenaries is both filled and selected, because the dismissal below
  // names the mercenary by this slot number.
  wb_Role1->selectedMercenary = 2;
  RoleMercenary& following = wb_Role1->mercenaries[2];
  following = {"小七", 43004, 0, 7, 0, 0, {1568, 400, 450}, 5, 1};
  Port().ShowMercenary({43004, "小七", 7, {1568, 400, 450}, 5});
  Tvwo_MercenaryForm& form = Form();
  ASSERT_TRUE(form.Visible);
  EXPECT_EQ(form.Mode, 0);
  for (const Twb_Button* button : {form.OkButton, form.CancelButton, form.PrevButton,
                                   form.NextButton}) {
    EXPECT_FALSE(button->Visible);
  }
  Paint();
  EXPECT_EQ(form.Shown.name, "小七");
  EXPECT_EQ(form.Shown.actionMode, 5);

  // Outside the two commands a press does nothing.
  form.MouseDown(0, form.Left + 220, form.Top + 360);
  EXPECT_FALSE(OKCancelForm->Visible);
  form.MouseDown(0, form.Left + 150, form.Top + 360);
  EXPECT_EQ(OKCancelForm->Prompt, "是否解雇佣兵-小七?");
  Answer(true);
  // The 02 is selectedMercenary as it stands, with no shift to a count from 1.
  EXPECT_EQ(Sent(), Strings{"97 05 02"});

  Port().ShowMercenary({43004, "小七", 7, {1568, 400, 450}, 5});
  form.MouseDown(0, form.Left + 400, form.Top + 352);
  Tvwo_ListForm& list = *form.ActionList;
  ASSERT_TRUE(list.Visible);
  EXPECT_EQ(Handler().Modal, &list);
  EXPECT_EQ(list.CurrentMode, 5);
  EXPECT_EQ(list.Title, "请点选佣兵行动模式");
  // The eight modes are laid out in two columns of four, filled downwards: modes 0 to 3 on the
  // left, 4 to 7 on the right.
  ASSERT_EQ(list.Lines.size(), 8u);
  EXPECT_EQ(list.Lines[7], "走为上策型");
  list.MouseDown(0, list.Left + 20, list.Top + 70);  // left of both columns
  EXPECT_TRUE(Sent().empty());
  // The rows begin 43 below the list's top and are 21 high, so 43 + 21 + 5 falls inside the second
  // row. In the right column that is mode 4 + 1 = 5, sent as 05.
  list.MouseDown(0, list.Left + 140, list.Top + 43 + 21 + 5);  // right column, second row
  EXPECT_EQ(Sent(), Strings{"97 06 05"});
}

TEST_F(MercenaryFormTest, InABattleTheFollowingMercenaryOpensTheModeListAlone) {
  // With sceneMode 2 the same port call skips the mercenary's own view and goes straight to the
  // mode list.
  SceneCtrl->sceneMode = 2;
  Port().ShowMercenary({43001, "甲", 2, {}, 0});
  EXPECT_FALSE(Form().Visible);
  EXPECT_TRUE(Form().ActionList->Visible);
  // Hidden by hand so that the next call has to show the list itself.
  Form().ActionList->Visible = false;
  Port().ShowMercenaryActionList();
  EXPECT_TRUE(Form().ActionList->Visible);
}

// Plot indexes: 1 (village plot of group A), 185 (the first town plot of group C).
TEST_F(MercenaryFormTest, TheHousePurchaseViewKeepsToThePlotsGroupAndChecksTheDownPayment) {
  // Index 185 belongs to the group of kinds 12 to 16, so the view opens at kind 12. ShownIndex is
  // the kind number itself here, which is why the counter reads 12, while the hire view counts its
  // index from 0.
  HomeHandle->SelectedPlotIndex = 185;
  HomeHandle->SelectedPlot = 1;
  Port().ShowHousePurchase();
  Tvwo_MercenaryForm& form = Form();
  ASSERT_TRUE(form.Visible);
  EXPECT_EQ(form.Mode, 6);
  Paint();
  EXPECT_EQ(form.KindName, "城镇大房子");
  EXPECT_EQ(form.CounterText(), "12/20");
  EXPECT_EQ(form.Tax, 40000);
  // The pictures are cells of 170 by 113, seven to a row, counted from kind 1. Kind 12 is the 11th
  // after the first: row 1, column 4, so left is 4 * 170 = 680 and top is 113.
  EXPECT_EQ(form.PictureCell.left, 680);
  EXPECT_EQ(form.PictureCell.top, 113);
  form.PrevClicked();
  EXPECT_EQ(form.ShownIndex, 12) << "the previous arrow stays at the group's first kind";
  // Four presses go from 12 to 16; the two extra ones must not pass into the next group. Kind 16
  // is then in row 2, column 1 of the picture sheet.
  for (int i = 0; i < 6; ++i) form.NextClicked();
  EXPECT_EQ(form.ShownIndex, 16) << "the next arrow stops at the group's last kind";
  EXPECT_EQ(form.PictureCell.left, 170);
  EXPECT_EQ(form.PictureCell.top, 226);

  // The same purse of 3500000 is too small for kinds 1 and 3, and 4000000 is enough for kind 1. In
  // the request 08 52 is the map number 21000, 0x5208, low byte first.
  struct Case {
    uint8_t kind;
    uint32_t money;
    Strings notices, sent;
  } cases[] = {
      {1, 3500000, {"你的金钱不足, 购买失败"}, {}},
      {3, 3500000, {"你的金钱不足, 购买失败"}, {}},
      {1, 4000000, {}, {"9E 02 08 52 01 01"}},
  };
  // Index 1 moves the selection to the group of kinds 1 to 6, so the cases fail or pass on money
  // alone.
  HomeHandle->SelectedPlotIndex = 1;
  for (const Case& c : cases) {
    wb_Role1->money = c.money;
    Port().ShowHousePurchase();
    form.ShownIndex = c.kind;
    Paint();
    form.OkClicked();
    Tick();
    EXPECT_EQ(Notices(), c.notices) << int(c.kind) << " " << c.money;
    EXPECT_EQ(Sent(), c.sent) << int(c.kind) << " " << c.money;
    EXPECT_EQ(form.Visible, c.sent.empty()) << "a short purse keeps the view open";
  }
  // A kind of another group is refused.
  Port().ShowHousePurchase();
  // The purse still holds the 4000000 of the last case, and the plot still takes kinds 1 to 6, so
  // it is the group that refuses kind 12.
  form.ShownIndex = 12;
  Paint();
  form.OkClicked();
  EXPECT_EQ(Notices(), Strings{"此房屋款式不能在此空地建造 请注意家的种类及家的方向"});
  EXPECT_TRUE(Sent().empty());
  // Without a selected plot nothing opens.
  form.Visible = false;
  HomeHandle->SelectedPlotIndex = 0;
  Port().ShowHousePurchase();
  EXPECT_FALSE(form.Visible);
}

TEST_F(MercenaryFormTest, TheWindowHidesForABattleAndASceneEntry) {
  Port().OpenMercenaryHire();
  Port().HideServiceWindowsForBattle();
  Tick();
  EXPECT_FALSE(Form().Visible);
  // Opened again because the first hide has already closed it; each of the two hiding calls must
  // work on a visible window.
  Port().OpenMercenaryHire();
  Port().HideServiceWindowsForEntry();
  Tick();
  EXPECT_FALSE(Form().Visible);
  EXPECT_EQ(Handler().Modal, nullptr);
}

// A line ends at the first character boundary past the limit. Sixteen double-byte characters make
// 32 bytes, since fifteen make 30, which is not yet past it; single bytes stop at 31. A text no
// longer than the limit stays one line, and an empty text gives no line.
TEST(MercenaryTablesTest, LinesNeverCutACharacter) {
  const std::string twenty(20, 'a');
  struct Case {
    std::string text;
    size_t limit;
    std::vector<size_t> lengths;
  } cases[] = {
      {std::string(40, '\xB0'), 30, {32, 8}},  // double-byte characters only
      {std::string(25, '\xB0'), 30, {25}},
      {std::string(30, '\xB0'), 30, {30}},
      {std::string(31, 'a'), 30, {31}},
      {std::string(32, 'a'), 30, {31, 1}},
      {"a" + std::string(30, '\xB0'), 30, {31}},  // a character ends at byte 31
      {twenty + "\xB0", 20, {21}},                // a lead byte at the end stays one byte
      {"", 20, {}},
  };
  for (const Case& c : cases) {
    std::vector<size_t> lengths;
    for (const std::string& line : SplitMercenaryText(c.text, c.limit)) lengths.push_back(line.size());
    EXPECT_EQ(lengths, c.lengths) << c.text.size();
  }
}

TEST(MercenaryTablesTest, PlotGroupsPicturesFiguresAndDescriptions) {
  // The indexes are chosen at the edges where a group changes, such as 18 and 19. Indexes 0 and
  // 385 lie outside the plots and give the empty group 0 to 0.
  struct GroupCase {
    int32_t index;
    uint8_t first, last;
  } groups[] = {{1, 1, 6},       {18, 1, 6},     {19, 7, 11},    {23, 7, 11},  {185, 12, 16},
                {197, 17, 20},   {273, 1, 6},    {318, 7, 11},   {384, 17, 20}, {0, 0, 0},
                {385, 0, 0}};
  for (const GroupCase& g : groups) {
    EXPECT_EQ(PlotGroupOf(g.index).first, g.first) << g.index;
    EXPECT_EQ(PlotGroupOf(g.index).last, g.last) << g.index;
  }
  // The same seven-column sheet as in the purchase view: kind 7 ends the first row at left 6 * 170
  // = 1020, and kind 17 is in row 2, column 2.
  EXPECT_EQ(HousePictureCell(1).right, 170);
  EXPECT_EQ(HousePictureCell(7).left, 1020);
  EXPECT_EQ(HousePictureCell(17).left, 340);
  EXPECT_EQ(HousePictureCell(17).bottom, 339);
  EXPECT_EQ(FigureOfKind(43002), 10020);
  // The ids end at 43010, so the next one has no figure and gives 0.
  EXPECT_EQ(FigureOfKind(43011), 0);
  EXPECT_EQ(FigureTop(10020), 315);
  EXPECT_EQ(FigureTop(10386), 290);
  EXPECT_EQ(FigureTop(10136), 300);
  EXPECT_STREQ(KindDescription(KindIndexOf(43002)), "少林弟子,精于佛法与普陀杖法");
  EXPECT_STREQ(KindDescription(KindIndexOf(43004)), "古墓派弟子,精通玉女剑法");
  // An unknown id must still lead to an empty string and not to a null pointer, which EXPECT_STREQ
  // would tell apart.
  EXPECT_STREQ(KindDescription(KindIndexOf(50000)), "");
  EXPECT_STREQ(HouseDescription(17), "豪华楼房，分为上、下两层楼，使用空间大！");
  // The table counts from 0, so entry 4 holds id 43001 + 4.
  EXPECT_EQ(MercenaryKindTable()[4].kindId, 43005);
}

}  // namespace
