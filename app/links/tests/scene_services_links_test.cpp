// The shell shows the services' menus in the shared selection list and asks their questions.
#include <gtest/gtest.h>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"

namespace {

// Each test installs the shell's links, makes just the globals its path needs and calls the chat
// port as a service would. The outcome is read from the selection list, the confirmation dialog or
// the queue of requests. There is no fixture, so each test frees the globals itself in its last
// line.
TEST(SceneServicesLinksTest, AMenuFillsTheSelectionListAndItsLineRunsTheProcedure) {
  InstallGameLinks();
  MenuHandler.Create();
  TVorn_Form& list = SelectionList.Create();
  int32_t chosen = 0;
  ListMenu menu;
  menu.picture = "add005";
  menu.left = 280, menu.top = 120, menu.width = 238, menu.height = 210;
  menu.title = "Pills";
  menu.titleColour = 2113;
  menu.titleTop = 16;
  menu.lines = {"one", "two"};
  menu.lineHeight = 30;
  menu.textTop = 50;
  menu.value = 4;
  // The callback writes to a local by reference, so it may run only while this test's frame is
  // alive.
  menu.chosen = [&chosen](int32_t line) { chosen = line; };
  Reach<ChatPort>().ShowSelectionList(menu);
  EXPECT_TRUE(list.Shown);
  EXPECT_EQ(list.Mode, 1);
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(list.BackPictureName, "add005");
  EXPECT_EQ(list.Left, 280);
  EXPECT_EQ(list.Title, "Pills");
  EXPECT_EQ(list.TitleTop, 16);
  EXPECT_EQ(list.LineHeight, 30);
  EXPECT_EQ(list.TextTop, 50);
  EXPECT_EQ(list.Context2, 4);
  list.OnChoose(2);
  EXPECT_EQ(chosen, 2);
  // The list is still shown from the first call. The new menu has one line, so a count of 2 proves
  // that the second call left the lines alone.
  menu.lines = {"other"};
  Reach<ChatPort>().ShowSelectionList(menu);
  EXPECT_EQ(list.Lines.size(), 2u) << "a shown list keeps its lines";
  FreeAllGlobals();
}

// Both divorce services ask first; the command panel sends the paid divorce once confirmed.
TEST(SceneServicesLinksTest, TheDivorceServicesAskBeforeThePanelAnswers) {
  InstallGameLinks();
  MenuHandler.Create();
  MenuHandler->AddForm(&OKCancelForm.Create());
  Commute.Create();
  MsgSender.Create();
  Reach<ChatPort>().ConfirmForcedDivorce();
  EXPECT_EQ(OKCancelForm->Prompt, "你确定要离婚吗？");
  // Taking the requests also empties the queue, so this check sees only what the question itself
  // sent, and the next one only what the confirmation sent.
  EXPECT_TRUE(TakeQueuedRequests().empty());
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"8A 12"});
  Reach<ChatPort>().ConfirmDivorce();
  OKCancelForm->Confirm();  // no spouse online: nothing sent
  EXPECT_TRUE(TakeQueuedRequests().empty());
  FreeAllGlobals();
}

// The confirmed blast ship is bought by the command panel's answer.
TEST(SceneServicesLinksTest, TheConfirmedBlastShipIsBought) {
  InstallGameLinks();
  Commute.Create();
  MsgSender.Create();
  Reach<ChatPort>().BombBoatConfirmed();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9E 48"});
  FreeAllGlobals();
}

}  // namespace
