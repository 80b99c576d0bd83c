// The child command menu: the click that opens it, the refusals the child's ride, map and work
// set on its commands, what each command opens or sends, the renaming and the nanny pick.
#include "features/society/children/child_command_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "features/society/society_answers.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Stands in for two ports at once: it records each requested server list as code/sub plus data,
// and refuses the single name Bad so that both outcomes of the name check can be reached.
class MenuLinks final : public ChatPort, public ShellPort {
 public:
  void ShowServerList(uint8_t code, uint8_t sub, const std::string& data) override {
    lists.push_back(std::to_string(code) + "/" + std::to_string(sub) + data);
  }
  bool CheckNameAllowed(std::string_view name) const override { return name != "Bad"; }
  std::vector<std::string> lists;
};

// Each test starts with the own child present, an own man on map 100, and a spouse id set on the
// role. The child's state and the map are changed by the tests themselves.
class KidsMenuTest : public StoreWindowTest {
 protected:
  static constexpr int32_t kSpouse = 9;

  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    links = &LayerAnswer<ChatPort, ShellPort>(std::make_unique<MenuLinks>());
    SceneCtrl.Create().mapNumber = 100;
    ManManager.Create(7).AddOwnMan();
    MapCtrl.Create();
    Cursor.Create();
    ChildManager.Create();
    ChildManager->AddChild(TVorn_ChildManager::OwnChildId());
    // Stops the setup early, since Own() uses this pointer without a test.
    ASSERT_TRUE(ChildManager->OwnChild);
    role().spouseId = kSpouse;
  }

  TVorn_ChildMan& Own() { return *ChildManager->OwnChild; }
  // Opens the menu the way a player does, through a click on the child. If it is already open, the
  // same menu is returned.
  TVorn_KidsMenu& OpenMenu() {
    ClickChild(Own());
    EXPECT_TRUE(KidsMenu);
    return *KidsMenu;
  }
  // A press on command r's button.
  void Press(int32_t command) {
    TVorn_KidsMenu& menu = OpenMenu();
    kit->notices.clear();  // the opening's own notice in state 7
    // Commands 1 to 6 stand in the left column and 7 to 12 in the right, in rows 50 pixels apart.
    // Command 8 gives x = Left + 267 and y = Top + 171.
    const int32_t x = menu.Left + (command <= 6 ? 45 : 175) + 92;
    const int32_t y = menu.Top + 80 + 50 * ((command - 1) % 6) + 41;
    // Checks the position against the menu's own hit test, so a change of layout fails here and
    // not as a wrong command further on.
    EXPECT_EQ(menu.CommandAt(x, y), command);
    menu.MouseDown(kLeftButton, x, y);
  }
  void CloseChildWindow() {
    if (ChildMenu) ChildMenu->CloseWindow();
  }
  // Also enters the man in the map's draw list, because a click is matched against what the frame
  // drew.
  Twb_Man& ManAt(int32_t id, int32_t x, int32_t y) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.SetX(x);
    man.SetY(y);
    MapCtrl->AddDrawItem(&man, 0, x, y);
    return man;
  }

  MenuLinks* links = nullptr;
};

TEST_F(KidsMenuTest, OnlyTheOwnChildOpensTheMenuAndOnlyOnce) {
  TVorn_ChildMan other;
  other.SetId(Own().Id + 1);
  ClickChild(other);
  EXPECT_FALSE(KidsMenu);
  TVorn_KidsMenu& menu = OpenMenu();
  EXPECT_EQ(MenuHandler->Modal, &menu);
  EXPECT_EQ(menu.Labels.size(), 12u);
  // Labels count from 0 and commands from 1, so this is the label of command 7.
  EXPECT_EQ(menu.Labels[6], "技能列表");
  ClickChild(Own());
  EXPECT_EQ(KidsMenu.get(), &menu);
  menu.CloseMenu();
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  // Another window's modality keeps the menu shut.
  MenuHandler->SetModal(1, OKCancelForm.get());
  ClickChild(Own());
  EXPECT_FALSE(KidsMenu);
  MenuHandler->SetModal(0, OKCancelForm.get());
  // A child whose work has stopped still lets the menu open, but the opening itself gives the
  // notice.
  Own().State = kChildWorkStopped;
  OpenMenu();
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"请先停止小孩做技能状态"});
}

TEST_F(KidsMenuTest, TheMapClickOpensTheMenuOnlyOnAChild) {
  Twb_Man& man = ManAt(11, 10, 10);
  Reach<SocietyPort>().ClickChild(static_cast<MapDrawable*>(&man));
  EXPECT_FALSE(KidsMenu) << "a man drawn on the map is no child";
  Reach<SocietyPort>().ClickChild(static_cast<MapDrawable*>(&Own()));
  EXPECT_FALSE(KidsMenu) << "a child the frame did not draw";
  // The same child and the same pointer as in the refused click; being in the draw list is the one
  // thing that has changed.
  MapCtrl->AddDrawItem(&Own(), 0, 20, 20);
  Reach<SocietyPort>().ClickChild(static_cast<MapDrawable*>(&Own()));
  EXPECT_TRUE(KidsMenu);
}

TEST_F(KidsMenuTest, AnOpenChildWindowIsNotOpenedAgain) {
  TVorn_KidsMenu& menu = OpenMenu();
  // Command 2 would open window kind 3. With kind 1 already open the kind has to stay 1, while the
  // menu closes all the same.
  OpenChildMenu(1);
  menu.RunCommand(2);
  EXPECT_FALSE(KidsMenu) << "the command still closes the menu";
  EXPECT_EQ(ChildMenuKind(), 1);
}

TEST_F(KidsMenuTest, EachCommandUnderItsRefusals) {
  const char* notNow = "目前状态，无法使用此指令";
  const char* stopFirst = "请先停止小孩做技能状态";
  // Each row sets state, cart, boat and map, so none depends on the row before it. Command 6 is
  // left out because it keeps the menu waiting for a name, and the granted case of command 12
  // because it goes on to a pick; both have their own tests below.
  const struct {
    int32_t command;
    uint8_t state;
    int32_t cart, boat;
    uint16_t map;
    const char* notice;  // a refusal: nothing sent, nothing opened
    uint8_t kind;        // the child window opened
    std::string sent, list;
  } cases[] = {
      {1, 0, 0, 0, 100, nullptr, 1, "", ""},
      {2, 0, 0, 0, 100, nullptr, 3, "", ""},
      {3, 0, 0, 0, 100, nullptr, 4, "", ""},
      {4, 0, 0, 0, 100, nullptr, 0, "", "255/112"},
      {5, 0, 0, 0, 100, nullptr, 5, "", ""},
      {7, 0, 0, 0, 100, nullptr, 0, Raw({164, 13}), ""},
      {8, 0, 0, 0, 100, nullptr, 0, "", "255/111"},
      {9, 0, 0, 0, 100, nullptr, 0, "", "255/113"},
      {10, 0, 0, 0, 100, nullptr, 7, "", ""},
      {11, 0, 0, 0, 100, nullptr, 6, "", ""},
      // Skill work stopped: the commands that need the child refuse, the others work.
      {2, 7, 0, 0, 100, stopFirst, 0, "", ""},
      {12, 7, 0, 0, 100, stopFirst, 0, "", ""},
      {1, 7, 0, 0, 100, nullptr, 1, "", ""},
      {7, 7, 0, 0, 100, nullptr, 0, Raw({164, 13}), ""},
      // Busy or away.
      {5, 1, 0, 0, 100, notNow, 0, "", ""},
      {11, 6, 0, 0, 100, notNow, 0, "", ""},
      {4, 4, 0, 0, 100, nullptr, 0, "", "255/112"},
      // Riding a cart, aboard or on the restricted map: commands 1, 2, 6 and 7 only.
      {3, 0, 0, 0, 1802, notNow, 0, "", ""},
      {10, 0, 5, 0, 100, notNow, 0, "", ""},
      {9, 0, 0, 1, 100, notNow, 0, "", ""},
      {2, 0, 5, 0, 100, nullptr, 3, "", ""},
      {7, 0, 0, 0, 1802, nullptr, 0, Raw({164, 13}), ""},
  };
  for (const auto& c : cases) {
    Own().State = c.state;
    Own().CartId = c.cart;
    Own().OnBoat = c.boat;
    SceneCtrl->mapNumber = c.map;
    kit->notices.clear();
    links->lists.clear();
    Press(c.command);
    const std::string label = std::to_string(c.command) + " in state " + std::to_string(c.state);
    EXPECT_FALSE(KidsMenu) << label;
    EXPECT_EQ(NoticeTexts(), c.notice ? std::vector<std::string>{c.notice}
                                      : std::vector<std::string>{})
        << label;
    EXPECT_EQ(ChildMenuKind(), c.kind) << label;
    EXPECT_EQ(TakeRequests(),
              c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
        << label;
    EXPECT_EQ(links->lists,
              c.list.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.list})
        << label;
    // A child window left open would keep the next row's command from opening its own.
    CloseChildWindow();
  }
}

TEST_F(KidsMenuTest, TheNewNameIsCheckedAndSent) {
  // An empty name is dropped without a word, while a refused one brings a notice. Cancelling sends
  // nothing even though a good name was typed.
  const struct {
    bool ok;
    const char* name;
    std::vector<std::string> sent;
    const char* notice;
  } cases[] = {
      {true, "Tom", {Raw({164, 12}) + "Tom"}, nullptr},
      {true, "Bad", {}, "请输入适当的文字"},
      {true, "", {}, nullptr},
      {false, "Tom", {}, nullptr},
  };
  SceneCtrl->mapNumber = 1802;  // renaming is allowed there
  for (const auto& c : cases) {
    kit->notices.clear();
    Press(6);
    ASSERT_TRUE(KidsMenu) << "the menu waits for the name";
    // The menu is hidden, not closed, while the text box is open; both confirming and cancelling
    // then close it.
    EXPECT_FALSE(KidsMenu->Visible);
    ASSERT_TRUE(TextInputForm->Visible);
    TextInputForm->TextEditor->SetText(c.name);
    if (c.ok) {
      TextInputForm->Confirm();
    } else {
      TextInputForm->Cancel();
    }
    EXPECT_FALSE(KidsMenu) << c.name;
    EXPECT_EQ(TakeRequests(), c.sent) << c.name;
    EXPECT_EQ(NoticeTexts(), c.notice ? std::vector<std::string>{c.notice}
                                      : std::vector<std::string>{})
        << c.name;
  }
}

TEST_F(KidsMenuTest, TheNannyIsTheSpouseWithinReach) {
  GetOwnMan()->SetX(1000);
  GetOwnMan()->SetY(1000);
  Twb_Man& near = ManAt(kSpouse, 1090, 1120);  // 150 away
  // The reach is 150 pixels in a straight line, the limit included: 90 across and 120 down give
  // 8100 + 14400 = 22500, which is 150 squared. At 151 the spouse is refused, and man 11 is
  // refused as no spouse although he stands 10 away.
  const struct {
    int32_t id, x, y;
    std::vector<std::string> sent;
    const char* notice;
  } cases[] = {
      {kSpouse, 1090, 1120, {Raw({164, 22, kSpouse, 0, 0, 0})}, nullptr},
      {kSpouse, 1151, 1000, {}, "距离太远"},
      {kSpouse, 1150, 1000, {Raw({164, 22, kSpouse, 0, 0, 0})}, nullptr},
      {11, 1010, 1000, {}, "对方不是你的配偶"},
  };
  for (const auto& c : cases) {
    kit->notices.clear();
    near.SetX(c.x);
    near.SetY(c.y);
    Twb_Man& target = c.id == kSpouse ? near : ManAt(c.id, c.x, c.y);
    Press(12);
    EXPECT_FALSE(KidsMenu);
    // Command 12 closes the menu and only changes the cursor; the choice is made by the later
    // pick.
    EXPECT_EQ(Cursor->Kind, 6);
    // PickNanny takes its target from MouseOver, so setting it stands for moving the cursor onto
    // the man.
    MouseOver = static_cast<MapDrawable*>(&target);
    PickNanny();
    EXPECT_EQ(TakeRequests(), c.sent) << c.x;
    EXPECT_EQ(Panel().pendingValue, c.sent.empty() ? 0 : kSpouse) << c.x;
    // Cleared by hand, or the spouse's id from an accepted row would still be there when a refused
    // row expects 0.
    Panel().pendingValue = 0;
    EXPECT_EQ(NoticeTexts(), c.notice ? std::vector<std::string>{c.notice}
                                      : std::vector<std::string>{})
        << c.x;
  }
  // Anything but a man: nothing.
  MouseOver = nullptr;
  PickNanny();
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
