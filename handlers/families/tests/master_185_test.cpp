// Message 185 from sub-code 12 on: teaching, masters and apprentices, the strong box, remembered
// places and the men's states.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/master_state.h"
#include "handlers/tests/social_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/skills/high_level_skill_state.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man.h"
#include "world/men/managers/faction_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_fighters.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/map/map_rules.h"
#include "world/scene/store_states.h"
#include "world/skills/kf_manager.h"

namespace {

// A running battle with the own fighter in the first record and man 600 in the second.
class TwoFighterBattle final : public BattlePort {
 public:
  bool BattleRunning() const { return true; }
  // The records are handed out by address, so what a test writes into them is what the handlers
  // read and change.
  BattleFighters* Fighters() override { return &fighters; }
  BattleFighters fighters;
};

// The man's flag that a state record of the kind sets, -1 for a kind that sets none.
int ManStateFlag(const Twb_Man& man, uint8_t kind) {
  // Kinds 1 and 2 map to stateFlags 0 and 1, and kinds 4 to 10 to numberedFlags 0 to 6; kind 6,
  // for example, is numberedFlags[2].
  if (kind == 1 || kind == 2) return man.stateFlags[kind - 1];
  if (kind == 3) return man.battleStateFlag;
  if (kind >= 4 && kind <= 10) return man.numberedFlags[kind - 4];
  return -1;
}

// The storage window: the fees the handler hands it.
class FeeRecorder final : public ItemsPort {
 public:
  // The list is borrowed from the test, so the recorder may be called only while that list is
  // alive.
  explicit FeeRecorder(Strings& calls) : calls_(calls) {}
  void StorageFeeAnswered(uint16_t item, int32_t fee) override {
    calls_.push_back("Fee " + std::to_string(item) + " " + std::to_string(fee));
  }

 private:
  Strings& calls_;
};

// The teaching windows: the counts and the offer's text the handlers hand them.
class OfferRecorder final : public SkillsPort {
 public:
  // The list is borrowed here too. Each method writes its own first word, so one list shows which
  // window was told what and in which order.
  explicit OfferRecorder(Strings& calls) : calls_(calls) {}
  void SetTeachingCount(int32_t count) override {
    calls_.push_back("Teaching " + std::to_string(count));
  }
  void SetOfferCount(int32_t count) override { calls_.push_back("Offer " + std::to_string(count)); }
  void ShowOfferText(const std::string& text) override { calls_.push_back("Text " + text); }

 private:
  Strings& calls_;
};

class Master185Test : public SocialTest {
 protected:
  // The sub-code goes in front of the body as a single byte. Without a body the message is that
  // byte alone.
  void Send(uint8_t sub, const std::string& body = {}) {
    Dispatch(185, std::string(1, char(sub)) + body);
  }
};

// Four fifths are taken in whole numbers and rounded down: 5 becomes 4, 25 becomes 20, and 3
// becomes 2 because 2.4 loses its fraction. The basic skills and the learned skill are scaled
// alike, and the master's id and name are cleared.
TEST_F(Master185Test, ExpulsionFromTheMasterScalesTheLevelsByFourFifths) {
  wb_Role1->masterId = 9;
  wb_Role1->masterName = "Old";
  wb_Role1->SetSchool(12);
  wb_Role1->basicSkills[0].level = 5;
  wb_Role1->basicSkills[1].level = 25;
  wb_Role1->skills[0] = {0, 3, 0, 77};
  Send(19);
  EXPECT_EQ(TakeNotices(), Strings{"你的师父已经把你开除了"});
  EXPECT_EQ(wb_Role1->masterId, 0);
  EXPECT_TRUE(wb_Role1->masterName.empty());
  EXPECT_EQ(wb_Role1->basicSkills[0].level, 4);
  EXPECT_EQ(wb_Role1->basicSkills[1].level, 20);
  EXPECT_EQ(wb_Role1->skills[0].level, 2);
}

TEST_F(Master185Test, SchoolFeaturesAreOffsetByOneHundred) {
  // A feature is sent as a byte with 100 added so that it can go below zero: 100 arrives as 0 and
  // 90 as -10.
  Send(28, std::string{char(100), char(90)});
  EXPECT_EQ(MasterStates().schoolFeatures[0], 0);
  EXPECT_EQ(MasterStates().schoolFeatures[1], -10);
  EXPECT_TRUE(MasterStates().featuresReceived);
}

TEST_F(Master185Test, ConditionRecordsFillTheFirstFreeOneOrRecordZero) {
  auto& records = SkillData().Teaching.conditions;
  // An art of 0 marks a free record, so every record gets an art here to leave none free.
  for (size_t k = 0; k < records.size(); ++k) records[k].art = uint16_t(100 + k);
  // The body is the art, the number of the condition and its value. With no free record the value
  // still lands in record 0, but the art 555 is not stored.
  Send(24, Bytes().U16(555).U8(3).I32(42).str());
  EXPECT_EQ(records[0].art, 100) << "record 0 keeps its art";
  EXPECT_EQ(records[0].values[3], 42);
  // Once record 5 is free it takes both the art and the value. Condition 25 is the last that fits.
  records[5].art = 0;
  Send(24, Bytes().U16(555).U8(25).I32(7).str());
  EXPECT_EQ(records[5].art, 555);
  EXPECT_EQ(records[5].values[25], 7);
  EXPECT_THROW(Send(24, Bytes().U16(556).U8(26).I32(7).str()), std::exception)
      << "condition 26 is beyond the record";
}

TEST_F(Master185Test, OwnArtStrengthsStopAtTheSeventeenthRecord) {
  Bytes body;
  // Seventeen records of three bytes are sent where sixteen fit. The arts count from 1, so the
  // last one stored, at index 15, is art 16.
  for (uint16_t k = 1; k <= 17; ++k) body.U16(k).U8(uint8_t(k));
  EXPECT_THROW(Send(27, body.str()), std::exception);
  EXPECT_EQ(SkillData().Teaching.ownArtStrengths[15].art, 16) << "the sixteen before it stay";
}

TEST_F(Master185Test, AnswersNoticeOnlyKnownValues) {
  // Value 6 has no text and stays silent. That leaves two notices for three messages: the refusal
  // for value 2, and the warning letter, whose number 2 comes from the body of sub-code 21.
  Send(13, "\x06");
  Send(13, "\x02");
  Send(21, "\x02");
  EXPECT_EQ(TakeNotices(),
            (Strings{"对方不愿意收你为徒", "你的师父寄警告函给你  目前你已经收到2封警告函了"}));
}

TEST_F(Master185Test, AStrongBoxNeedsThreeMillion) {
  wb_Role1->money = 2999999;
  Send(34);
  EXPECT_EQ(TakeNotices(), Strings{"你的金钱不足 申请保险箱需要300万"});
  // Exactly the price is enough; one less, as above, brings the notice.
  wb_Role1->money = 3000000;
  Send(34);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(Master185Test, TheWithdrawalListKeepsEmptyEntriesWithoutALine) {
  // The withdrawal list is shown in this form, so the form must exist before the message arrives.
  SelectionList.Create();
  MenuHandler->AddForm(SelectionList.get());
  // Two records of seven bytes, item, value, kind and count. The first has count 0: it stays in
  // the entries so that their positions hold, but gets no line in the form.
  Send(36, Bytes().U16(40001).U16(0).U8(1).U16(0).U16(40002).U16(0).U8(1).U16(3).str());
  ASSERT_EQ(StrongBoxValues().entries.size(), 2u);
  EXPECT_EQ(StrongBoxValues().entries[0].count, 0);
  ASSERT_EQ(SelectionList->Lines.size(), 1u);
  EXPECT_NE(SelectionList->Lines[0].find("x 3"), std::string::npos);
  EXPECT_EQ(SelectionList->Title, "请选择欲提领物品");
  EXPECT_EQ(SelectionList->BackPictureName, "get003");
  EXPECT_EQ((std::array<int32_t, 4>{SelectionList->Left, SelectionList->Top, SelectionList->Width,
                                    SelectionList->Height}),
            (std::array<int32_t, 4>{280, 85, 382, 324}));
  // Lines count from 1 and only one is shown, so 2 lies past the end and 0 and -1 are no lines.
  // None of them may choose an entry.
  for (const int32_t line : {2, 0, -1}) {
    SelectionList->OnChoose(line);
    EXPECT_EQ(StrongBoxValues().chosenEntry, -1) << "no line " << line;
  }
  SelectionList->OnChoose(1);
  EXPECT_EQ(StrongBoxValues().chosenEntry, 1) << "the only line shows the second entry";
  Send(36, Bytes().U16(40003).U16(0).U8(1).U16(5).str());
  ASSERT_EQ(StrongBoxValues().entries.size(), 1u) << "a new list replaces the old";
  EXPECT_EQ(StrongBoxValues().entries[0].id, 40003);
  EXPECT_EQ(StrongBoxValues().chosenEntry, -1) << "a new list chooses nothing";
}

// A list that is not whole 7-byte records changes nothing; records past the 5000th are ignored.
TEST_F(Master185Test, TheWithdrawalListTakesWholeRecordsUpToItsRoom) {
  SelectionList.Create();
  MenuHandler->AddForm(SelectionList.get());
  const std::string record = Bytes().U16(40002).U16(0).U8(1).U16(3).str();
  // Eight bytes are one record and one byte too many, so nothing is stored and the form stays
  // hidden.
  Send(36, record + "x");
  EXPECT_TRUE(StrongBoxValues().entries.empty());
  EXPECT_FALSE(SelectionList->Shown);
  std::string records;
  // 5001 equal records are sent, one more than the entries hold. The extra one is ignored without
  // an error, and the form is shown.
  for (int k = 0; k < 5001; ++k) records += record;
  Send(36, records);
  EXPECT_EQ(StrongBoxValues().entries.size(), 5000u);
  EXPECT_TRUE(SelectionList->Shown);
  DefineTestItem({.id = 40002, .kind = 20});
  // One piece lies in the bag so that the cut deposit would have something to take.
  wb_Role1->AddItem(40002, 0, 1, 0);
  // The money is complete in this body, but only five of the record's seven bytes follow. Neither
  // part may be applied, so the money stays 0 and the piece stays in the bag.
  Send(35, Bytes().I32(77).str() + record.substr(0, 5));
  EXPECT_EQ(wb_Role1->money, 0u) << "a deposit that is not whole records changes nothing";
  EXPECT_EQ(wb_Role1->CountItemById(40002), 1);
}

TEST_F(Master185Test, NoRememberedPlaceAsksNothing) {
  // The body is three 16-bit numbers. A first number of 0 means that no place is remembered, which
  // is told by a notice and not asked about.
  Send(32, Bytes().U16(0).U16(0).U16(0).str());
  EXPECT_EQ(TakeNotices(), Strings{"无记忆任何点"});
  EXPECT_FALSE(BoxAsks("确定要传送到上一个记忆点吗？"));
  Send(32, Bytes().U16(0).U16(0).str());
  EXPECT_TRUE(TakeNotices().empty()) << "a body under six bytes does nothing";
}

TEST_F(Master185Test, ARememberedPlaceAsksForItsNameOrForTheLastPlace) {
  // The test needs one number with a name and one without, and checks both, 7 here and 30000
  // below, before it relies on them.
  const std::string place = GetObjectName(7);
  ASSERT_FALSE(place.empty());
  Send(32, Bytes().U16(7).U16(0).U16(0).str());
  EXPECT_TRUE(BoxAsks("确定要传送到〈" + place + "〉"));
  EXPECT_EQ(OKCancelForm->NumberValue, 2);
  // The first question is answered before the next message, so that the second check reads a new
  // box.
  AnswerBox(false);
  ASSERT_TRUE(GetObjectName(30000).empty());
  // A number without a name still leads to a question, now in general words about the last place.
  Send(32, Bytes().U16(30000).U16(0).U16(0).str());
  EXPECT_TRUE(BoxAsks("确定要传送到上一个记忆点吗？"));
}

TEST_F(Master185Test, RememberingAnswersAndTheRentIsPaidOnlyWithTheMoney) {
  // Results 1 and 2 have a text; 0 and 3 on either side of them stay silent. The first element
  // names its type, std::pair, so that the others can be written as plain braces.
  for (const auto& [result, notices] : {std::pair{1, Strings{"已成功记忆这个地点"}},
                                        {2, Strings{"无法记忆这个地点"}},
                                        {0, Strings{}},
                                        {3, Strings{}}}) {
    Send(31, std::string(1, char(result)));
    EXPECT_EQ(TakeNotices(), notices) << result;
  }
  wb_Role1->money = 100;
  // The rent equals the money, which is enough: answering yes sends one request.
  Send(39, Bytes().I32(100).str());
  EXPECT_TRUE(BoxAsks("保险箱的月租费将到期 你是否要续缴月租费100元"));
  AnswerBox(true);
  EXPECT_EQ(TakeRequests().size(), 1u);
  // With a rent of 101 against 100 in hand, the same yes sends nothing and ends in the notice.
  Send(39, Bytes().I32(101).str());
  AnswerBox(true);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), Strings{"你的金钱不足 缴月租费失败"});
}

TEST_F(Master185Test, ManStatesReachTheMenOnTheMap) {
  Twb_Man& man = AddMan(600, "Other");
  // A body may hold several records of six bytes, id, kind and value. Kind 1 sets stateFlags[0]
  // and kind 6 numberedFlags[2]. Man 601 is not on the map, and his record must do no harm.
  Send(29, Bytes().I32(600).U8(1).U8(1).I32(600).U8(6).U8(1).I32(601).U8(2).U8(1).str());
  EXPECT_EQ(man.stateFlags[0], 1);
  EXPECT_EQ(man.numberedFlags[2], 1);
}

// Every man takes the flag; only another man's battle record takes the mark (kind 3) or the
// condition word (kinds 4 to 10), the own fighter never.
TEST_F(Master185Test, ManStatesSetTheFlagsAndOnlyTheOtherMansFighter) {
  // The layer owns the battle, and the reference gives the test access to its fighters.
  TwoFighterBattle& battle = LayerAnswer<BattlePort>(std::make_unique<TwoFighterBattle>());
  RelayBattle(battle);
  Human& ownFighter = battle.fighters.Players[0];
  Human& otherFighter = battle.fighters.Players[1];
  Twb_Man& other = AddMan(600, "Other");
  Twb_Man& own = *ManOnMap(kOwnId);
  // The handler is expected to write only 0 or 1, so a 7 that is still there proves that a field
  // was left alone.
  constexpr uint8_t kUntouched = 7;
  std::array<int16_t, Human::kStatuses> untouchedStatuses;
  untouchedStatuses.fill(kUntouched);
  // Kinds 0 and 11 lie just outside the known 1 to 10 and must change nothing.
  for (uint8_t kind = 0; kind <= 11; ++kind) {
    for (uint8_t value : {0, 1, 2}) {
      // Flags, marks and statuses are all set back for each pair of kind and value, since
      // otherwise a write from the round before could pass for one of this round.
      for (Twb_Man* man : {&own, &other}) {
        man->stateFlags.fill(kUntouched);
        man->battleStateFlag = kUntouched;
        man->numberedFlags.fill(kUntouched);
      }
      for (Human* fighter : {&ownFighter, &otherFighter}) {
        *fighter = Human{};
        fighter->InUse = 1;
        fighter->FighterMark = kUntouched;
        fighter->Statuses.fill(kUntouched);
      }
      ownFighter.ManId = kOwnId;
      otherFighter.ManId = 600;
      // One body carries the same kind and value for both men, so any difference between them
      // comes from who they are.
      Send(29, Bytes().I32(600).U8(kind).U8(value).I32(kOwnId).U8(kind).U8(value).str());

      // Only value 1 sets a flag; 0 and 2 both clear it.
      const int set = value == 1 ? 1 : 0;
      const bool flagged = ManStateFlag(other, kind) >= 0;
      SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " value " << int(value));
      if (flagged) {
        EXPECT_EQ(ManStateFlag(other, kind), set);
        // The own man takes every flag but that of kind 3, which must stay untouched on him.
        EXPECT_EQ(ManStateFlag(own, kind), kind == 3 ? kUntouched : set);
      }
      // A record may touch only the flag of its own kind, so the other nine are checked on both
      // men.
      for (uint8_t k = 1; k <= 10; ++k) {
        if (k == kind) continue;
        EXPECT_EQ(ManStateFlag(other, k), kUntouched) << "flag of kind " << int(k);
        EXPECT_EQ(ManStateFlag(own, k), kUntouched) << "own flag of kind " << int(k);
      }
      // The mark changes for kind 3 alone: value 1 gives 1, and values 0 and 2 give 0.
      EXPECT_EQ(otherFighter.FighterMark, kind == 3 ? (value == 2 ? 0 : value) : kUntouched);
      for (size_t index = 0; index < Human::kStatuses; ++index) {
        // The status index is the kind plus 17, so kind 4 writes status 21 and kind 10 status 27.
        // Every other status must keep its 7.
        const bool conditioned = kind >= 4 && kind <= 10 && index == size_t(kind) + 17;
        EXPECT_EQ(otherFighter.Statuses[index], conditioned ? set : kUntouched)
            << "status " << index;
      }
      EXPECT_EQ(ownFighter.FighterMark, kUntouched);
      EXPECT_EQ(ownFighter.Statuses, untouchedStatuses);
    }
  }
}

// [man id:4][effect:1]: effects 0 to 3 play pictures 3, 0, 1 and 2 on a man not already moving.
TEST_F(Master185Test, AKongFuEffectPlaysOnlyForAnExactBodyAndAKnownEffect) {
  // A small picture is enough here. An effect without its pictures does not start, as the next
  // test shows, so the archives must be written before the messages are sent.
  const std::string strip = EightBitEntry(2, 4, {0, 0x001F}, std::vector<uint8_t>(8, 1));
  data.Write("pic/KongFu3.mrg", MrgWriter().Add("179", strip).Build());
  data.Write("pic/KongFu4.mrg", MrgWriter().Add("242", strip).Build());
  data.Write("pic/KongFu.mrg", MrgWriter().Add("002", strip).Build());
  Twb_Man& man = AddMan(600, "Other");
  // alreadyActive is the state before the message; active and kind are what must be found after
  // it.
  struct Case {
    std::string body;
    uint8_t alreadyActive;
    uint8_t active, kind;
  };
  // The first four cases start effects. The others must leave the man as he was: an unknown effect
  // 4, a man already moving, a man not on the map, one byte too many and one byte too few.
  const Case cases[] = {
      {Bytes().I32(600).U8(0).str(), 0, 1, 3}, {Bytes().I32(600).U8(1).str(), 0, 1, 0},
      {Bytes().I32(600).U8(2).str(), 0, 1, 1}, {Bytes().I32(600).U8(3).str(), 0, 1, 2},
      {Bytes().I32(600).U8(4).str(), 0, 0, 9}, {Bytes().I32(600).U8(1).str(), 2, 2, 9},
      {Bytes().I32(601).U8(1).str(), 0, 0, 9}, {Bytes().I32(600).U8(1).U8(0).str(), 0, 0, 9},
      {Bytes().I32(600).str(), 0, 0, 9},
  };
  for (const Case& c : cases) {
    // The effect is set back before each case because the one before may have started it. Kind 9
    // belongs to no effect, so finding it afterwards means that nothing was started.
    man.teleport.active = c.alreadyActive;
    man.teleport.kind = 9;
    Send(33, c.body);
    EXPECT_EQ(man.teleport.active, c.active) << testing::PrintToString(c.body);
    EXPECT_EQ(man.teleport.kind, c.kind) << testing::PrintToString(c.body);
  }
}

// The own man's effect takes the interface's input away until it ends; another man's does not,
// and an effect whose pictures are missing gives it back at once.
TEST_F(Master185Test, TheOwnMansKongFuEffectMakesTheInterfaceModalUntilItEnds) {
  AddMan(600, "Other");
  Twb_Man& own = *ManOnMap(kOwnId);
  Send(33, Bytes().I32(600).U8(1).str());
  EXPECT_EQ(MenuHandler->ModalFlags, 0);
  Send(33, Bytes().I32(kOwnId).U8(1).str());
  EXPECT_EQ(own.teleport.active, 0);  // no picture archives: the effect does not start
  EXPECT_EQ(MenuHandler->ModalFlags, 0);

  // The pictures are written only now, because the first half of the test needs them missing.
  const std::string strip = EightBitEntry(2, 4, {0, 0x001F}, std::vector<uint8_t>(8, 1));
  data.Write("pic/KongFu3.mrg", MrgWriter().Add("179", strip).Build());
  data.Write("pic/KongFu4.mrg", MrgWriter().Add("242", strip).Build());
  Send(33, Bytes().I32(kOwnId).U8(1).str());
  EXPECT_EQ(own.teleport.active, 1);
  EXPECT_EQ(MenuHandler->ModalFlags, 1);
  // This call brings the effect to its end, and with it the interface gets its input back.
  PlayKongFuEffect(own, 0, 0);
  EXPECT_EQ(MenuHandler->ModalFlags, 0);
}

// [item:2][fee:4] goes to the storage window, which asks about the fee.
TEST_F(Master185Test, TheStorageFeeGoesToTheStorageWindow) {
  // Declared before the recorder, which keeps a reference to it.
  Strings calls;
  LayerAnswer<ItemsPort>(std::make_unique<FeeRecorder>(calls));
  Send(37, Bytes().U16(40001).I32(15).str());
  EXPECT_EQ(calls, Strings{"Fee 40001 15"});
}

// Player 700 is held, so his name goes into the texts of results 1 and 3; 701 is not, and the same
// texts come without a name. Result 2 names nobody even for a held player, and result 4 says
// nothing.
TEST_F(Master185Test, AnApprenticeRemovalNamesAHeldPlayerAndRefusesANegativeId) {
  AddPlayer(700, "Novice");
  const struct {
    int32_t id;
    uint8_t result;
    Strings notices;
  } cases[] = {
      {700, 1, {"开除Novice成功"}},   {701, 1, {"开除成功"}},   {700, 2, {"开除失败"}},
      {700, 3, {"Novice不是见习生"}}, {701, 3, {"不是见习生"}}, {700, 4, {}},
  };
  for (const auto& c : cases) {
    Send(47, Bytes().I32(c.id).U8(c.result).str());
    EXPECT_EQ(TakeNotices(), c.notices) << c.id << " " << int(c.result);
  }
  EXPECT_THROW(Send(47, Bytes().I32(-700).U8(1).str()), RangeError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(Master185Test, PoisonResistanceIsToldOnceAndEnds) {
  // The length is given because the first byte is zero and would otherwise end the string. That
  // byte is 0 for ordinary poison or the level against item poison, here 3; the second is 1 for
  // the start and 2 for the end.
  Send(45, std::string("\x00\x01", 2));
  // The state is already on, so the repeated message adds no second notice.
  Send(45, std::string("\x00\x01", 2));
  Send(45, std::string("\x03\x01", 2));
  EXPECT_EQ(TakeNotices(), (Strings{"抗一般毒药效状态", "抗物品毒药效状态"}));
  EXPECT_EQ(wb_Role1->family.antiItemPoisonText, "抗3等级物品毒");
  Send(45, std::string("\x00\x02", 2));
  EXPECT_EQ(TakeNotices(), Strings{"抗一般毒药效结束"});
  EXPECT_TRUE(wb_Role1->family.antiPoisonText.empty());
  EXPECT_THROW(Send(45, std::string("\x03", 1)), RangeError) << "a body of one byte is dropped";
  EXPECT_EQ(wb_Role1->family.antiItemPoisonText, "抗3等级物品毒");
}

TEST_F(Master185Test, AWithdrawalBeyondTheChosenEntryIsMalformed) {
  SelectionList.Create();
  MenuHandler->AddForm(SelectionList.get());
  Send(36, Bytes().U16(40002).U16(0).U8(1).U16(3).str());
  SelectionList->OnChoose(1);
  ASSERT_EQ(StrongBoxValues().chosenEntry, 0);
  // The entry holds 3 and gives up 2, which leaves 1. The same withdrawal again asks for more than
  // is left and must throw instead of taking the count below zero.
  Send(38, Bytes().U16(40002).U16(0).U8(1).U16(2).str());
  EXPECT_EQ(StrongBoxValues().entries[0].count, 1);
  EXPECT_THROW(Send(38, Bytes().U16(40002).U16(0).U8(1).U16(2).str()), std::exception);
}

// [money:4] then [item:2][value:2][kind:1][count:2] records: the bag gives up what was stored.
// A withdrawal adds every piece and takes the last record's count off the chosen entry, which
// empties at zero; an empty withdrawal takes nothing.
TEST_F(Master185Test, DepositsAndWithdrawalsMoveWholeCountsBetweenBagAndBox) {
  DefineTestItem({.id = 40001, .kind = 20});
  DefineTestItem({.id = 40002, .kind = 20});
  // Five single pieces go into the bag and the deposit takes three of them, which leaves two.
  for (int k = 0; k < 5; ++k) wb_Role1->AddItem(40001, 0, 1, 0);
  Send(35, Bytes().I32(1234).U16(40001).U16(0).U8(1).U16(3).str());
  EXPECT_EQ(wb_Role1->money, 1234u);
  EXPECT_EQ(wb_Role1->CountItemById(40001), 2);

  SelectionList.Create();
  MenuHandler->AddForm(SelectionList.get());
  Send(36, Bytes().U16(40001).U16(0).U8(1).U16(2).U16(40002).U16(0).U8(1).U16(3).str());
  SelectionList->OnChoose(2);  // lines count from 1
  ASSERT_EQ(StrongBoxValues().chosenEntry, 1);
  ASSERT_TRUE(SelectionList->Shown);
  // An empty body is a valid withdrawal of nothing: the chosen entry keeps its 3.
  Send(38);
  EXPECT_EQ(StrongBoxValues().entries[1].count, 3);
  // All three pieces are taken, so entry 1 is emptied in place while entry 0 keeps its position
  // and its count. The form closes after the withdrawal.
  Send(38, Bytes().U16(40002).U16(0).U8(1).U16(3).str());
  EXPECT_EQ(wb_Role1->CountItemById(40002), 3);
  EXPECT_EQ(StrongBoxValues().entries[1].id, 0) << "an entry taken to zero empties";
  EXPECT_EQ(StrongBoxValues().entries[1].count, 0);
  EXPECT_EQ(StrongBoxValues().entries[0].count, 2);
  EXPECT_FALSE(SelectionList->Shown);
}

TEST_F(Master185Test, AnApprenticeRequestIsAnsweredForTheRememberedPlayer) {
  AddPlayer(600, "Pupil");
  // The request carries only an id. The box needs the name of a held player, which is why 601
  // below brings no question.
  Send(16, Bytes().I32(600).str());
  EXPECT_TRUE(BoxAsks("Pupil要拜你为师"));
  AnswerBox(false);
  const Strings sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  // The refusal repeats the id in little-endian order: 58 02 00 00 is 600. The 02 behind it is the
  // answer no.
  EXPECT_NE(sent[0].find("10 58 02 00 00 02"), std::string::npos);
  Send(16, Bytes().I32(601).str());
  EXPECT_FALSE(BoxAsks("要拜你为师")) << "an unknown player is not asked about";
}

// A teaching list shorter than the one before replaces it whole in both halves: the window lists
// entries up to the first free one and would show the old tail.
TEST_F(Master185Test, AShorterTeachingListLeavesNoOldEntriesBehind) {
  // A record is an art and a level of two bytes each. Three records and then one are sent, so
  // entries 1 and 2 must be cleared and not merely left out of the count.
  Send(12, Bytes().U16(7).U16(3).U16(8).U16(4).U16(9).U16(5).str());
  Send(12, Bytes().U16(11).U16(6).str());
  const TeachingData& teaching = SkillData().Teaching;
  EXPECT_EQ(teaching.entryCount, 1);
  EXPECT_EQ(teaching.configured, 1);
  // A pointer to member runs the same checks on both halves of an entry, current and saved.
  for (const TeachHalf TeachEntry::*half : {&TeachEntry::current, &TeachEntry::saved}) {
    EXPECT_EQ((teaching.entries[0].*half).art, 11);
    EXPECT_EQ((teaching.entries[0].*half).level, 6);
    EXPECT_EQ((teaching.entries[1].*half).art, 0);
    EXPECT_EQ((teaching.entries[2].*half).art, 0);
  }
  EXPECT_EQ(teaching.offers[0].art, 0) << "the master's own list is no offer";
}

// A teaching list of more than 65 records is malformed: the handling stops at the 66th, and the
// 65 before it stay in both halves of the master's entries.
TEST_F(Master185Test, TeachingListsStopAtTheSixtySixthRecord) {
  // This earlier list puts art 900 into entry 0, so that the check for art 1 proves it was
  // overwritten.
  Send(12, Bytes().U16(900).U16(1).str());
  Bytes body;
  // Levels are the art plus 100. Record 65 lands at index 64 with level 165, and the 66th has no
  // room.
  for (uint16_t k = 1; k <= 66; ++k) body.U16(k).U16(uint16_t(k + 100));
  EXPECT_THROW(Send(12, body.str()), std::exception);
  const TeachingData& teaching = SkillData().Teaching;
  for (const TeachHalf TeachEntry::*half : {&TeachEntry::current, &TeachEntry::saved}) {
    EXPECT_EQ((teaching.entries[0].*half).art, 1) << "the list before is replaced";
    EXPECT_EQ((teaching.entries[64].*half).art, 65);
    EXPECT_EQ((teaching.entries[64].*half).level, 165);
  }
}

// While the apprentice view looks at a master's offer, the list and the text go to the offer
// records and the view; the master's own entries and introduction stay.
TEST_F(Master185Test, AnOfferFillsTheOfferRecordsAndLeavesTheOwnEntries) {
  Strings calls;
  LayerAnswer<SkillsPort>(std::make_unique<OfferRecorder>(calls));
  // The own list and text are sent before the view is switched, so there is something that the
  // offer could wrongly overwrite.
  Send(12, Bytes().U16(7).U16(3).str());
  Send(15, "own words");
  // The same sub-codes 12 and 15 serve both purposes; this flag alone decides where the next list
  // and text go.
  CommandForm.Create().ViewingTeachOffer = true;
  Send(12, Bytes().U16(21).U16(4).U16(22).U16(5).str());
  Send(15, "offer words");
  const TeachingData& teaching = SkillData().Teaching;
  EXPECT_EQ(teaching.offers[0].art, 21);
  EXPECT_EQ(teaching.offers[1].level, 5);
  EXPECT_EQ(teaching.offers[2].art, 0);
  // The count follows the last list received, here the offer's two records, although entries still
  // holds the one own entry. It does not tell how many own entries there are.
  EXPECT_EQ(teaching.entryCount, 2);
  EXPECT_EQ(teaching.entries[0].current.art, 7);
  EXPECT_EQ(teaching.introduction, "own words");
  // The own introduction is stored without a call to the window; only the offer's text is handed
  // on.
  EXPECT_EQ(calls, (Strings{"Teaching 1", "Offer 2", "Text offer words"}));
}

// A teaching list cut inside a record, in each of the three modes, is dropped with one error line,
// reaches no window and leaves the lists held before.
TEST_F(Master185Test, ACutTeachingListIsLoggedOnceAndReachesNoWindow) {
  Strings calls;
  LayerAnswer<SkillsPort>(std::make_unique<OfferRecorder>(calls));
  TeachingData& teaching = SkillData().Teaching;
  const TeachHalf held{5, 9, "Held"};
  // The lists are filled by hand with values that do not occur in the message, so a changed entry
  // would show.
  teaching.entries[0] = TeachEntry{held, held};
  teaching.entryCount = 1;
  teaching.offers[0] = TeachOffer{6, 10, "Offered"};
  // The sub-code 12 stands in front of two records of four bytes, nine bytes in all.
  const std::string list = "\x0C" + Bytes().U16(7).U16(3).U16(8).U16(4).str();
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  Twb_CommandForm& panel = CommandForm.Create();
  size_t dropped = 0;
  // The null pointer stands for the mode in which neither flag is set. It is cast so that all
  // three elements have the same type, as the list requires.
  for (bool* mode :
       {static_cast<bool*>(nullptr), &panel.ViewingTeachOffer, &panel.StudyingFromMaster}) {
    if (mode) *mode = true;
    for (size_t cut = 2; cut < list.size(); ++cut) {
      // A cut at 5 leaves the sub-code and one whole record, a valid list. The cuts at 2, 3, 4, 6,
      // 7 and 8 remain, six in each mode and eighteen in all.
      if ((cut - 1) % 4 == 0) continue;  // whole records: a shorter list
      DispatchLogged(185, list.substr(0, cut));
      ++dropped;
    }
    // The flag is cleared again so that each round runs in one mode only.
    if (mode) *mode = false;
  }
  // The name is taken from the logger while the log is still open; the file is read after it has
  // been closed.
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  size_t lines = 0;
  // Moving on by one character after a hit keeps the search from finding the same place again.
  for (size_t at = 0; (at = log.find("message 185", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, dropped) << log;
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(calls.empty()) << calls.front();
  EXPECT_EQ(teaching.entries[0].saved.name, "Held");
  EXPECT_EQ(teaching.entries[0].current.level, 9);
  EXPECT_EQ(teaching.entryCount, 1);
  EXPECT_EQ(teaching.offers[0].art, 6);
  // This is still 0 because no list was ever accepted.
  EXPECT_EQ(teaching.configured, 0);
}

}  // namespace
