// The character sheet's buttons: a resistance point is taken back only from a resistance that
// has one, after the question; the weapon attribute's button opens its choice list.
#include "windows/skills/sheet_buttons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/ports/role_port.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;

// Resistance i holds i - 1 points.
struct SheetPoints final : public RolePort {
  int32_t ResistancePoints(int32_t resistance) const override { return resistance - 1; }
};

class SheetButtonsTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    LayerAnswer<RolePort>(std::make_unique<SheetPoints>());
  }
};

TEST_F(SheetButtonsTest, APointIsTakenBackFromAResistanceThatHasOne) {
  for (int32_t resistance : {0, 1, 6}) {
    DeductPointClicked(resistance);
    EXPECT_EQ(Question(), "") << resistance;
  }
  DeductPointClicked(3);
  EXPECT_EQ(Question(), "确定扣除「抗麻痹」属性的点数");
  OKCancelForm->Cancel();
  EXPECT_TRUE(Sent().empty());
  DeductPointClicked(5);
  EXPECT_EQ(Question(), "确定扣除「抗一般毒」属性的点数");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x1D\x05"s});
}

TEST_F(SheetButtonsTest, TheWeaponAttributeButtonOpensItsChoiceListForItsNumber) {
  wb_Role1.Create();
  WeaponAttributeClicked(4);
  EXPECT_EQ(list_->Title, "请设定武器属性");
  EXPECT_EQ(list_->Context, 4u);
  EXPECT_TRUE(list_->Shown);
}

}  // namespace
