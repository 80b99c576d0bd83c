// Item use's map targets, composition tools and direct requests: what each asks of the role and
// the cursor, what it refuses, and the bytes it sends instead of the use request.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "tests/support/port_layers.h"
#include "ui/form_drop.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_form.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/use/item_use_tools.h"
#include "windows/tests/compose_fixture.h"
#include "windows/tests/item_side_fakes.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

using Strings = std::vector<std::string>;

class ItemUseTargetsTest : public ComposeTest {
 protected:
  void SetUp() override {
    ComposeTest::SetUp();
    Cursor.Create();
    CommandForm.Create();
  }
  // Index 0 means the id is not defined yet. Only then is it defined with kind 18, so a definition
  // made earlier by a test survives. The piece goes into bag 3 and carries the slot it was given.
  UsePiece Piece(uint16_t id, uint16_t value = 0, uint8_t count = 0) {
    if (ItemIndexOf(id) == 0) Define(id, 18);
    return UsePiece{3, Give(id, value, count), id, value, count, 0};
  }
  // Calls the target families directly, past the entry's refusals. The family is looked up with 5
  // first and with 3 only when that finds none.
  FamilyAnswer UseIt(const UsePiece& piece) {
    ItemFamily family = FamilyOf(piece.id, 5);
    if (family == ItemFamily::kNone) family = FamilyOf(piece.id, 3);
    return UseTargetFamily(family, piece);
  }
  // Masks off the top bit, which is not part of the state: 0x91 would read as 0x11.
  uint8_t StateOf(const UsePiece& piece) const {
    return role_->bags[size_t(piece.bag)][size_t(piece.slot)].state & 0x7F;
  }
};

TEST_F(ItemUseTargetsTest, ThrowingWhileRidingOnlyRefusesAndHides) {
  // A refusal still answers kDone, so the dispatch stops there, and the inventory is hidden
  // although no target pick begins.
  side_->states.onHorse = true;
  EXPECT_EQ(UseIt(Piece(58107)), FamilyAnswer::kDone);
  EXPECT_EQ(Notices(), Strings{"骑马不能进行雪球pk"});
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_TRUE(Hidden());
  ClearRecords();
  side_->states.onHorse = false;
  UseIt(Piece(58465));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Cursor->Kind, 57);
  EXPECT_TRUE(Cursor->TargetPick);
}

TEST_F(ItemUseTargetsTest, ChooserToolsNeedTheirAdvancedSkill) {
  WriteRecipes({Recipe(16111, {{1, 1}})});
  const UsePiece piece = Piece(45404, 3, 2);
  UseIt(piece);
  EXPECT_EQ(Notices(), Strings{"技能等级不足.."});
  EXPECT_FALSE(ComposeChooser);
  ClearRecords();
  role_->lifeSkills[0].level = 1;  // skill A
  UseIt(piece);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 45404);
  EXPECT_EQ(role_->targetItemId, 45404);
  // The tool is announced with its id, low byte first (5C B1 is 0xB15C, 45404), then value 3 in
  // two bytes and count 2. The piece itself stays free in state 0.
  EXPECT_EQ(Sent(), Strings{"5F 5C B1 03 00 02"});
  EXPECT_EQ(StateOf(piece), 0);
  EXPECT_TRUE(Hidden());
}

TEST_F(ItemUseTargetsTest, CategoryToolsOpenTheCategoryChooser) {
  WriteRecipes({});
  UseIt(Piece(45020));
  ASSERT_TRUE(CategoryChooser);
  EXPECT_EQ(CategoryChooser->Group, 1);
  EXPECT_EQ(SentHeads(1), Strings{"5F"});
}

TEST_F(ItemUseTargetsTest, DirectRequests) {
  // C2 9D is 0x9DC2, the id 40386; 02 01 is the value 0x0102 and 03 the count.
  UseIt(Piece(40386, 0x0102, 3));
  EXPECT_EQ(Sent(), Strings{"8A 0A C2 9D 02 01 03"});
  // At 4999 after the first request the item is still silent, and one more step reaches 5000 and
  // sends. The refused use in between therefore does not restart the wait.
  wb_NowTime += 4999;
  UseIt(Piece(40386, 0x0102, 3));
  EXPECT_TRUE(Sent().empty());
  wb_NowTime += 1;
  UseIt(Piece(40386, 0x0102, 3));
  EXPECT_EQ(Sent().size(), 1u);

  // The ticket leaves the bag as soon as the request goes out, without waiting for an answer.
  const UsePiece ticket = Piece(31161, 5, 7);
  UseIt(ticket);
  EXPECT_EQ(Sent(), Strings{"98 96 0A 00 07"});
  EXPECT_EQ(role_->CountItemById(31161), 0);

  UseIt(Piece(40774));
  EXPECT_EQ(Sent(), Strings{"98 03 01"});
  UseIt(Piece(40917));
  EXPECT_EQ(Sent(), Strings{"98 03 03"});
  EXPECT_EQ(Notices().back(), "祝端午节愉快...");
  UseIt(Piece(58449));
  EXPECT_EQ(Sent(), Strings{"9E 40"});
  UseIt(Piece(48009));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), "在船上是船长才能使用");
}

// The festive fireworks and the kind-30 fire item light a fire at the mouse on the map.
TEST_F(ItemUseTargetsTest, FestiveFireworksFireAtTheMouse) {
  const Twb_MapCtrl& map = MapCtrl.Create();
  MenuHandler->MouseX = 40;
  MenuHandler->MouseY = 50;
  EXPECT_EQ(UseIt(Piece(37130)), FamilyAnswer::kDone);
  EXPECT_EQ(map.FireSlots[0].Kind, 2);
  EXPECT_EQ(SentHeads(), Strings{"0B"});
  EXPECT_TRUE(Hidden());
  ClearRecords();
  // Kind 30 has to be defined before the piece is given. This use goes through the whole of item
  // use rather than UseIt, and its fire takes the next slot, since slot 0 is still burning.
  Define(58424, 30);
  GiveAndUse(58424);
  EXPECT_EQ(map.FireSlots[1].Kind, 2);
  EXPECT_TRUE(Hidden());
}

// The spar challenge's pick carries the duel ticket's cursor, with which the chosen man is
// asked to a ticket duel.
TEST_F(ItemUseTargetsTest, TheSparChallengePicksAManForATicketDuel) {
  // The scene tells the man under the mouse for a man.
  struct ManScene : ScenePort {
    SceneObjectKind SceneObjectKindOf(const void* object) const override {
      return object == man ? SceneObjectKind::kMan : SceneObjectKind::kUnknown;
    }
    const void* man = nullptr;
  };
  // LayerAnswer hands back the installed fake, so the man can be filled in later, once he exists.
  ManScene& scene = LayerAnswer<ScenePort>(std::make_unique<ManScene>());
  EXPECT_EQ(UseTargetFamily(ItemFamily::kSparChallenge, Piece(33780)), FamilyAnswer::kDone);
  EXPECT_EQ(Cursor->Kind, 105);
  ASSERT_TRUE(Cursor->TargetPick);
  ASSERT_TRUE(Cursor->PickCallback);
  Twb_Man& other = *ManManager->GetMan(ManManager->AddMan(5001));
  // Both the scene's answer and MouseOver must point at the same man before the callback runs,
  // because the pick is made from what lies under the mouse.
  scene.man = &other;
  MouseOver = &other;
  Cursor->PickCallback(0, 0);
  // The last four bytes are the chosen man's id, low byte first: 0x1389 is 5001.
  EXPECT_EQ(Sent(), Strings{"C1 07 01 89 13 00 00"});
}

// The own role's placed campfire on the map refuses a second one; another's does not.
TEST_F(ItemUseTargetsTest, ACampfireOfTheOwnRoleRefusesTheNext) {
  // The first argument of AddItemNpc is compared with this id: the fire of 78 lets the pick begin,
  // the one of 77 refuses it.
  role_->SetRoleId(77);
  TVorn_ItemNpcManager& objects = ItemNpcManager.Create();
  objects.AddItemNpc(78, 1, 10, 10, 0, 0);
  UseIt(Piece(45028));
  EXPECT_EQ(Notices(), Strings{"找个好地方，起个火烤肉去罗"});
  EXPECT_TRUE(Cursor->TargetPick);
  ClearRecords();
  objects.AddItemNpc(77, 1, 20, 20, 0, 0);
  UseIt(Piece(45028));
  EXPECT_EQ(Notices(), Strings{"你已经有一个营火堆"});
}

TEST_F(ItemUseTargetsTest, BeggarServiceNeedsTheSchoolAndTheWilds) {
  role_->SetSchool(26);
  GetOwnMan()->map = 2000;
  UseIt(Piece(40420));
  EXPECT_EQ(Sent(), Strings{"94 04"});
  GetOwnMan()->map = 2001;
  UseIt(Piece(40420));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), "必须在野外才能使用");
  // The map is still 2001, which was refused a moment ago, so the school's notice shows that the
  // school is checked before the map.
  role_->SetSchool(3);
  UseIt(Piece(40420));
  EXPECT_EQ(Notices().back(), "非丐帮");
}

TEST_F(ItemUseTargetsTest, AdvancedToolsAndTheirFallbacks) {
  // Using the hoe records it as the held item and marks its piece with state 0x11. The ids after
  // it show the other answers: kGoOn leaves the piece to the rest of the dispatch, while a missing
  // skill refuses with kDone.
  const UsePiece hoe = Piece(44201, 1, 1);
  EXPECT_EQ(UseIt(hoe), FamilyAnswer::kDone);
  EXPECT_EQ(role_->heldItemId, 44201);
  EXPECT_EQ(StateOf(hoe), 0x11);
  EXPECT_EQ(UseIt(Piece(45227)), FamilyAnswer::kGoOn);
  EXPECT_EQ(UseIt(Piece(59601)), FamilyAnswer::kDone);
  EXPECT_EQ(Notices().back(), "此进阶技能等级不足 无法种植");
  EXPECT_EQ(UseIt(Piece(45002)), FamilyAnswer::kNotHeld);  // the rods are UseToolFamily's
}

// From the shortcut bar the prospecting tools of any resource choose grade 1, and the chooser
// tools 45411 and 45431 need skill G instead of skill D.
TEST_F(ItemUseTargetsTest, TheBarsOwnGradesAndSkillRules) {
  struct Prospecting : SkillsPort {
    void ChooseProspecting(int32_t resource, int32_t grade) override {
      chosen.emplace_back(resource, grade);
    }
    std::vector<std::pair<int32_t, int32_t>> chosen;
  };
  Prospecting& skills = LayerAnswer<SkillsPort>(std::make_unique<Prospecting>());
  // Each tool is used from the bag and then from the bar. 45210 moves from grade 0 to grade 1 for
  // resource 10, while 45202 keeps grade 2 for resource 6 both times.
  for (const uint16_t tool : {uint16_t(45210), uint16_t(45202)}) {
    UsePiece piece = Piece(tool);
    UseIt(piece);
    piece.quickSlot = 2;
    UseIt(piece);
  }
  EXPECT_EQ(skills.chosen,
            (std::vector<std::pair<int32_t, int32_t>>{{10, 0}, {10, 1}, {6, 2}, {6, 2}}));
  WriteRecipes({});
  role_->lifeSkills[4].level = 1;  // skill D
  UsePiece chooser = Piece(45411);
  UseIt(chooser);
  ASSERT_TRUE(ComposeChooser);
  // The first chooser has to go, or the later check that none opened would see this one.
  DropForm(ComposeChooser);
  ClearRecords();
  // Slot 0 is a real bar slot, so zero counts as use from the bar. Skill D is still at level 1
  // here, which shows that it no longer suffices.
  chooser.quickSlot = 0;
  UseIt(chooser);
  EXPECT_EQ(Notices(), Strings{"技能等级不足.."});
  EXPECT_FALSE(ComposeChooser);
  role_->lifeSkills[9].level = 1;  // skill G
  UseIt(chooser);
  EXPECT_TRUE(ComposeChooser);
}

TEST_F(ItemUseTargetsTest, HengshanBowlAndPoisonBowlRefusals) {
  WriteRecipes({});
  role_->SetSchool(3);
  const UsePiece bowl = Piece(58098);
  UseIt(bowl);
  EXPECT_EQ(Notices(), Strings{"你不是恒山派"});
  EXPECT_EQ(StateOf(bowl), 0);
  EXPECT_FALSE(ComposeChooser);
  ClearRecords();
  // The poison bowl goes by basic skill 8, with 60 as the first level that passes. Unlike tool
  // 45404 it opens its chooser without sending anything.
  UseIt(Piece(45031));
  EXPECT_EQ(Notices(), Strings{"基毒等级未达六十级，不能使用蛊毒钵"});
  role_->basicSkills[8].level = 60;
  UseIt(Piece(45031));
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 45031);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
