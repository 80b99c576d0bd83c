// The command panel's skill and martial-art continuations: the talisman skills' target picks,
// the recording question's answer, the weapon kind of an item, the requirements of the
// martial-art creation sets and the answer to the self-challenge question.
#include "features/housing/services/skill_continuations.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/shared_random.h"
#include "base/weapon_class.h"
#include "features/housing/housing_answers.h"
#include "gfx/mouse_over.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/scene_port.h"
#include "windows/chat/commands/self_challenge.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/main_wugon.h"
#include "windows/skills/skills_answers.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/created_arts.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kPickedPlayerId = 5000, kNamelessManId = 120;

// The men of the character manager are men; anything else under the mouse is an NPC.
class SkillPickScene : public ScenePort {
 public:
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    for (int32_t i = 0; ManManager && i < ManManager->UsedCount(); ++i) {
      if (ManManager->GetMan(i) == object) return SceneObjectKind::kMan;
    }
    return SceneObjectKind::kNpc;
  }
};

class SkillContinuationsTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallHousingAnswers();
    LayerAnswer<ScenePort>(std::make_unique<SkillPickScene>());
    InstallSkillsAnswers();
    Twb_Player& bob = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(kPickedPlayerId));
    SetPlayerName(bob, "Bob");
    bob_ = ManManager->GetMan(ManManager->AddMan(kPickedPlayerId));
    nameless_ = ManManager->GetMan(ManManager->AddMan(kNamelessManId));
    TakeQueuedRequests();
  }
  void TearDown() override {
    MouseOver = nullptr;
    ChoiceTest::TearDown();
  }

  Twb_Man* bob_ = nullptr;
  Twb_Man* nameless_ = nullptr;
};

// A known player's name is kept; a man the player list does not know (an NPC's man) is asked
// about with his id and leaves the pending text as it was; anything else sends nothing.
TEST_F(SkillContinuationsTest, ASkillPickAsksAboutThePickedMan) {
  int npc = 0;
  const struct {
    const char* what;
    void* under;
    bool second;
    std::string pending;
    Strings sent;
  } cases[] = {
      {"a player, first skill", bob_, false, "Bob", {"94 0C 88 13 00 00"}},
      {"a player, second skill", bob_, true, "Bob", {"94 17 88 13 00 00"}},
      {"an NPC's man", nameless_, false, "wish", {"94 0C 78 00 00 00"}},
      {"an NPC", &npc, false, "wish", {}},
      {"nothing", nullptr, true, "wish", {}},
  };
  for (const auto& c : cases) {
    Panel().pendingText = "wish";
    MouseOver = c.under;
    if (c.second) {
      Reach<HousingPort>().SecondSkillTargetPicked();
    } else {
      Reach<HousingPort>().FirstSkillTargetPicked();
    }
    EXPECT_EQ(Panel().pendingText, c.pending) << c.what;
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.what;
  }
}

TEST_F(SkillContinuationsTest, RecordingAMartialArtIsSentOnOKOnly) {
  Reach<HousingPort>().RecordMartialConfirmed(false);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  Reach<HousingPort>().RecordMartialConfirmed(true);
  EXPECT_EQ(TakeQueuedRequests(), Strings{"98 05"});
}

TEST_F(SkillContinuationsTest, OnlyWeaponKinds1To5GiveAWeaponKind) {
  const struct {
    uint8_t kind;
    int32_t weaponKind;
  } cases[] = {{0, 0}, {1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 0}, {7, 0}, {8, 0}};
  uint16_t id = 11001;
  for (const auto& c : cases) {
    Define(id, "w", c.kind);
    EXPECT_EQ(WeaponClassOf(id), c.weaponKind) << int(c.kind);
    ++id;
  }
  EXPECT_EQ(WeaponClassOf(19999), 0) << "an item without a definition";
}

// Set 2 asks for fame 5000: the role passes set 1 and fails set 2 on its fame (code 3).
TEST_F(SkillContinuationsTest, ACreationSetNamesTheFirstRequirementTheRoleMisses) {
  role_->combatExp = 10000000;
  role_->basicSkills[5].level = 80;
  role_->fame = 3000;
  role_->worldExp = 3000;
  role_->insight = 50;
  role_->studyPoints = 65200;
  EXPECT_EQ(CreationSetCheck(1), 0);
  EXPECT_EQ(CreationSetCheck(2), 3);
  role_->combatExp = 6000000;
  EXPECT_EQ(CreationSetCheck(2), 1) << "combat experience comes first";
}

TEST_F(SkillContinuationsTest, AnAcceptedSelfChallengeStartsTheFightAgainstTheOwnDouble) {
  SeedSharedRandom(77);
  const int32_t random = SharedRandom(65536);
  SeedSharedRandom(77);
  SelfChallengeAnswered(true, 0);
  EXPECT_EQ(Creation().setNumber, 11);
  EXPECT_TRUE(SceneCtrl->battleRequestPending);
  const Strings sent = TakeQueuedRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "96 0D 00");
  char randomBytes[16];
  std::snprintf(randomBytes, sizeof randomBytes, "%02X %02X %02X %02X", random & 0xFF,
                random >> 8 & 0xFF, random >> 16 & 0xFF, random >> 24 & 0xFF);
  EXPECT_EQ(sent[1].substr(0, 23 * 3 - 1),
            "30 00 00 00 00 01 01 00 09 01 03 FA 2A 00 00 " + std::string(randomBytes) +
                " 00 00 00 00")
      << "[48][0:4][1][1][0][9][1][3][11002:4][random:4][0:2][0:2]";

  SelfChallengeAnswered(true, 7);
  EXPECT_EQ(Creation().setNumber, 0);
  const Strings other = TakeQueuedRequests();
  ASSERT_FALSE(other.empty());
  EXPECT_EQ(other[0], "96 0D 07");
}

// No: [150][10], and the martial-art creation window that asked is gone.
TEST_F(SkillContinuationsTest, ARefusedSelfChallengeCancelsTheCreation) {
  OpenCreationWindow(TVorn_MainWugon::kChooseCategory, 1);
  ASSERT_TRUE(CreationWindow);
  TakeQueuedRequests();
  SelfChallengeAnswered(false, 0);
  EXPECT_EQ(TakeQueuedRequests(), Strings{"96 0A"});
  EXPECT_FALSE(CreationWindow) << "the creation window closed";
  EXPECT_FALSE(SceneCtrl->battleRequestPending);
}

}  // namespace
