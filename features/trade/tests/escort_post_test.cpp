// The escort agency, the post office and the portable menus: fees and the consignment
// requests, the job lines and choices, the list selection, the valuable-work checks, the work
// items, and the menu lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "features/events/talk_form.h"
#include "features/trade/body_guard_forms.h"
#include "features/trade/body_guard_handle.h"
#include "features/trade/escort_list_box.h"
#include "features/trade/portable_menus.h"
#include "features/trade/post_office.h"
#include "tests/support/queued_requests.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_form.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/services/high_level_skill.h"

namespace {

using Strings = std::vector<std::string>;
// Both bytes of an id go out low byte first, which is how to read the expected requests below:
// 12001 is 0x2EE1 and appears as E1 2E, 47162 is 0xB83A and appears as 3A B8, 47085 is 0xB7ED and
// appears as ED B7.
constexpr uint16_t kSilk = 12001, kLetter = 47162, kEscortGoods = 47085;

class EscortPostTest : public ChoiceTest {
 protected:
  // The base set-up runs first because the handler and the item table are used right after it.
  // TalkForm is created here since the tests read the fee question and the job choices from it.
  // The silk's price of 2000 makes its fee exactly 100 a piece, the figure behind the totals in
  // the tests.
  void SetUp() override {
    ChoiceTest::SetUp();
    Handler().AddForm(&TalkForm.Create());
    ItemTable->Add(ItemDef{}.SetId(kSilk).SetName("Silk").SetKind(20).SetPrice(2000));
    for (uint16_t id : {kLetter, kEscortGoods, uint16_t(51321), uint16_t(50522)}) {
      Define(id, "Work", 20);
    }
  }
  // The bag a piece of the item lands in.
  int32_t BagOf(uint16_t id) const {
    // Bags are numbered from 1, so index 0 is skipped and a result of 0 can mean that no bag holds
    // the item. The first slot with the id wins, whatever its other values are.
    for (int32_t bag = 1; bag <= Twb_Role::kBags; ++bag) {
      for (int32_t s = 0; s < role_->bagLen[size_t(bag)]; ++s) {
        if (role_->bags[size_t(bag)][size_t(s)].id == id) return bag;
      }
    }
    return 0;
  }
  // The requests sent, without the sequence value and check byte where they carry them.
  Strings Requests(size_t cut = 0) {
    // The cut is counted in characters of the hex text, not in bytes. Each byte takes two digits
    // and a space, so a cut of 15 drops the last five bytes.
    Strings out;
    for (const std::string& hex : TakeQueuedRequests())
      out.push_back(cut ? hex.substr(0, hex.size() - cut) : hex);
    return out;
  }
  // A press on the list line, shown on the list's first page.
  static void PressLine(NQV_BodyGaurdListBox& list, int32_t line, TShiftState shift, bool right) {
    const Point at = list.ScreenPos();
    // The press lands two pixels below the top edge of the line, counted from TopLine, so it
    // follows both scrolling and the current font height. The 22 and 10 lead from the list's
    // corner into its text area.
    const int32_t x = at.x + 22, y = at.y + 10 + (line - list.TopLine) * list.LineHeight() + 2;
    if (right) {
      list.RightMouseDown(shift | kRightButton, x, y);
    } else {
      list.MouseDown(shift | kLeftButton, x, y);
    }
  }
};

TEST_F(EscortPostTest, TheFeeIsFivePercentRoundedHalfToEvenAndAtLeastOneHundred) {
  const std::pair<int64_t, int64_t> cases[] = {{1000, 100}, {2010, 100}, {2030, 102},   {0, 100},
                                               {2050, 102}, {2070, 104}, {100000, 5000}};
  for (const auto& [price, fee] : cases) EXPECT_EQ(NQV_BodyGaurdHandle::FeeOf(price), fee) << price;
}

TEST_F(EscortPostTest, TheMoneyTestTakesTheFeeOfOnePieceAndTheQuestionTheTotal) {
  // 150 covers the fee of 100 for one piece but not the 300 for all three, so the question must
  // still appear without a notice.
  role_->money = 150;
  for (int i = 0; i < 3; ++i) role_->AddItem(kSilk, 7, 1, 0);
  NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kConsign));
  handle.OpenConsignWindow();
  ASSERT_TRUE(BodyGaurdItemForm);
  EXPECT_EQ(Handler().Modal, BodyGaurdItemForm.get());
  handle.ConsignMode = 2;
  // The last two arguments come in the opposite order to AddItem's: the piece was added with 7, 1
  // and is chosen with 1, 7. In mode 2 the choice gathers all three matching pieces.
  handle.ChooseItem(BagOf(kSilk), kSilk, 1, 7);
  EXPECT_EQ(handle.Count, 3);
  EXPECT_EQ(handle.ConsignList.size(), 3u);
  handle.QuantityEntered(true, 9);
  EXPECT_EQ(handle.Count, 3) << "more than the pieces keeps the pieces";
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(TalkForm->Lines[0], "总共要300元请问您愿意托镖吗?");
  EXPECT_EQ(TalkForm->Title, "镖局老板");
  EXPECT_EQ(TalkForm->ShownNpc, 39009);
  EXPECT_EQ(TalkForm->Answers[0], "是");
  EXPECT_EQ(TalkForm->Answers[1], "否");
  EXPECT_FALSE(BodyGaurdItemForm) << "the window left for the question";
  // One short of a single piece's fee, so asking again is refused with the money notice.
  role_->money = 99;
  handle.AskFee(kSilk);
  EXPECT_EQ(Notices(), Strings{"您的钱不够喔"});
}

TEST_F(EscortPostTest, TheCommandPanelIsReadyAgainWhenTheVisitEnds) {
  Twb_CommandForm& panel = CommandForm.Create();
  const auto fee = [](NQV_BodyGaurdHandle& h) { h.FeeAnswer(1); };
  const auto list = [](NQV_BodyGaurdHandle& h) { h.EndVisit(); };
  // The unary plus turns each captureless lambda into a plain function pointer. Without it the two
  // would have different types and the braced list could not be deduced.
  for (const auto& end : {+fee, +list}) {
    panel.Ready = false;
    // Each ending releases the global handler from inside its own method, so the reference
    // returned by Create must not be used after this call.
    end(BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kCollect)));
    EXPECT_TRUE(panel.Ready);
    EXPECT_FALSE(BodyGaurdHandle);
  }
  panel.Ready = false;
  BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kHandIn)).EndVisit();
  EXPECT_TRUE(panel.Ready);
  EXPECT_TRUE(BodyGaurdHandle) << "a hand-in handler stays";
}

TEST_F(EscortPostTest, ALeftPressOnTheFirstBagCellConsignsOnePiece) {
  role_->money = 500;
  role_->AddItem(kSilk, 7, 1, 0);
  role_->AddItem(kSilk, 7, 1, 0);
  NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kConsign));
  handle.OpenConsignWindow();
  NQV_BodyGaurdItemForm& window = *BodyGaurdItemForm;
  // The tab is switched to the silk's bag first, so that the cell found below stands for a silk
  // piece.
  window.TabClick(BagOf(kSilk));
  const NQV_BodyGaurdItemImage* first = nullptr;
  for (int32_t i = 0; i < window.Children.Count(); ++i) {
    // The window has other children too, for which the cast may give null, so the cell is checked
    // before its column and row are read.
    const auto* cell = dynamic_cast<const NQV_BodyGaurdItemImage*>(window.Children.Get(i));
    if (cell && cell->Column == 0 && cell->Row == 0) first = cell;
  }
  ASSERT_TRUE(first);
  // The 1 passed with the click becomes ConsignMode. Two pieces are in the bag, yet the list holds
  // one and the question names 100, not 200.
  window.CellClicked(*first, 1);
  EXPECT_EQ(handle.ConsignMode, 1);
  EXPECT_EQ(handle.ConsignList.size(), 1u);
  EXPECT_EQ(TalkForm->Lines[0], "总共要100元请问您愿意托镖吗?");
}

TEST_F(EscortPostTest, AChoiceRefusedForMoneyIsNotSentWithTheNextChoice) {
  constexpr uint16_t kJade = 12002;
  ItemTable->Add(ItemDef{}.SetId(kJade).SetName("Jade").SetKind(20).SetPrice(100000));
  role_->money = 150;
  role_->AddItem(kJade, 3, 2, 0);
  role_->AddItem(kSilk, 7, 1, 0);
  NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kConsign));
  handle.OpenConsignWindow();
  // The jade's fee is 5% of 100000, which is 5000, far above the 150 held. The refusal has to
  // leave nothing behind in the consign list, or the silk's request would be joined by one for the
  // jade.
  handle.ChooseItem(BagOf(kJade), kJade, 2, 3);
  EXPECT_EQ(Notices(), Strings{"您的钱不够喔"});
  handle.ChooseItem(BagOf(kSilk), kSilk, 1, 7);
  EXPECT_EQ(TalkForm->Lines[0], "总共要100元请问您愿意托镖吗?");
  handle.SendConsignment("Ann");
  // After the command byte 3D come the name's length 03 and its letters 41 6E 6E, the id E1 2E,
  // the 7 from AddItem as 07 00, the kind byte 01 and the number of pieces 01.
  EXPECT_EQ(Requests(), Strings{"3D 03 41 6E 6E E1 2E 07 00 01 01"}) << "the silk, not the jade";
}

TEST_F(EscortPostTest, PiecesAreHeldByKindByteAndSentAsOneRequestARun) {
  // The kinds are added alternating on purpose. Kept in bag order they would form four runs and
  // four requests; held in kind order as 3355 they form two runs of two.
  for (const uint8_t kind : {5, 3, 5, 3}) role_->AddItem(kSilk, 7, kind, 0);
  NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kConsign));
  EXPECT_EQ(handle.CollectMatchingItems(BagOf(kSilk), kSilk, 7), 4);
  std::string kinds;
  for (const ConsignEntry& e : handle.ConsignList) kinds += char('0' + e.Kind);
  EXPECT_EQ(kinds, "3355");
  // Collecting directly skips the quantity question, so the number of pieces to send is set by
  // hand.
  handle.Count = 4;
  handle.SendConsignment("Ann");
  EXPECT_EQ(Requests(),
            (Strings{"3D 03 41 6E 6E E1 2E 07 00 03 02", "3D 03 41 6E 6E E1 2E 07 00 05 02"}));
  EXPECT_FALSE(BodyGaurdHandle) << "the visit ended";
}

TEST_F(EscortPostTest, AnEmptyNameOrACancelEndsTheVisitWithoutARequest) {
  NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kConsign));
  // An entry is put in the list so that the missing request is due to the empty name and not to an
  // empty list.
  handle.ConsignList.push_back({kSilk, 7, 1});
  handle.SendConsignment("");
  EXPECT_EQ(Notices(), Strings{"姓名不可为空白"});
  EXPECT_FALSE(BodyGaurdHandle);
  // The false means the input was cancelled, and it outweighs the valid name passed with it.
  BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kConsign)).NameEntered(false, "Ann");
  EXPECT_FALSE(BodyGaurdHandle);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(EscortPostTest, JobLinesSpaceRewardsBelow1001AndAChosenRewardIsSent) {
  EXPECT_EQ(NQV_BodyGaurdHandle::JobLine(1000), "报酬 1000 元的工作");
  EXPECT_EQ(NQV_BodyGaurdHandle::JobLine(1001), "报酬1001 元的工作");
  NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kWork));
  handle.OfferJobs();
  EXPECT_EQ(TalkForm->Lines[0], "请问您要从事甚么类型的工作");
  EXPECT_EQ((Strings(TalkForm->Answers.begin(), TalkForm->Answers.begin() + 4)),
            (Strings{"镖局包裹", "镖局镖车", "镖局护卫", "取消"}));
  // Answer 3 is the cancel line, Answers[3], and sends nothing. The handler still takes answer 1
  // afterwards, so exactly one request is expected from the two.
  for (const int32_t answer : {3, 1}) handle.JobAnswer(answer);
  EXPECT_EQ(Requests(), Strings{"40 03"});
  handle.Rewards = {0, 500};
  handle.ShowJobs();
  ASSERT_TRUE(BodyGaurdListCanSendForm);
  EXPECT_EQ(Handler().Modal, BodyGaurdListCanSendForm.get());
  handle.JobChosen(0);
  handle.JobChosen(-1);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "a reward of 0 cannot be chosen";
  ASSERT_TRUE(BodyGaurdHandle);
  PressLine(*BodyGaurdListCanSendForm->List, 1, 0, false);
  // [67][kind][reward:4] then the sequence value and the check byte.
  EXPECT_EQ(Requests(15), Strings{"43 03 F4 01 00 00"});
  EXPECT_FALSE(BodyGaurdHandle);
  EXPECT_EQ(Handler().Modal, nullptr) << "the job list leaves modal at once";
}

TEST_F(EscortPostTest, ShiftSelectsARangeCtrlAddsAndARightPressRemoves) {
  NQV_BodyGaurdReciveObjForm& window = BodyGaurdReciveObjForm.Create();
  for (int i = 0; i < 28; ++i) window.List->AddLine("line" + std::to_string(i));
  NQV_BodyGaurdListBox& list = *window.List;
  struct Step {
    int32_t line;
    TShiftState shift;
    bool right;
    std::vector<int32_t> selected;
    int32_t anchor;
  };
  const Step steps[] = {{1, 0, false, {1}, 1},
                        {4, kShiftKey, false, {1, 2, 3, 4}, 4},
                        {7, kCtrlKey, false, {1, 2, 3, 4, 7}, 7},
                        {3, 0, true, {1, 2, 4, 7}, 7},
                        {7, 0, true, {1, 2, 4}, 4},
                        {0, 0, false, {0}, 0},
                        {2, kCtrlKey, false, {0, 2}, 2},
                        {2, 0, true, {0}, 0}};
  for (const Step& s : steps) {
    PressLine(list, s.line, s.shift, s.right);
    EXPECT_EQ(list.SelectedLines(), s.selected) << s.line;
    EXPECT_EQ(list.Anchor, s.anchor) << s.line;
  }
  window.PageDown();
  EXPECT_EQ(list.TopLine, 14);
  window.PageDown();
  EXPECT_EQ(list.TopLine, 14) << "no page past the last line";
  window.PageUp();
  EXPECT_EQ(list.TopLine, 0);
  list.Clear();
  list.AddLine("again");
  EXPECT_TRUE(list.SelectedLines().empty()) << "a cleared list keeps no selection";
  EXPECT_EQ(list.Anchor, -1);
  // Kind 3 has no font and comes right after kind 1, whose height of 19 it is expected to show.
  const std::pair<uint8_t, int32_t> fonts[] = {{1, 19}, {3, 19}, {2, 24}, {0, 15}};
  for (const auto& [kind, height] : fonts) {
    list.SetFontKind(kind);
    EXPECT_EQ(list.LineHeight(), height) << "kind " << int(kind) << " (3 is none)";
  }
}

TEST_F(EscortPostTest, CollectingSendsTheSelectedLineNumbersFromOne) {
  NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kCollect));
  handle.AskConsignedItems();
  EXPECT_EQ(Requests(), Strings{"3E"});
  handle.ShowConsignedItems({{"Ann", kSilk, 1, 0}, {"Bob", kSilk, 2, 0}, {"Cy", kSilk, 3, 0}});
  NQV_BodyGaurdReciveObjForm& window = *BodyGaurdReciveObjForm;
  EXPECT_TRUE(Handler().IsRegistered(&window));
  EXPECT_EQ(Handler().Modal, &window);
  // With nothing selected the click neither sends nor ends the visit, so the same window can be
  // used for the presses that follow.
  window.ReceiveClick();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "nothing selected";
  PressLine(*window.List, 0, 0, false);
  PressLine(*window.List, 2, kCtrlKey, false);
  window.ReceiveClick();
  const Strings sent = TakeQueuedRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "3F");
  EXPECT_EQ(sent[0].substr(sent[0].size() - 5), "01 03");
  EXPECT_FALSE(BodyGaurdHandle);
}

TEST_F(EscortPostTest, CollectionListsKeepAtMost240Lines) {
  NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kCollect));
  // The handler's entries and the window's lines must be cut at the same count, because a selected
  // line number is what identifies an entry in the request. Numbers up to 240 also fit the single
  // byte each takes there.
  handle.ShowConsignedItems(std::vector<NQV_BodyGaurdSelfBoj>(300, {"Ann", kSilk, 1, 0}));
  EXPECT_EQ(handle.Consigned.size(), 240u);
  EXPECT_EQ(BodyGaurdReciveObjForm->List->LineCount, 240);
}

TEST_F(EscortPostTest, ValuableWorkNeedsExperienceFameSeasoningAndNoValuableCargo) {
  struct Case {
    uint32_t combat, fame, seasoning;
    uint16_t carried;
    const char* notice;
  };
  // The first three rows each miss one limit by a single point while meeting the others, and the
  // later rows sit exactly on every limit, which is enough. Carrying 51321 blocks the work,
  // carrying 50522 does not.
  const Case cases[] = {
      {99999, 500, 500, 0, "实战经验不足100000,无法运送贵重镖"},
      {100000, 99, 500, 0, "名声不足100,无法运送贵重镖"},
      {100000, 100, 99, 0, "江湖历练不足100,无法运送贵重镖"},
      {100000, 100, 100, 51321, "目前没有贵重镖可供运送..."},
      {100000, 100, 100, 50522, nullptr},
      {100000, 100, 100, 0, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh role for each case keeps the cargo of one row out of the next, and role_ has to be
    // pointed at the new object.
    role_ = &wb_Role1.Create();
    role_->combatExp = c.combat;
    role_->fame = c.fame;
    role_->worldExp = c.seasoning;
    if (c.carried) role_->AddItem(c.carried, 0, 1, 0);
    const NQV_BodyGaurdHandle handle(NQV_BodyGaurdHandle::kWork);
    EXPECT_EQ(handle.CanCarryValuables(), c.notice == nullptr) << c.combat << " " << c.fame;
    EXPECT_EQ(Notices(), c.notice ? Strings{c.notice} : Strings{});
  }
  // The result has three values and must not be read as a yes or no: 1 is exactly at the limit, 2
  // is below it and 0 is above it.
  EXPECT_EQ(NQV_BodyGaurdHandle(1).HasCombatExperience(100000), 1);
  EXPECT_EQ(NQV_BodyGaurdHandle(1).HasCombatExperience(99999), 2);
  EXPECT_EQ(NQV_BodyGaurdHandle(1).HasCombatExperience(100001), 0);
  // 51321 gives 1 even when 50522, which alone gives 2, is carried as well. With an argument of 2
  // the result is 0 for each of these cargoes.
  const std::pair<std::vector<uint16_t>, uint8_t> cargo[] = {
      {{}, 0}, {{kSilk}, 0}, {{kSilk, 50522}, 2}, {{kSilk, 51321, 50522}, 1}};
  for (const auto& [carried, kind] : cargo) {
    role_ = &wb_Role1.Create();
    for (const uint16_t id : carried) role_->AddItem(id, 0, 1, 0);
    EXPECT_EQ(NQV_BodyGaurdHandle(3).EscortCargoKind(0), kind) << carried.size();
    EXPECT_EQ(NQV_BodyGaurdHandle(3).EscortCargoKind(2), 0);
  }
}

TEST_F(EscortPostTest, WorkItemsAreHandedInOrRefused) {
  const std::pair<uint16_t, bool> postItems[] = {{47162, true},  {47073, true},  {47146, true},
                                                 {47085, false}, {47138, false}, {47163, false}};
  for (const auto& [id, post] : postItems) {
    EXPECT_EQ(NQV_PostOfficeHandle::IsPostWorkItem(id), post) << id;
  }
  GetPostOfficeHandle().HandInWorkItem();
  EXPECT_EQ(Notices(), Strings{"您的身上没有打工物品"});
  EXPECT_FALSE(PostOfficeHandle);
  GetBodyGaurdHandle(NQV_BodyGaurdHandle::kHandIn).HandInWorkItem();
  EXPECT_EQ(Notices(), Strings{"您的身上没有打工物品"});
  EXPECT_FALSE(BodyGaurdHandle);
  role_->AddItem(kEscortGoods, 9, 2, 0);
  GetBodyGaurdHandle(NQV_BodyGaurdHandle::kHandIn).HandInWorkItem();
  // The item's id is followed by its 9 as 09 00 and its kind byte 02, the same order as in a
  // consignment request.
  EXPECT_EQ(Requests(5 * 3), Strings{"41 ED B7 09 00 02"});
  EXPECT_TRUE(BodyGaurdHandle) << "the handler waits for the payment";
  GetPostOfficeHandle().HandInWorkItem();
  EXPECT_EQ(Notices(), Strings{"您的身上没有打工物品"}) << "escort goods are no post work";
  role_->AddItem(kLetter, 4, 1, 0);
  GetPostOfficeHandle().HandInWorkItem();
  EXPECT_EQ(Requests(5 * 3), Strings{"3C 3A B8 04 00 01"});
}

TEST_F(EscortPostTest, ThePostOfficeListsItsJobsUnmodalAndAnyChoiceEndsTheVisit) {
  NQV_PostOfficeHandle& handle = GetPostOfficeHandle();
  handle.Rewards = {0, 700};
  handle.ShowJobs();
  ASSERT_TRUE(PostOfficeWorkForm);
  EXPECT_TRUE(Handler().IsRegistered(PostOfficeWorkForm.get()));
  EXPECT_NE(Handler().Modal, PostOfficeWorkForm.get());
  // Unlike the escort job list, which stays open on a reward of 0, this press ends the visit and
  // closes the window although nothing is sent.
  PressLine(*PostOfficeWorkForm->List, 0, 0, false);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "a reward of 0 cannot be chosen";
  EXPECT_FALSE(PostOfficeHandle);
  EXPECT_FALSE(PostOfficeWorkForm);
  // The earlier handler is gone, so the reference handle is no longer valid. The getter makes a
  // new one, and the test goes through the global from here on.
  GetPostOfficeHandle().Rewards = {0, 700};
  PostOfficeHandle->ShowJobs();
  EXPECT_TRUE(PostOfficeWorkForm->Visible);
  PressLine(*PostOfficeWorkForm->List, 1, 0, false);
  // 700 is 0x2BC, lowest byte first. The second byte is 01 for post work where the escort request
  // carries 03.
  EXPECT_EQ(Requests(15), Strings{"43 01 BC 02 00 00"});
  GetPostOfficeHandle().Rewards = {600};
  PostOfficeHandle->ShowJobs();
  PressLine(*PostOfficeWorkForm->List, 0, 0, false);
  EXPECT_EQ(Requests(15), Strings{"43 01 58 02 00 00"}) << "the first line can be chosen";
  GetPostOfficeHandle();
  PostOfficeWorkForm->CloseClick();
  EXPECT_FALSE(PostOfficeHandle);
  EXPECT_FALSE(PostOfficeWorkForm);
  GetPostOfficeHandle().Rewards.assign(20, 900);
  PostOfficeHandle->ShowJobs();
  NQV_PostOfficeListBox& list = *PostOfficeWorkForm->List;
  // The height repeats PressLine's sum: 10 to the text area, 2 into the line and 14 lines of 15
  // pixels, which lands on the fifteenth line. -1 means no line is there, although Rewards holds
  // 20.
  EXPECT_EQ(list.LineAt(list.ScreenPos().x + 22, list.ScreenPos().y + 12 + 14 * 15), -1)
      << "only the first 14 of 20 jobs show";
  PressLine(list, 14, 0, false);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(EscortPostTest, PortableMenuLinesActAndCloseTheMenu) {
  HighLevelSkillController.Create();
  OpenPortableServiceMenu(58519);
  ASSERT_TRUE(VIExpress);
  Tmev_VIExpress& menu = *VIExpress;
  EXPECT_EQ(Handler().Modal, &menu);
  const Rect line0 = menu.LineRect(0), line1 = menu.LineRect(1);
  menu.MouseDown(kLeftButton, menu.Left + 90, menu.Top + (line0.bottom + line1.top) / 2);
  EXPECT_TRUE(VIExpress) << "a press between lines does nothing";
  EXPECT_TRUE(TakeQueuedRequests().empty());
  struct LineCase {
    int32_t line;
    Strings sent;
    uint8_t permit;
  };
  const LineCase cases[] = {{0, {"9E 2A"}, 0}, {1, {"9E 2F"}, 1}, {2, {"9E 2F"}, 2},
                            {3, {"9E 2C"}, 0}, {4, {"9E 28"}, 0}, {5, {"9E 2F"}, 3},
                            {6, {}, 0}};
  for (const LineCase& c : cases) {
    HighLevelSkillController->permitMode = 0;
    OpenPortableServiceMenu(58519);
    Tmev_VIExpress* open = VIExpress.get();
    open->MouseDown(kLeftButton, open->Left + 90, open->Top + open->LineRect(c.line).top + 2);
    EXPECT_EQ(Requests(), c.sent) << c.line;
    EXPECT_EQ(HighLevelSkillController->permitMode, c.permit) << c.line;
    EXPECT_FALSE(VIExpress) << c.line;
    // The menu has been released by now, so open serves purely as an address to look up and must
    // not be dereferenced.
    EXPECT_FALSE(Handler().IsRegistered(open)) << c.line;
    EXPECT_EQ(Handler().Modal, nullptr);
  }
}

TEST_F(EscortPostTest, AnEscortLineRefusedByTheRateLimitLeavesTheMenuOpen) {
  OpenPortableServiceMenu(58518);
  ASSERT_TRUE(VIBodyGuard);
  Tmev_VIBodyGuard& menu = *VIBodyGuard;
  role_->requestWindowStart = wb_NowTime;
  role_->requestCount = 1000;
  const Rect line1 = menu.LineRect(1);
  for (const int32_t line : {0, 1}) {
    menu.MouseDown(kLeftButton, menu.Left + 90, menu.Top + menu.LineRect(line).top + 2);
    EXPECT_TRUE(VIBodyGuard) << line;
  }
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_FALSE(BodyGaurdItemForm) << "no consignment window under the limit";
  role_->requestCount = 0;
  role_->requestWindowStart = wb_NowTime - 100000;
  menu.MouseDown(kLeftButton, menu.Left + 90, menu.Top + line1.top + 2);
  EXPECT_EQ(Requests(), Strings{"3E"});
  EXPECT_FALSE(VIBodyGuard);
  ASSERT_TRUE(BodyGaurdHandle);
  EXPECT_EQ(BodyGaurdHandle->VisitMode, NQV_BodyGaurdHandle::kCollect);
}

}  // namespace
