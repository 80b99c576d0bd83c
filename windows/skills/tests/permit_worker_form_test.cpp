// The worker permit window: the server's names are listed and the window is modal; the permit
// button hands the cursor the pick of the man to authorise, or only tells why not in a party,
// and closes the window either way.
#include "windows/skills/permit_worker_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/managers/group_manager.h"

namespace {

class PermitWorkerTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    Cursor.Create();
  }
};

TEST_F(PermitWorkerTest, TheNamesAreAppendedAndTheWindowIsModal) {
  ShowPermitWorkers({"Miner", "Smith"});
  ShowPermitWorkers({"Cook"});
  ASSERT_TRUE(PermitWorkerWindow);
  EXPECT_EQ(PermitWorkerWindow->Names, (std::vector<std::string>{"Miner", "Smith", "Cook"}));
  EXPECT_EQ(MenuHandler->Modal, PermitWorkerWindow.get());
}

TEST_F(PermitWorkerTest, ThePermitButtonPicksTheManUnlessInAPartyAndClosesEitherWay) {
  for (const bool inParty : {true, false}) {
    GroupManager.Create();
    Twb_Group group("team", 1);
    GroupManager->ownGroup = inParty ? &group : nullptr;
    Cursor->TargetPick = false;
    Cursor->SetCursorKind(0);
    ShowPermitWorkers({"Miner"});
    PermitWorkerWindow->PermitButton->OnClick();
    EXPECT_FALSE(PermitWorkerWindow) << inParty;
    EXPECT_FALSE(MenuHandler->Modal) << inParty;
    EXPECT_EQ(TakeNotices(),
              inParty ? std::vector<std::string>{"组队中 无法授权"} : std::vector<std::string>{});
    EXPECT_EQ(Cursor->TargetPick, !inParty);
    EXPECT_EQ(Cursor->Kind, inParty ? 0 : Tmev_PermitWorkerForm::kPermitCursor);
    GroupManager.Free();
  }
}

}  // namespace
