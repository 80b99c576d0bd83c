/*
 * Runs the numbered services of effect kinds 19 and 27 through the effect queue and checks what
 * comes out: a request's bytes, a notice, a question or a window. A test sets up the role, items
 * or pet, pushes a service, lets the scene run once and reads the result. Sent hands over the
 * requests made since its last call, which lets the loops compare one case at a time. A refused
 * service must still finish its effect, or the script behind it would stall.
 */
#include "world/scene/effects/effect_services.h"

#include <gtest/gtest.h>

#include "tests/support/item_defs.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/managers/npc_manager.h"
#include "world/tests/services_fixture.h"

namespace {

using EffectServicesTest = ServicesTest;

TEST_F(EffectServicesTest, StaffMayAskForTheBillboardButNotToPropose) {
  ManManager.Free();
  ManManager.Create(150).AddOwnMan();
  Push(19, 20);
  Run();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(scene->effectBusy);
  Push(19, 13);
  Run();
  EXPECT_EQ(Sent(), std::vector<std::string>{"56 09"});
}

// The fee falls in steps from 50000 at literacy 0 to a floor of 5000, reached by 109; 400 makes it
// no cheaper. Exactly one notebook is required, so a second one is refused with the same notice as
// none.
TEST_F(EffectServicesTest, TheRecordFeeFallsWithLiteracyAndNeedsOneNotebook) {
  MenuHandler.Create();
  OKCancelForm.Create();
  // Covers twice the highest fee, so that money does not decide any of the cases.
  role->money = 100000;
  Push(19, 57);
  Run();
  EXPECT_EQ(net->notices, std::vector<std::string>{"身上无武功手札"});
  EXPECT_TRUE(OKCancelForm->Prompt.empty()) << "nothing asked";
  Give(40787, 1);
  struct Case {
    uint16_t literacy;
    const char* fee;
  };
  for (const Case c :
       {Case{0, "50000"}, {5, "40000"}, {35, "20000"}, {109, "5000"}, {400, "5000"}}) {
    role->literacy = c.literacy;
    OKCancelForm->Prompt.clear();
    Push(19, 57);
    Run();
    EXPECT_EQ(OKCancelForm->Prompt, std::string("记录武功要花银两") + c.fee + "，要记录吗？")
        << c.literacy;
    // Cancel also delivers an answer, false, which is why the five rounds leave five entries in
    // recordAnswers.
    OKCancelForm->Cancel();
  }
  EXPECT_EQ(services->recordAnswers, std::vector<bool>(5, false));
  Push(19, 57);
  Run();
  OKCancelForm->Confirm();
  EXPECT_EQ(services->recordAnswers.back(), true) << "OK goes to the recording's answer";
  Give(40787, 1);
  net->notices.clear();
  Push(19, 57);
  Run();
  EXPECT_EQ(net->notices, std::vector<std::string>{"身上无武功手札"}) << "two notebooks";
}

// Holding the marker 51869 is what blocks the campaign. The effect ends at once with the notice
// and does not stay in the queue for the wait.
TEST_F(EffectServicesTest, ACampaignOnCooldownShowsTheWaitAndSendsNothing) {
  Give(51869, 5, 0, 0, 3);
  Push(19, 124);
  Run();
  EXPECT_EQ(net->notices, std::vector<std::string>{"已开启过此战役,尚需等待 15分,方可在启动"});
  EXPECT_EQ(net->colours, std::vector<int32_t>{2});
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(scene->effectBusy);
}

TEST_F(EffectServicesTest, GuardBattlesTakeTheirGroundFromTheNpc) {
  NpcManager.Create();
  auto& npc = NpcManager->Items[4];
  npc = std::make_unique<Twb_NPC>();
  npc->NpcNo = 59010;
  // Used has to reach past the highest filled index, so the NPC at index 4 needs 5.
  NpcManager->Used = 5;
  Push(19, 128, 0, EventSource::OfNpc(*npc));
  Run();
  EXPECT_TRUE(Sent().empty());
  npc->NpcNo = 59014;
  Push(19, 128, 0, EventSource::OfNpc(*npc));
  Run();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // [48][opponent:4][kind 1][byte 1][target is man 0][source 3][0][0][ground 57011 ...
  EXPECT_EQ(sent[0].substr(0, 44), "30 00 00 00 00 01 01 00 03 00 00 B3 DE 00 00");
}

// School 12 goes out as hex 65, which is 101, while school 130 goes out as its own number, hex 82.
TEST_F(EffectServicesTest, TheSchoolRaceNamesTheSchoolAboveOneHundred) {
  role->SetSchool(12);
  Push(19, 121);
  Run();
  role->SetSchool(130);
  Push(19, 121);
  Run();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9B 08 65 00 00 00", "9B 08 82 00 00 00"}));
}

// School 130 gets no window, and its effect still leaves the queue.
TEST_F(EffectServicesTest, TheFactionRaceWindowOpensOnlyForItsSchools) {
  role->SetSchool(12);
  Push(19, 122);
  Run();
  role->SetSchool(130);
  Push(19, 122);
  Run();
  EXPECT_EQ(services->raceForms, std::vector<int32_t>{12});
  EXPECT_EQ(scene->EffectCount(), 0);
}

// The variant is cut to its low byte: 300 is 0x12C and goes out as 2C.
TEST_F(EffectServicesTest, FurtherServicesSendTheirVariant) {
  Push(27, 10, 300);
  Run();
  Push(27, 33, 7);
  Run();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9B 08 2C 00 00 00", "A3 12"}));
  EXPECT_EQ(scene->EffectCount(), 0);
  EXPECT_FALSE(scene->effectBusy);
}

// The variant is multiplied by a thousand for the cursor's counter, 30 becoming 30000. The effect
// stays busy because the action is still running when Run returns.
TEST_F(EffectServicesTest, ATimedActionKeepsTheEffectRunning) {
  Cursor.Create();
  Push(27, 12, 30);
  Run();
  EXPECT_TRUE(scene->effectBusy);
  EXPECT_EQ(Cursor->Counter, 30000);
  EXPECT_EQ(Cursor->Kind, 53);
  EXPECT_TRUE(scene->actionRunning);
}

// Service 199 chooses its request by the map and sends nothing on map 1000. Services 2 and 300
// send nothing either, but still finish.
TEST_F(EffectServicesTest, LiteralRequestsGoOutAsTheFamilyHasNoBuilder) {
  role->money = 10000;
  struct Case {
    int32_t service;
    uint16_t map;
    const char* sent;  // empty: nothing
  };
  const Case cases[] = {
      {117, 0, "31 15"}, {158, 0, "D1 01 02"},  {157, 0, "D1 0F"},        {220, 0, "31 B4 01"},
      {112, 0, "31 08"}, {199, 15933, "31 8B"}, {199, 15949, "31 B4 04"}, {199, 1000, ""},
      {2, 0, ""},        {300, 0, ""},          {49, 0, "9B 01 01"}};
  for (const Case& c : cases) {
    scene->mapNumber = c.map;
    Push(19, c.service);
    Run();
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent, c.sent[0] ? std::vector<std::string>{c.sent} : std::vector<std::string>{})
        << c.service;
    EXPECT_EQ(scene->EffectCount(), 0);
  }
  // One below a thousand is refused for service 112, which went through with 10000 in the loop
  // above.
  role->money = 999;
  Push(19, 112);
  Run();
  EXPECT_EQ(net->notices, std::vector<std::string>{"金钱不足"});
}

// The services that check nothing send their builder's request as the service table gives it.
TEST_F(EffectServicesTest, UncheckedServicesSendTheirBuildersRequest) {
  const std::pair<int32_t, const char*> cases[] = {
      {1, "56 01"},   {3, "3B"},      {8, "23"},        {29, "8A 09"},
      {39, "8A 0D"},  {48, "94 08"},  {49, "9B 01 01"}, {50, "9B 02 01"},
      {81, "97 21"},  {85, "98 5C"},  {110, "98 B1"},   {115, "9B 10 01"},
      {129, "98 B3"}, {145, "9E 56"}, {234, "94 15"},   {141, "31 31"},
  };
  // No money, item or school is set up here, so a service that gains a check on one of them would
  // show up as a missing request.
  for (const auto& [service, sent] : cases) {
    Push(19, service);
    Run();
    EXPECT_EQ(Sent(), std::vector<std::string>{sent}) << service;
  }
}

// The steps build on each other: service 21 is refused while there is no spouse, school 19 may not
// marry, and school 12 gets the picking cursor, kind 6.
TEST_F(EffectServicesTest, AProposalPicksAPartnerUnlessTheRoleMayNotMarry) {
  Cursor.Create();
  Push(19, 21);
  Run();
  role->SetSchool(19);
  Push(19, 20);
  Run();
  role->SetSchool(12);
  Push(19, 20);
  Run();
  EXPECT_EQ(net->notices, (std::vector<std::string>{"你不是已婚者", "俗家弟子才能结婚",
                                                    "请慎重点选你的结婚对象"}));
  EXPECT_EQ(Cursor->Kind, 6);
  // A spouse with id 5 counts as a marriage even though the name is just blanks.
  role->spouseName = "  ";
  role->spouseId = 5;
  Push(19, 20);
  Run();
  EXPECT_EQ(net->notices.back(), "你已婚");
  EXPECT_EQ(scene->EffectCount(), 0);
}

TEST_F(EffectServicesTest, PetServicesCheckThePetAndTheFee) {
  role->money = 1000;
  struct Case {
    int32_t service;
    bool withYou, away, holdsGoods, boarded;
    const char* result;  // a notice, or the request's bytes
  };
  const Case cases[] = {
      {42, true, false, true, false, "目前Q宝还有金钱或物品,无法寄养"},
      {42, false, false, false, false, "目前无Q宝跟随,无法使用此指令"},
      {45, true, true, false, false, "目前Q宝外出,无法治疗"},
      {42, true, false, false, false, "97 0A"},
      {46, true, false, false, false, "97 14"},
      {43, false, false, false, false, "目前无Q宝可供领取"},
      {43, false, false, false, true, "97 09"},
  };
  for (const Case& c : cases) {
    services->petWithYou = c.withYou;
    services->pets = {c.away, c.holdsGoods, c.boarded, false};
    net->notices.clear();
    Push(19, c.service);
    Run();
    const std::vector<std::string> sent = Sent();
    // A request wins over a notice, and of several notices the first one counts, so a single
    // result column can hold either outcome.
    const std::string got = sent.empty() ? (net->notices.empty() ? "" : net->notices[0]) : sent[0];
    EXPECT_EQ(got, c.result) << c.service;
  }
  // With 1000 the same service 42 went through, so the limit lies exactly there.
  role->money = 999;
  services->pets = {};
  services->petWithYou = true;
  Push(19, 42);
  Run();
  EXPECT_EQ(net->notices.back(), "银两不足,无法使用此功能");
}

}  // namespace
