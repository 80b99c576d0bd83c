// The sea-base building window: its stock records read and written, choosing a kind for the
// editor (refused without devices, the water-gate question, pages), the right press, the mode
// buttons, the endings with their requests and the sea port's operations.
#include "features/sea/base/sea_build.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/sea/base/sea_zone_edit.h"
#include "features/sea/sea_answers.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/rect.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// Answers the chat port and keeps each notice as text, slash and colour, so that one string such
// as "装置不足/0" checks both.
class SeaBuildNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  Strings notices;
};

// A stock record as the server sends it: item, two ignored bytes, one ignored byte, count.
std::string StockRecord(uint16_t item, uint16_t count) {
  // Item and count go low byte first, seven bytes in all. The three filler bytes differ from each
  // other and from zero, so reading at a wrong offset shows in the result.
  return std::string{char(item & 0xFF),  char(item >> 8), '\x11', '\x22', '\x33',
                     char(count & 0xFF), char(count >> 8)};
}

// Turns a rectangle into an array, which EXPECT_EQ can compare and print.
std::array<int32_t, 4> Corners(const Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// Screen points of the window's lines (window at 520, 85; lines from (560, 130), 25 apart).
constexpr int32_t kLineX = 570;
int32_t LineY(int32_t line) {
  return 85 + 45 + 25 * line + 5;
}

class SeaBuildTest : public KitTest {
 protected:
  // The notices object belongs to the port layer and notices_ just borrows it. The question box is
  // registered because the gate line opens it. Scene mode 12 differs from the modes 0 and 1 that
  // the endings set, so a change can be seen. The last call empties the request queue, so that
  // later checks find just what the test sent.
  void SetUp() override {
    KitTest::SetUp();
    InstallSeaAnswers();
    notices_ = &LayerAnswer<ChatPort>(std::make_unique<SeaBuildNotices>());
    Handler().AddForm(&OKCancelForm.Create());
    Commute.Create();
    MsgSender.Create();
    MapCtrl.Create();
    SceneCtrl.Create().sceneMode = 12;
    TakeRawQueuedRequests();
  }

  // The editor and the window as message 194 opens them: the stock first, then the layout.
  TSea_Build& Open(const std::string& stock) {
    // Creates a new editor each time. The counts come first because they make the window, which
    // OpenBuildModal then shows.
    SeaZoneEdit.Create();
    Reach<SeaPort>().SetBuildCounts(stock);
    Reach<SeaPort>().OpenBuildModal();
    EXPECT_TRUE(SeaBuild);
    return *SeaBuild;
  }
  TSea_Build& OpenWithStock() {
    return Open(StockRecord(49053, 2) + StockRecord(49054, 5) + StockRecord(49055, 1) +
                StockRecord(49056, 3) + StockRecord(49057, 0));
  }
  // Takes screen points and calls the window directly, so a press reaches it even while it is
  // hidden.
  void Press(int32_t x, int32_t y) { SeaBuild->MouseDown(0, x, y); }
  bool Shown() const { return SeaBuild && SeaBuild->Visible; }
  // The swap empties the list, so each call returns the notices since the one before.
  Strings TakeNotices() {
    Strings taken;
    taken.swap(notices_->notices);
    return taken;
  }
  // Runs the window manager's tick, which frees closed windows.
  void Tick() { Handler().Tick(); }

  SeaBuildNotices* notices_ = nullptr;
};

TEST_F(SeaBuildTest, StockRecordsSetTheirLinesAndSkipOtherItems) {
  struct Case {
    const char* what;
    std::string data;
    std::vector<int32_t> stock;  // lines 0..4
  };
  const Case cases[] = {
      {"all five",
       StockRecord(49053, 1) + StockRecord(49054, 2) + StockRecord(49055, 3) +
           StockRecord(49056, 4) + StockRecord(49057, 65535),
       {1, 2, 3, 4, 65535}},
      {"out of order", StockRecord(49057, 9) + StockRecord(49053, 7), {7, 0, 0, 0, 9}},
      {"unknown items skipped",
       StockRecord(49052, 5) + StockRecord(49058, 5) + StockRecord(49054, 6),
       {0, 6, 0, 0, 0}},
      {"a cut record leaves the ones before",
       StockRecord(49055, 4) + StockRecord(49056, 8).substr(0, 6),
       {0, 0, 4, 0, 0}},
      {"nothing", "", {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // ReadStock leaves lines without a record as they were, so a window kept from the case before
    // would carry its counts into this one.
    SeaBuild.Free();
    TSea_Build& window = OpenSeaBuild();
    window.ReadStock(c.data);
    for (int32_t line = 0; line < TSea_Build::kListSize; ++line) {
      // Lines from 5 on have no kind and must stay 0 whatever the records hold.
      EXPECT_EQ(window.stock[size_t(line)], line < 5 ? c.stock[size_t(line)] : 0)
          << c.what << ", line " << line;
    }
  }
}

TEST_F(SeaBuildTest, PackedStockIsFiveRecordsWithTheCurrentCounts) {
  TSea_Build& window = OpenWithStock();
  window.TakeDevice(5);
  window.TakeDevice(5);
  window.ReturnDevice(3);
  window.TakeDevice(9);  // no kind: no line changes
  EXPECT_EQ(window.PackStock(), std::string("\x9D\xBF\x00\x00\xC8\x02\x00"
                                            "\x9E\xBF\x00\x00\xC8\x03\x00"
                                            "\x9F\xBF\x00\x00\xC8\x01\x00"
                                            "\xA0\xBF\x00\x00\xC8\x03\x00"
                                            "\xA1\xBF\x00\x00\xC8\x01\x00",
                                            35));
}

TEST_F(SeaBuildTest, TheWindowListsTheFiveKindsOnItsFirstPageOnly) {
  TSea_Build& window = OpenWithStock();
  const Strings names = {"炮塔碉堡", "炮台", "水闸门", "大水雷", "小水雷"};
  for (int32_t i = 0; i < TSea_Build::kVisibleLines; ++i)
    EXPECT_EQ(window.visibleLines[size_t(i)], i < 5 ? names[size_t(i)] : "") << i;
  // The count starts after 19 columns, with a Chinese character taken as two: four characters fill
  // 8 and need 11 spaces, three fill 6 and need 13.
  EXPECT_EQ(window.LineText(0), "炮塔碉堡" + std::string(11, ' ') + "2");
  EXPECT_EQ(window.LineText(4), "小水雷" + std::string(13, ' ') + "0");
  window.NextPage();
  EXPECT_EQ(window.page, 1);
  for (const std::string& line : window.visibleLines) EXPECT_EQ(line, "");
  // Page 1 is the last one, so turning further leaves it there.
  window.NextPage();
  EXPECT_EQ(window.page, 1);
  Press(kLineX, LineY(2));
  EXPECT_EQ(window.selectedLine, 2);
  EXPECT_EQ(SeaZoneEdit->chosenKind, 0) << "page 1 holds no facility";
  EXPECT_EQ(SeaZoneEdit->placing, 0);
  EXPECT_TRUE(Shown());
  window.PrevPage();
  EXPECT_EQ(window.page, 0);
  EXPECT_EQ(window.visibleLines[0], "炮塔碉堡");
}

TEST_F(SeaBuildTest, TheWindowAndItsButtonsStandWhereTheLayoutPutsThem) {
  TSea_Build& window = OpenWithStock();
  EXPECT_EQ(Corners(window.GetBoundsRect()), Corners({520, 85, 780, 435}));
  struct Case {
    const char* what;
    Twb_Button* button;
    Rect bounds;  // on the screen, inside the 8-pixel border
  };
  // The four lower buttons are 48 pixels wide and join without gaps from 554 to 746, in the order
  // OK, add, remove, cancel. The page buttons stand above each other in one column from 733 to
  // 751.
  const Case cases[] = {
      {"OK", window.okButton, {554, 393, 602, 413}},
      {"cancel", window.cancelButton, {698, 393, 746, 413}},
      {"add mode", window.addModeButton, {602, 393, 650, 413}},
      {"remove mode", window.removeModeButton, {650, 393, 698, 413}},
      {"page down", window.pageDownButton, {733, 333, 751, 353}},
      {"page up", window.pageUpButton, {733, 113, 751, 133}},
  };
  for (const Case& c : cases) {
    const Point at = c.button->ScreenPos();
    EXPECT_EQ(Corners({at.x, at.y, at.x + c.button->Width, at.y + c.button->Height}),
              Corners(c.bounds))
        << c.what;
    EXPECT_TRUE(c.button->Enabled) << c.what;
  }
  for (Twb_Button* button :
       {window.okButton, window.cancelButton, window.addModeButton, window.removeModeButton})
    EXPECT_TRUE(button->Visible);
}

TEST_F(SeaBuildTest, ThePressFindsTheLineWhoseRowHoldsIt) {
  TSea_Build& window = OpenWithStock();
  struct Case {
    int32_t x, y, line;
  };
  const Case cases[] = {{560, 130, 0},  {559, 130, -1}, {819, 130, 0},
                        {820, 130, -1}, {560, 129, -1}, {560, 154, 0},
                        {560, 155, 1},  {700, 379, 9},  {700, 380, -1}};
  for (const Case& c : cases) EXPECT_EQ(window.LineAt(c.x, c.y), c.line) << c.x << "," << c.y;
}

// Free skips the normal closing, so the lookup used by the editor must turn to null by itself and
// not keep a pointer to the freed window.
TEST_F(SeaBuildTest, AWindowFreedWithTheGlobalsLeavesTheEditorWithoutIt) {
  OpenWithStock();
  ASSERT_EQ(SeaBuildWindow(), SeaBuild.get());
  SeaBuild.Free();
  EXPECT_EQ(SeaBuildWindow(), nullptr);
}

TEST_F(SeaBuildTest, ChoosingALineHandsItsKindToTheEditor) {
  struct Case {
    int32_t line;
    uint8_t kind;
  };
  for (const Case& c : {Case{0, 4}, Case{1, 5}, Case{3, 2}}) {
    TSea_Build& window = OpenWithStock();
    Press(kLineX, LineY(c.line));
    EXPECT_EQ(window.selectedLine, c.line);
    EXPECT_EQ(SeaZoneEdit->chosenKind, c.kind) << c.line;
    EXPECT_EQ(SeaZoneEdit->placing, 1);
    EXPECT_FALSE(Shown()) << "the facility follows the cursor instead";
    EXPECT_TRUE(TakeNotices().empty());
    // Closed and freed here, so that the next line is chosen in a new window with no line
    // selected.
    SeaBuild->CloseForm();
    Tick();
  }
}

// The stock is checked before anything is chosen, so a refusal leaves the editor, the selection
// and the window as they were.
TEST_F(SeaBuildTest, ALineWithoutDevicesChoosesNothingAndKeepsTheWindow) {
  TSea_Build& window = OpenWithStock();
  Press(kLineX, LineY(4));
  EXPECT_EQ(TakeNotices(), Strings{"装置不足/0"});
  EXPECT_EQ(SeaZoneEdit->chosenKind, 0);
  EXPECT_EQ(SeaZoneEdit->placing, 0);
  EXPECT_EQ(window.selectedLine, -1);
  EXPECT_TRUE(Shown());
}

// A press that hits no line keeps selectedLine and acts on it again, which lets the player place
// several devices of one kind without aiming at the line.
TEST_F(SeaBuildTest, APressBesideTheLinesChoosesTheLineChosenBefore) {
  TSea_Build& window = OpenWithStock();
  Press(kLineX, LineY(1));
  ASSERT_EQ(SeaZoneEdit->chosenKind, 5);
  // The battery placed: the editor takes a device and shows the window again.
  SeaZoneEdit->chosenKind = 0;
  // These steps do by hand what the placing would do; four of the five batteries remain, so the
  // kind can be chosen again.
  SeaZoneEdit->placing = 0;
  window.TakeDevice(5);
  window.ShowForm();
  Press(kLineX, 85 + 20);  // above the first line
  EXPECT_EQ(window.selectedLine, 1);
  EXPECT_EQ(SeaZoneEdit->chosenKind, 5);
  EXPECT_FALSE(Shown());
  // The window is still hidden from the press before, but the call reaches it directly; the
  // selection has to survive a press to the left as well.
  Press(520 + 20, LineY(2));  // left of the lines
  EXPECT_EQ(window.selectedLine, 1);
  SeaZoneEdit->chosenKind = 0;
  window.ShowForm();
  // An empty line is a line all the same: it replaces the selection, though it has no kind to hand
  // over.
  Press(kLineX, LineY(5));  // the first empty line: selected, nothing more
  EXPECT_EQ(window.selectedLine, 5);
  EXPECT_EQ(SeaZoneEdit->chosenKind, 0);
}

TEST_F(SeaBuildTest, TheGateLineAsksFirstAndTheAnswerAddsAGate) {
  TSea_Build& window = OpenWithStock();
  Press(kLineX, LineY(2));
  EXPECT_FALSE(Shown());
  ASSERT_EQ(Handler().Modal, OKCancelForm.get());
  EXPECT_EQ(OKCancelForm->Prompt, "要新增或修复水闸门吗");
  OKCancelForm->Confirm();
  EXPECT_EQ(SeaZoneEdit->count, 1) << "gate 2 placed";
  EXPECT_EQ(SeaZoneEdit->facilities[0].x, 4816);
  EXPECT_EQ(window.stock[2], 0) << "its device taken";
  EXPECT_EQ(window.selectedLine, -1);
  EXPECT_EQ(SeaZoneEdit->chosenKind, 0);
  EXPECT_TRUE(Shown());
  EXPECT_NE(Handler().Modal, &window);
}

TEST_F(SeaBuildTest, APressOutsideAddModeDoesNothing) {
  TSea_Build& window = OpenWithStock();
  window.RemoveModeClick();
  Press(kLineX, LineY(0));
  EXPECT_EQ(window.selectedLine, -1);
  EXPECT_EQ(SeaZoneEdit->chosenKind, 0);
  EXPECT_TRUE(Shown());
}

TEST_F(SeaBuildTest, TheRightPressDropsTheChoiceUnlessTheGateQuestionIsOpen) {
  TSea_Build& window = OpenWithStock();
  Press(kLineX, LineY(0));
  ASSERT_FALSE(Shown());
  // The forward works while the window is hidden, which is the state in which a facility follows
  // the cursor. The result tells whether there was a window to take the press.
  EXPECT_TRUE(ForwardSeaBuildRightPress(300, 300));
  EXPECT_EQ(SeaZoneEdit->chosenKind, 0);
  EXPECT_EQ(SeaZoneEdit->placing, 0);
  EXPECT_EQ(window.selectedLine, -1);
  EXPECT_TRUE(Shown());

  Press(kLineX, LineY(2));
  // Kind 6 is set as soon as the question opens, before any answer. The right press must leave it,
  // or a later OK would find no kind chosen.
  ASSERT_EQ(SeaZoneEdit->chosenKind, 6);
  ForwardSeaBuildRightPress(300, 300);
  EXPECT_EQ(SeaZoneEdit->chosenKind, 6) << "the gate question stays open";
  EXPECT_FALSE(Shown());

  SeaBuild->CloseForm();
  Tick();
  // Once the window is closed and freed the forward reports false.
  EXPECT_FALSE(ForwardSeaBuildRightPress(300, 300));
}

// Either mode starts without a choice: leaving add mode drops the kind, the placing and the
// selected line. The page buttons go with the lines, since remove mode shows texts in their place.
TEST_F(SeaBuildTest, TheModeButtonsSwitchTheEditor) {
  TSea_Build& window = OpenWithStock();
  Press(kLineX, LineY(0));
  window.RemoveModeClick();
  EXPECT_EQ(SeaZoneEdit->mode, TZUL_SeaZoneEdit::kRemoveMode);
  EXPECT_EQ(SeaZoneEdit->chosenKind, 0);
  EXPECT_EQ(SeaZoneEdit->placing, 0);
  EXPECT_EQ(window.selectedLine, -1);
  EXPECT_FALSE(window.pageDownButton->Visible);
  EXPECT_FALSE(window.pageUpButton->Visible);
  window.AddModeClick();
  EXPECT_EQ(SeaZoneEdit->mode, TZUL_SeaZoneEdit::kAddMode);
  EXPECT_TRUE(window.pageDownButton->Visible);
  EXPECT_TRUE(window.pageUpButton->Visible);
}

// Cancel, and OK without a change, send A6 03. OK after a change sends A6 01 with the layout, here
// two zero bytes because no facility is left, and then the five stock records. The battery count
// in them is 6: the five at opening and the one returned.
TEST_F(SeaBuildTest, OkAndCancelSendTheirRequestsAndEndTheEditing) {
  struct Case {
    const char* what;
    // A pointer to the member function lets one table run both buttons through the same checks.
    void (TSea_Build::*button)();
    bool placeBattery;
    std::string request;
  };
  const Case cases[] = {
      {"OK unchanged", &TSea_Build::OKClick, false, "A6 03"},
      {"cancel", &TSea_Build::CancelClick, false, "A6 03"},
      {"cancel after a change", &TSea_Build::CancelClick, true, "A6 03"},
      {"OK after removing the only facility, its device back", &TSea_Build::OKClick, true,
       "A6 01 00 00 9D BF 00 00 C8 02 00 9E BF 00 00 C8 06 00 9F BF 00 00 C8 01 00 A0 BF 00 00 "
       "C8 03 00 A1 BF 00 00 C8 00 00"},
  };
  for (const Case& c : cases) {
    // The ending before has set the mode to 1, so without this line the check below would pass
    // even if nothing changed it.
    SceneCtrl->sceneMode = 12;
    TSea_Build& window = OpenWithStock();
    if (c.placeBattery) {
      // A loaded undamaged battery removed: the device comes back.
      SeaZoneEdit->LoadElements(std::string("\x01\x00\x28\x00\x10\x00\x10\xD0\x07\x00\x00", 11));
      window.RemoveModeClick();
      // RemoveHovered acts on the facility at hoverIndex, which is set directly because no mouse
      // moves here.
      SeaZoneEdit->hoverIndex = 0;
      SeaZoneEdit->RemoveHovered();
    }
    (window.*c.button)();
    EXPECT_EQ(TakeQueuedRequests(), Strings{c.request}) << c.what;
    // Editor and window must be gone from the globals at once, before the tick. After the button
    // call the reference to the window is not used again.
    EXPECT_FALSE(SeaZoneEdit) << c.what;
    EXPECT_FALSE(SeaBuild) << c.what;
    EXPECT_EQ(SceneCtrl->sceneMode, 1) << c.what;
    EXPECT_FALSE(Reach<SeaPort>().SeaBuildWindowOpen());
    Tick();
  }
}

// Mend: the scene goes back to its map's own mode, so that the normal map 9857 is drawn again;
// without an editor the mode stays.
TEST_F(SeaBuildTest, EndingTheArrangingOnTheBaseMapReturnsToItsNormalMapMode) {
  // With this map number the ending gives mode 0, where the other tests get 1.
  SceneCtrl->mapNumber = 9857;
  OpenWithStock().CancelClick();
  EXPECT_EQ(SceneCtrl->sceneMode, 0);
  Tick();
  SceneCtrl->sceneMode = 0;
  // The counts alone make a window without an editor, so closing has a window to remove but no
  // arranging to end.
  Reach<SeaPort>().SetBuildCounts(StockRecord(49053, 1));
  Reach<SeaPort>().CloseSeaEditors();
  EXPECT_FALSE(SeaBuild);
  EXPECT_EQ(SceneCtrl->sceneMode, 0) << "no editor: the mode stays";
  Tick();
}

// The counts arrive before the editor exists, so the window is made hidden yet registered, and
// SeaBuildWindowOpen already reports it as open. OpenBuildModal then shows it.
TEST_F(SeaBuildTest, TheStockCountsMakeTheWindowHiddenUntilTheEditorOpens) {
  Reach<SeaPort>().SetBuildCounts(StockRecord(49054, 4));
  ASSERT_TRUE(SeaBuild);
  EXPECT_TRUE(Handler().IsRegistered(SeaBuild.get()));
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(SeaBuild->Enabled);
  EXPECT_FALSE(SeaBuild->pageDownButton->Visible) << "both page buttons hidden at creation";
  EXPECT_FALSE(SeaBuild->pageUpButton->Visible);
  EXPECT_TRUE(Reach<SeaPort>().SeaBuildWindowOpen());
  TSea_Build* window = SeaBuild.get();
  Reach<SeaPort>().SetBuildCounts(StockRecord(49057, 2));
  EXPECT_EQ(SeaBuild.get(), window) << "one window";
  EXPECT_EQ(window->stock[1], 4);
  EXPECT_EQ(window->stock[4], 2);
  // Made modal by hand first, so that the opening has a modal state to remove.
  Handler().SetModal(1, window);
  Reach<SeaPort>().OpenBuildModal();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Handler().Focus, window);
  EXPECT_EQ(Handler().Modal, nullptr) << "the window is not modal";
}

TEST_F(SeaBuildTest, ClosingFromOutsideEndsTheEditorAndTheWindowWithoutARequest) {
  OpenWithStock();
  Reach<SeaPort>().CloseSeaEditors();
  EXPECT_FALSE(SeaBuild);
  EXPECT_FALSE(SeaZoneEdit);
  EXPECT_EQ(SceneCtrl->sceneMode, 1);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "its callers send [166][3]";
  Tick();
}

// The window drawn in a frame: white lines, the one under the mouse red, the selected one on
// its box, the remove mode's texts instead of the lines.
class SeaBuildDrawTest : public KitDrawTest {
 protected:
  // The editor is created before the window opens, as in play, and MapCtrl supplies the view
  // origin for the coordinates. Two kinds have stock, so the other lines show 0.
  void SetUp() override {
    KitDrawTest::SetUp();
    InstallSeaAnswers();
    MapCtrl.Create();
    SeaZoneEdit.Create();
    Reach<SeaPort>().SetBuildCounts(StockRecord(49053, 2) + StockRecord(49057, 12));
    Reach<SeaPort>().OpenBuildModal();
  }
  // Looks for the line's whole text, count included, in one colour at the place where its row
  // starts.
  bool LineShows(int32_t line, uint16_t colour) const {
    return ShowsText(SeaBuild->LineText(line), colour, 560, 130 + 25 * line);
  }
};

TEST_F(SeaBuildDrawTest, TheLineUnderTheMouseIsRedAndTheSelectedOneBoxed) {
  MoveMouse(kLineX, LineY(1));
  Frame();
  EXPECT_TRUE(LineShows(0, 0xFFFF));
  EXPECT_TRUE(LineShows(1, 0xF800));
  // Red must replace the white text and not be drawn beside it.
  EXPECT_FALSE(LineShows(1, 0xFFFF));
  EXPECT_TRUE(ShowsText("新增模式", 0xFFE0, 656, 110));
  // Set directly, because a press would hide the window and leave nothing to draw. The mouse then
  // moves off the lines, so that no line is red.
  SeaBuild->selectedLine = 0;
  MoveMouse(10, 10);
  Frame();
  EXPECT_TRUE(LineShows(0, 0xFFFF));
  EXPECT_TRUE(LineShows(1, 0xFFFF));
  // Colour 31 is the box behind the text. The limit of 100 among 160 * 16 = 2560 pixels leaves
  // room for the text covering part of it; the row below must have none.
  EXPECT_GT(Count(560, 130, Rect{0, 0, 160, 16}, 31), 100) << "the selected line's box";
  EXPECT_EQ(Count(560, 155, Rect{0, 0, 160, 16}, 31), 0);
}

TEST_F(SeaBuildDrawTest, TheCoordinatesAreTheViewOriginPlusTheCursor) {
  MapCtrl->ViewX = 6900;
  MapCtrl->ViewY = 3700;
  // The cursor is given to the editor, and the window writes the sum: 6900 + 300 = 7200 and 3700 +
  // 200 = 3900.
  SeaZoneEdit->MouseMove(300, 200);
  Frame();
  EXPECT_TRUE(ShowsText("座标：7200 3900", 21, 560, 365));
}

TEST_F(SeaBuildDrawTest, APressedLineIsBoxedAtOnce) {
  Frame();
  EXPECT_EQ(Count(560, 130, Rect{0, 0, 160, 16}, 31), 0);
  // Choosing a kind also hides the window, so a later frame would not show the box; the press
  // itself has to paint it.
  SeaBuild->MouseDown(0, kLineX, LineY(0));
  ASSERT_EQ(SeaZoneEdit->chosenKind, 4);
  EXPECT_GT(Count(560, 130, Rect{0, 0, 160, 16}, 31), 100) << "before the next frame";
}

TEST_F(SeaBuildDrawTest, RemoveModeShowsItsTextsInsteadOfTheLines) {
  SeaBuild->RemoveModeClick();
  Frame();
  EXPECT_TRUE(ShowsText("拆除模式", 0xFFE0, 656, 110));
  EXPECT_TRUE(ShowsText("请点选设施来拆除", 0xFFE0, 592, 130));
  EXPECT_FALSE(LineShows(4, 0xFFFF));
  EXPECT_FALSE(SeaBuild->pageDownButton->Visible);
}

}  // namespace
