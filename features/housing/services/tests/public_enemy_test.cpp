// The public-enemy seizure: the pick's refusals in their order and the request for a man.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/housing/services/public_enemy.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/note_form.h"
#include "windows/tests/contact_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Puts an object under the mouse, runs the pick and compares the notices and queued requests. A
// successful pick only asks about the man and keeps his index in the panel values;
// AttackSeizedEnemy later works from that index, so the two steps are tested apart. The fixture
// supplies what both read: the own role, man and player, a scene map and a second man as the
// enemy.
constexpr int32_t kEnemyId = 5000;

// Tells men from the rest of the scene by the character manager.
class SeizeScene : public ScenePort {
 public:
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    // Compares addresses only and never reads the object, so a test may pass a pointer to a plain
    // int as something that is not a man.
    for (int32_t i = 0; ManManager && i < ManManager->UsedCount(); ++i) {
      if (ManManager->GetMan(i) == object) return SceneObjectKind::kMan;
    }
    return SceneObjectKind::kUnknown;
  }
};

class PublicEnemyTest : public ContactTest {
 protected:
  void SetUp() override {
    ContactTest::SetUp();
    LayerAnswer<ScenePort>(std::make_unique<SeizeScene>());
    wb_Role1.Create().roleId = kOwnId;
    ManManager.Create(kOwnId).AddOwnMan();
    if (!PlayerManager) PlayerManager.Create();
    // The own player holds the own school.
    GetOwnMan()->player = PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOwnId));
    SceneCtrl.Create().mapNumber = 1000;
    Twb_Man& enemy = *ManManager->GetMan(ManManager->AddMan(kEnemyId));
    enemy_ = &enemy;
  }
  void TearDown() override {
    // MouseOver outlives the test and may still point to its local variable or to a man of this
    // fixture.
    MouseOver = nullptr;
    ContactTest::TearDown();
  }
  std::vector<std::string> Pick(void* object) {
    MouseOver = object;
    // Old notices and both queues are emptied first, so what a test reads afterwards comes from
    // this pick alone.
    NoteForm->NoticeQueue.clear();
    Commute->priorityQueue.clear();
    Commute->normalQueue.clear();
    SeizeEnemyPicked();
    return Notices();
  }
  Twb_Man* enemy_ = nullptr;
};

TEST_F(PublicEnemyTest, RefusalsComeInTheirOrder) {
  int ground = 0;
  const struct {
    uint16_t map, school;
    bool own;
    const char* notice;
  } kCases[] = {{1309, 0, false, "客栈内无法攻击"},
                {3321, 13, true, "客栈内无法攻击"},
                {1000, 13, true, "欲抓拿门派公敌请点选玩家"},
                {1000, 0, true, "欲抓拿门派公敌请点选玩家"},
                {1000, 0, false, "你目前未加入任何门派，不可使用抓拿公敌指令"}};
  // Cases with several faults fix the order: the inn maps 1309 and 3321 refuse first, then a pick
  // of the own man, and the missing school comes last. On map 1000 without a school, the own man
  // still gets the notice to pick a player.
  for (const auto& c : kCases) {
    SceneCtrl->mapNumber = c.map;
    wb_Role1->SetSchool(c.school);
    void* picked = c.own ? static_cast<void*>(ManManager->ownMan) : enemy_;
    EXPECT_EQ(Pick(picked), std::vector<std::string>{c.notice}) << c.map << " " << c.school;
    EXPECT_TRUE(Queued().empty());
  }
  wb_Role1->SetSchool(13);
  EXPECT_EQ(Pick(&ground), std::vector<std::string>{"欲抓拿门派公敌请点选玩家"})
      << "not a character";
  EXPECT_TRUE(Pick(nullptr).empty()) << "nothing under the mouse";
  EXPECT_TRUE(Queued().empty());
}

TEST_F(PublicEnemyTest, AManOfAnotherIsAskedAboutAndRemembered) {
  wb_Role1->SetSchool(13);
  ASSERT_EQ(wb_Role1->GetSchool(), 13);
  EXPECT_TRUE(Pick(enemy_).empty());
  EXPECT_EQ(Queued(), std::vector<std::string>{Bytes{}.U8(139).U8(3).U32(kEnemyId).str()});
  EXPECT_EQ(Panel().seizedManIndex, ManManager->GetIndexById(kEnemyId));
  // A man without an id is passed over silently.
  Twb_Man& nameless = *ManManager->GetMan(ManManager->AddMan(-1));
  EXPECT_TRUE(Pick(&nameless).empty());
  EXPECT_TRUE(Queued().empty());
}

TEST_F(PublicEnemyTest, TheConfirmedManIsFoughtOnlyWhenReachable) {
  // Set directly in place of a pick; it is the man's index in the manager, not his id.
  Panel().seizedManIndex = ManManager->GetIndexById(kEnemyId);
  enemy_->SetMap(GetOwnMan()->map + 1);
  AttackSeizedEnemy();
  EXPECT_TRUE(Queued().empty()) << "on another map";
  enemy_->SetMap(GetOwnMan()->map);
  enemy_->SetX(GetOwnMan()->GetX());
  enemy_->SetY(GetOwnMan()->GetY());
  AttackSeizedEnemy();
  const std::vector<std::string> sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  // These strings hold raw bytes, not hex text: 1 + 4 + 3 fields fill the first eight. The byte at
  // offset 8 is left unchecked, and the battle type is at offset 10.
  EXPECT_EQ(sent[0].substr(0, 8), Bytes{}.U8(48).U32(kEnemyId).U8(1).U8(1).U8(1).str());
  EXPECT_EQ(sent[0].substr(9, 2), Bytes{}.U8(0).U8(7).str()) << "battle type 7";
}

}  // namespace
