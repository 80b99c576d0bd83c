// The famous-family battle's activity messages: the battle window opened by its opener or a
// joiner, the camps filled and emptied, the battlefield changed and the championship pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "battle/tournaments/championship_menu.h"
#include "battle/tournaments/famous_fight_chooser.h"
#include "battle/tournaments/famous_fight_form.h"
#include "handlers/families/activity_messages.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "world/men/men_answers.h"
#include "world/role/quick_slot.h"

namespace {

// The stored shortcut pages, with two items on them.
struct StoredPages : ShellPort {
  StoredPages() { Fill(); }
  ShortcutStore* Shortcuts() override { return &store; }
  // Row 0 holds page 1 and row 6 holds page 7: the page field is the row's index plus one. Tests
  // call this again to put the items back after a battle has emptied the pages.
  void Fill() {
    store.ExtendedRows[0][2] = {.id = 20001, .value = 3, .filled = 1, .page = 1};
    store.ExtendedRows[6][5] = {.id = 20002, .filled = 1, .page = 7};
  }
  // Counts the entries with a nonzero id over all pages: 2 after Fill, 0 once the pages are
  // emptied.
  int32_t Items() const {
    int32_t n = 0;
    for (const QuickSlotRow& page : store.ExtendedRows) {
      for (const QuickSlot& entry : page) n += entry.id != 0;
    }
    return n;
  }
  ShortcutStore store;
};

// Tests send payloads through HandleActivityMessage and then look at the notices, the FamousFight
// window and the shortcut pages. TakeNotices empties the list it returns, so a bare call discards
// notices that a later check must not see.
class FamousFamilyTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    InstallMenAnswers();  // the opener is the own man, as the men answer him
    pages = &LayerAnswer<ShellPort>(std::make_unique<StoredPages>());
  }
  // A joiner's window for battle 4 with 30 seconds.
  void OpenJoiner() { HandleActivityMessage(Bytes{33, 4}.U16(30).str()); }
  // The payload of sub-code 34 with result 1: a man has joined a camp.
  static std::string Joined(int32_t id, uint8_t camp) {
    return Bytes{34, 1}.I32(id).U8(camp).str();
  }

  // Not owned: the object was handed over as a unique_ptr in SetUp, so the fixture must not delete
  // it.
  StoredPages* pages = nullptr;
};

TEST_F(FamousFamilyTest, AnOpenedBattleShowsItsWindowModalForTheOpener) {
  // A set clock gives the countdown's start a value that can be checked.
  wb_NowTime = 7000;
  HandleActivityMessage(Bytes{32, 1, 3}.U16(60).str());
  EXPECT_EQ(TakeNotices(), Strings{"名门之战成功开启"});
  ASSERT_TRUE(FamousFight);
  EXPECT_EQ(FamousFight->Battlefield, 3);
  EXPECT_EQ(FamousFight->SecondsLeft, 60);
  EXPECT_EQ(FamousFight->DecrementTick, 7000u) << "the countdown counts from now";
  EXPECT_EQ(FamousFight->LeaderId, kOwnId);
  EXPECT_EQ(MenuHandler->Modal, FamousFight.get());
  EXPECT_EQ(pages->Items(), 0) << "the battle takes no items from the shortcut pages";

  // The first opening emptied the pages. Filling them again shows that the second message, ignored
  // because the window is open, leaves the items alone too.
  pages->Fill();
  // Kept to show that the same window object survives, not merely one with the same values.
  Ttal_FamousFight* window = FamousFight.get();
  HandleActivityMessage(Bytes{32, 1, 5}.U16(90).str());
  EXPECT_TRUE(TakeNotices().empty()) << "an open window changes nothing";
  EXPECT_EQ(FamousFight.get(), window);
  EXPECT_EQ(FamousFight->Battlefield, 3);
  EXPECT_EQ(pages->Items(), 2);
}

TEST_F(FamousFamilyTest, RefusalsAndResultsNoticeTheirText) {
  struct Case {
    std::string payload;
    Strings notices;
  };
  // Results 32/9 and 46/3 have no text and must stay silent. Sub-code 37 gives its notice even
  // though no window is open here.
  const Case cases[] = {
      {Bytes{32, 2}.str(), {"名门之战场次已满"}},
      {Bytes{32, 3}.str(), {"不合法"}},
      {Bytes{32, 9}.str(), {}},
      {Bytes{41}.str(), {"人数不足，或不合理"}},
      {Bytes{46, 1}.str(), {"此战役上限人数已满"}},
      {Bytes{46, 2}.str(), {"此场次已开战"}},
      {Bytes{46, 3}.str(), {}},
      {Bytes{37}.str(), {"场次关闭"}},
  };
  for (const Case& c : cases) {
    HandleActivityMessage(c.payload);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.payload[0]);
  }
  // None of these messages may open the window as a side effect.
  EXPECT_FALSE(FamousFight);
}

TEST_F(FamousFamilyTest, AJoinerSeesTheCampsAlreadyFilled) {
  AddMan(601, "Ann");
  // Each member is an id and a camp. 601 and 602 take places 1 and 2 of camp 2 in the order sent.
  // The last record names camp 7, which does not exist, and must not disturb the others.
  HandleActivityMessage(Bytes{33, 4}.U16(30).I32(601).U8(2).I32(602).U8(2).I32(603).U8(7).str());
  EXPECT_EQ(TakeNotices(), Strings{"请选择欲加入的阵营"});
  ASSERT_TRUE(FamousFight);
  EXPECT_EQ(FamousFight->LeaderId, 0);
  EXPECT_EQ(FamousFight->Battlefield, 4);
  EXPECT_EQ(FamousFight->Place(2, 1).id, 601);
  EXPECT_EQ(FamousFight->Place(2, 1).name.Text(), "Ann");
  EXPECT_EQ(FamousFight->Place(2, 2).id, 602);
  EXPECT_TRUE(FamousFight->Place(2, 2).name.Empty()) << "not in the scene";
  EXPECT_EQ(MenuHandler->Modal, FamousFight.get());

  // Battle 8 and its member in camp 1 must both be ignored, so the battlefield and that camp are
  // checked below.
  HandleActivityMessage(Bytes{33, 8}.U16(30).I32(604).U8(1).str());
  EXPECT_TRUE(TakeNotices().empty()) << "ignored while the window is open";
  EXPECT_EQ(FamousFight->Battlefield, 4);
  EXPECT_EQ(FamousFight->Place(1, 1).id, 0);
  EXPECT_EQ(pages->Items(), 2) << "a joiner keeps his items until he takes a camp";
}

TEST_F(FamousFamilyTest, AJoinerTakesTheFirstFreePlaceUntilTheCampIsFull) {
  // Sent before any window exists, so there is no camp to enter and no notice.
  HandleActivityMessage(Joined(601, 1));
  EXPECT_TRUE(TakeNotices().empty()) << "no window: nothing";
  OpenJoiner();
  TakeNotices();
  AddMan(601, "Ann");
  HandleActivityMessage(Joined(601, 1));
  EXPECT_EQ(TakeNotices(), Strings{"Ann已加入"});
  HandleActivityMessage(Joined(777, 1));
  EXPECT_EQ(TakeNotices(), Strings{"已加入"}) << "a man out of the scene has no name";
  EXPECT_EQ(FamousFight->Place(1, 2).id, 777);
  // Ids 902 to 907 join 601 and 777, which makes eight men; 999 then finds the camp full.
  for (int32_t id = 2; id <= 7; ++id) HandleActivityMessage(Joined(900 + id, 1));
  TakeNotices();
  HandleActivityMessage(Joined(999, 1));
  EXPECT_TRUE(TakeNotices().empty()) << "a full camp shows nothing";
  HandleActivityMessage(Joined(999, 4));
  EXPECT_TRUE(TakeNotices().empty()) << "no camp 4";
  // Results 2 and 3 carry no man, only a refusal each.
  HandleActivityMessage(Bytes{34, 2}.str());
  HandleActivityMessage(Bytes{34, 3}.str());
  EXPECT_EQ(TakeNotices(), (Strings{"此阵营人数已满", "此场次已开战"}));
  EXPECT_EQ(pages->Items(), 2) << "others joining leave the own items";
}

TEST_F(FamousFamilyTest, TheOwnManJoiningKeepsOnlyHisCampButton) {
  OpenJoiner();
  // Camp 3 is chosen so that the button to be kept is neither the first nor the default one.
  HandleActivityMessage(Joined(kOwnId, 3));
  EXPECT_EQ(FamousFight->Place(3, 1).id, kOwnId);
  EXPECT_EQ(FamousFight->CampButtons[0]->Width, 0);
  EXPECT_FALSE(FamousFight->CampButtons[1]->Visible);
  EXPECT_TRUE(FamousFight->CampButtons[2]->Visible);
  EXPECT_FALSE(FamousFight->JoinButton->Visible);
  // Taking a camp empties the own shortcut pages, as opening a battle does for the opener.
  EXPECT_EQ(pages->Items(), 0);
}

TEST_F(FamousFamilyTest, AManLeavingEveryCampFreesEachPlace) {
  AddMan(601, "Ann");
  // 601 is put in camps 1 and 3 at once, so that one leaving message has two places to free and
  // two notices to give.
  HandleActivityMessage(Bytes{33, 4}.U16(30).I32(601).U8(1).I32(601).U8(3).I32(602).U8(3).str());
  TakeNotices();
  HandleActivityMessage(Bytes{35}.I32(601).str());
  EXPECT_EQ(TakeNotices(), (Strings{"Ann已离开", "Ann已离开"}));
  EXPECT_EQ(FamousFight->Place(1, 1).id, 0);
  EXPECT_EQ(FamousFight->Place(3, 1).id, 0);
  // 602 stays in place 2: the places behind a freed one do not move up.
  EXPECT_EQ(FamousFight->Place(3, 2).id, 602);
  // With no place left to free, the same message again gives no notice.
  HandleActivityMessage(Bytes{35}.I32(601).str());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FamousFamilyTest, TheOpenerChangesTheBattlefield) {
  HandleActivityMessage(Bytes{36}.U16(1751).str());
  EXPECT_TRUE(TakeNotices().empty()) << "no window";
  OpenJoiner();
  TakeNotices();
  // Map 1751 selects scene 2 and map 1750 selects scene 1.
  HandleActivityMessage(Bytes{36}.U16(1751).str());
  EXPECT_EQ(TakeNotices(), Strings{"开启人将战场变更为冰 原"});
  EXPECT_EQ(FamousFight->Scene, 2);
  HandleActivityMessage(Bytes{36}.U16(1750).str());
  EXPECT_EQ(TakeNotices(), Strings{"开启人将战场变更为三叉林"});
  EXPECT_EQ(FamousFight->Scene, 1);
  // A map that is neither of the two gives no notice and keeps the scene chosen before.
  HandleActivityMessage(Bytes{36}.U16(1752).str());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(FamousFight->Scene, 1);
}

TEST_F(FamousFamilyTest, AClosedBattleClosesTheWindow) {
  OpenJoiner();
  TakeNotices();
  HandleActivityMessage(Bytes{37}.str());
  EXPECT_EQ(TakeNotices(), Strings{"场次关闭"});
  EXPECT_FALSE(FamousFight);
  // The menu handler must let go of the window as well, or it would still point at a freed object.
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

TEST_F(FamousFamilyTest, AFighterLeavingTheBattleIsNamedWhenInTheScene) {
  AddMan(601, "Ann");
  HandleActivityMessage(Bytes{40}.I32(601).str());
  // 602 is not in the scene, so only the first of the two messages gives a notice.
  HandleActivityMessage(Bytes{40}.I32(602).str());
  EXPECT_EQ(TakeNotices(), Strings{"Ann离开战斗"});
}

TEST_F(FamousFamilyTest, TheChooserOpensOnceWithTheBattlefields) {
  // Battlefield 2 with opener 601; the four bytes 1, 2, 3 and 0 add up to the 6 members checked
  // below.
  HandleActivityMessage(Bytes{31, 2}.I32(601).U8(1).U8(2).U8(3).U8(0).str());
  ASSERT_TRUE(FamousFightChooser);
  EXPECT_EQ(FamousFightChooser->Entry(2).openerId, 601);
  EXPECT_EQ(FamousFightChooser->Entry(2).members, 6);
  HandleActivityMessage(Bytes{31, 3}.I32(602).U8(1).U8(0).U8(0).U8(0).str());
  EXPECT_EQ(FamousFightChooser->Entry(3).openerId, 0) << "an open chooser is left alone";
}

TEST_F(FamousFamilyTest, TheChampionshipResultsPageNumbersItsRecords) {
  // Editions held, then the edition shown, then names that each have a length byte.
  HandleActivityMessage(Bytes{86, 3}.U16(12).U16(11).U8(3).Raw("Ann").U8(3).Raw("Bob").str());
  ASSERT_TRUE(ChampionshipMenu);
  // The page's kind is 251 plus the byte after the sub-code: 3 gives 254 here, and 0 gives 251 in
  // the next test.
  EXPECT_EQ(ChampionshipMenu->Kind, 254);
  EXPECT_EQ(ChampionshipMenu->EditionsHeld, 12);
  EXPECT_EQ(ChampionshipMenu->EditionShown, 11);
  // Two heading lines come before the names. The numbering starts at 1 and is padded to four
  // characters.
  EXPECT_EQ(ChampionshipMenu->TextList,
            (Strings{"比赛已举办 12 届", " 第 11 届 比赛成绩", "   1 Ann", "   2 Bob"}));
}

TEST_F(FamousFamilyTest, TheChampionshipPagesByKind) {
  double day = 46082.5;  // 2026-03-01 12:00
  uint64_t bits = 0;
  // The date travels as the raw bits of a double, whole days plus a fraction of a day; .5 is noon.
  // Copying the bits lets U64 write them unchanged.
  std::memcpy(&bits, &day, sizeof bits);
  HandleActivityMessage(Bytes{86, 1}.U64(bits).Raw("next: Ann").str());
  EXPECT_EQ(ChampionshipMenu->Kind, 252);
  EXPECT_EQ(ChampionshipMenu->DateText, "2026/3/1 , 12:00:00");
  EXPECT_EQ(ChampionshipMenu->TextList, Strings{"next: Ann"});
  day = -693593;  // the first day of year 1
  std::memcpy(&bits, &day, sizeof bits);
  // No text follows the date, which still makes one empty line and not an empty list.
  HandleActivityMessage(Bytes{86, 1}.U64(bits).str());
  EXPECT_EQ(ChampionshipMenu->DateText, "0001/1/1 , 00:00:00");
  EXPECT_EQ(ChampionshipMenu->TextList, Strings{""});
  // Kind 2 is a list of texts with length bytes; a length of 0 makes an empty line of its own.
  HandleActivityMessage(Bytes{86, 2}.U8(1).Raw("A").U8(0).str());
  EXPECT_EQ(ChampionshipMenu->Kind, 253);
  EXPECT_EQ(ChampionshipMenu->TextList, (Strings{"A", ""}));
  HandleActivityMessage(Bytes{86, 4}.str());
  EXPECT_EQ(ChampionshipMenu->Kind, 255);
  EXPECT_EQ(ChampionshipMenu->TextList, (Strings{"A", ""})) << "kind 4 only shows its page";
  HandleActivityMessage(Bytes{86, 0}.str());
  EXPECT_EQ(ChampionshipMenu->Kind, 251);
  // An unknown kind leaves the page shown before, so Kind keeps its 251.
  HandleActivityMessage(Bytes{86, 5}.str());
  EXPECT_EQ(ChampionshipMenu->Kind, 251) << "no kind 5";
}

TEST_F(FamousFamilyTest, NegativeIdsDropTheMessage) {
  // The first 4 bytes are the sub-code, the battlefield and the seconds: a header alone, which
  // opens a window with empty camps for the messages below.
  HandleActivityMessage(Bytes{33, 4}.U16(30).I32(601).U8(1).I32(-2).U8(1).str().substr(0, 4));
  TakeNotices();
  for (const std::string& payload : {Bytes{34, 1}.I32(-2).U8(1).str(), Bytes{35}.I32(-2).str(),
                                     Bytes{40}.I32(-2).str()}) {
    EXPECT_THROW(HandleActivityMessage(payload), RangeError) << int(payload[0]);
  }
  EXPECT_TRUE(TakeNotices().empty());
  // An open window would make the next message be ignored before its members are read, so it has
  // to go first.
  CloseFamousFight();
  EXPECT_THROW(HandleActivityMessage(Bytes{33, 4}.U16(30).I32(601).U8(1).I32(-2).U8(1).str()),
               RangeError);
  // Members are entered as they are read. The throw comes at the second one, so the window stays
  // open with the first man in it.
  EXPECT_EQ(FamousFight->Place(1, 1).id, 601) << "the member before stays";
  EXPECT_EQ(FamousFight->Place(1, 2).id, 0);
}

// Every case cut short before its last field drops the message; a list read until the body ends
// is whole at a record boundary, and a joiner's header alone opens his window.
TEST_F(FamousFamilyTest, CutMessagesAreDropped) {
  struct Case {
    std::string payload;
    // For 33 this is 4, the header without members. For 86 with kind 3 it is 6: sub-code, kind and
    // two words, before the first name.
    size_t wholeAt = 0;  // a shorter length that is a whole message too, 0 none
  };
  const Case cases[] = {
      {Bytes{32, 1, 3}.U16(60).str()}, {Bytes{33, 4}.U16(30).I32(601).U8(2).str(), 4},
      {Bytes{35}.I32(601).str()},      {Bytes{36}.U16(1750).str()},
      {Bytes{40}.I32(601).str()},      {Bytes{46, 1}.str()},
      {Bytes{86, 1}.U64(0).str()},     {Bytes{86, 3}.U16(1).U16(1).U8(2).Raw("AB").str(), 6},
  };
  for (const Case& c : cases) {
    // Starts at 1, so the sub-code is always there and the cut falls within its fields.
    for (size_t cut = 1; cut <= c.payload.size(); ++cut) {
      // A window left by the round before would make 32 and 33 return early instead of throwing.
      // 35 and 36 must throw even without a window, so their fields have to be read before the
      // window is tested.
      CloseFamousFight();
      if (cut == c.wholeAt || cut == c.payload.size()) {
        EXPECT_NO_THROW(HandleActivityMessage(c.payload.substr(0, cut))) << int(c.payload[0]);
        continue;
      }
      // For the joiner's 9 bytes, cuts 1 to 3 break the header and 5 to 8 break the member record;
      // 4 and 9 are whole.
      EXPECT_THROW(HandleActivityMessage(c.payload.substr(0, cut)), RangeError)
          << int(c.payload[0]) << " cut at " << cut;
    }
  }
}

}  // namespace
