// The martial-arts window: the role's arts sorted into category pages, the controls a refresh
// shows, the choice of the art in use ([97]) and the battle's refusals and hot-key hints.
#include "windows/skills/wugon_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/weapon_class.h"
#include "gfx/back_surface.h"
#include "gfx/text_setting.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/skills/martial_lists.h"
#include "windows/skills/skills_answers.h"
#include "windows/skills/wugon_widgets.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

using namespace std::string_literals;

// Each test picture is filled with one colour of its own, so a single pixel tells which picture
// was drawn.
constexpr uint16_t kEmptyColour = 0x1111, kEmptyTraditionalColour = 0x2222, kSwordPage = 0x3333;
constexpr uint16_t kBlade = 901;  // item 900 + k is of kind k: 901 a blade, weapon class 11

// Stands in for the battle and answers only whether one runs and of which kind. Tests change the
// fields after the relay is set up, and the next question sees the new value.
struct WugonBattle {
  bool BattleRunning() const { return running; }
  int32_t BattleKind() const { return kind; }
  bool running = false;
  int32_t kind = 0;
};

// One row of skill data in short form. A code is one above the list it leads to: code 3 puts the
// art into list 2, and code 0 means no category. The id also gives the name, "art" and the number.
struct Art {
  uint16_t id;
  std::array<uint8_t, 3> codes;
  uint8_t group = 0;
  uint8_t unique = 0;
};

// Builds the role, the skill data and the item table by hand, opens the real window on them and
// reads the result from its controls, the drawn pixels, the notices and the queue of outgoing
// messages. A test calls Learn before Open, because the window builds its pages from the role's
// arts when it refreshes.
class WugonFormTest : public KitDrawTest {
 protected:
  // The relay passes battle questions to battle_ and collects notice texts in notices_, where a
  // refused choice can be read. The items run from 900 to 906, one for each weapon kind from 0 to
  // 6.
  void SetUp() override {
    KitDrawTest::SetUp();
    Commute.Create();
    MsgSender.Create();
    KitRelay& kit = RelayBattle(battle_);
    kit.notice = [this](const std::string& text, int32_t) { notices_.push_back(text); };
    wb_Role1.Create();
    TItemTable& items = ItemTable.Create();
    for (uint8_t kind = 0; kind <= 6; ++kind)
      items.Add(ItemDef().SetName("w").SetId(uint16_t(kBlade - 1 + kind)).SetKind(kind));
  }

  // The skill data with the arts, the role holding them at level 10 + position.
  void Learn(const std::vector<Art>& arts) {
    // Names are appended to what is already there, so a test that learns several times has to
    // clear them in between, while the attribute rows are created from this call's arts.
    NQV_KFManager& data = SkillData();
    std::vector<KFAtrRec> rows;
    for (const Art& art : arts) {
      data.Names.push_back({art.id, "art" + std::to_string(art.id)});
      KFAtrRec row;
      row.id = art.id;
      row.categories = art.codes;
      row.specialGroup = art.group;
      row.uniqueMark = art.unique;
      rows.push_back(row);
    }
    KFAtr.Create(rows);
    // The role's skill array is filled for 50 arts at most, and the count is cut to the same
    // limit. The art at position 0 has level 10, so 1027 learned first reads "art1027 10级".
    for (size_t i = 0; i < arts.size() && i < 50; ++i)
      wb_Role1->skills[i] = {0, uint16_t(10 + i), 0, arts[i].id};
    wb_Role1->skillCount = uint8_t(std::min<size_t>(arts.size(), 50));
  }
  // The explicit refresh builds the pages from the role as it stands now. Tests that open the
  // window in a loop take it out of MenuHandler before the next round.
  Twb_WugonForm& Open() {
    Twb_WugonForm& form = WugonForm.Create();
    MenuHandler->AddForm(&form);
    MenuHandler->SetFocus(&form);
    form.RefreshSkills();
    return form;
  }
  // The page of the category code (it must list something).
  static void SelectCode(Twb_WugonForm& form, int32_t code) {
    // A button's page is FirstVisibleCategory plus its row. Moving the column so that the wanted
    // page comes first lets row 0 select it, even a page that ten buttons would not reach.
    for (int32_t page = 0; page < form.PageCount(); ++page) {
      if (form.Lists().pages[size_t(page)] != code) continue;
      form.FirstVisibleCategory = page;
      form.SelectCategory(0);
      return;
    }
    FAIL() << "no page " << code;
  }
  static std::vector<uint16_t> ListOf(const Twb_WugonForm& form, int32_t code) {
    return {form.List(code).begin(), form.List(code).begin() + form.Count(code)};
  }
  // Empties the queue as it reads, so each call returns only what was sent since the last one.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> sent(Commute->normalQueue.begin(), Commute->normalQueue.end());
    Commute->normalQueue.clear();
    return sent;
  }
  // Gives one entry for each art line. A hidden line counts as unmarked, whatever its Marked field
  // still holds.
  static std::vector<bool> Marks(const Twb_WugonForm& form) {
    std::vector<bool> marks;
    for (auto* line : form.ArtLines) marks.push_back(line->Visible && line->Marked);
    return marks;
  }

  WugonBattle battle_;
  std::vector<std::string> notices_;
};

TEST_F(WugonFormTest, WithoutSkillsTheEmptyPictureShowsAndNoControl) {
  OpenPictures({{"frm002s", 523, 458, kEmptyColour},
                {"frm002", 523, 458, kEmptyTraditionalColour},
                {"wug003", 523, 458, kSwordPage}});
  const struct {
    int32_t traditional;
    uint16_t colour;
  } cases[] = {{0, kEmptyColour}, {1, kEmptyTraditionalColour}};
  for (const auto& c : cases) {
    // The setting has to be in place before the window opens and draws, since it decides between
    // the two empty pictures.
    TraditionalTextSetting = c.traditional;
    Twb_WugonForm& form = Open();
    Frame();
    EXPECT_EQ(Pixel(160, 40), c.colour) << c.traditional;
    for (int32_t i = 0; i < form.Children.Count(); ++i) {
      const Twb_GrBasic* child = form.Children.Get(i);
      // The close button is the one control that may stay visible on an empty window.
      if (dynamic_cast<const Twb_CloseButton*>(child)) continue;
      EXPECT_FALSE(child->Visible) << "child " << i << " with " << c.traditional;
    }
    MenuHandler->RemoveForm(&form);
  }
  // The setting is global, so it goes back to 0 before the part with a learned art, whose code 3
  // leads to the sword page.
  TraditionalTextSetting = 0;
  Learn({{1027, {3, 0, 0}}});
  Open();
  Frame();
  EXPECT_EQ(Pixel(160, 40), kSwordPage) << "the sword page";
}

// A refresh keeps the selected page's button among the ten shown and the column within the
// pages; the category arrows show where the column can scroll.
TEST_F(WugonFormTest, TheCategoryArrowsShowWhenThePagesOutnumberTheButtons) {
  // With ten buttons the column can start at most at pages - 10. For 11 pages a start of 2 falls
  // back to 1. With 12 pages, selected page 11 lies below rows 0 to 9 and pulls the start to 2,
  // while page 0 above a column starting at 2 pulls it to 0. Page 12 of 9 no longer exists, so
  // both return to 0.
  const struct {
    int32_t pages, firstVisible, selected;
    int32_t first, page;  // after the refresh
    bool up, down;
  } cases[] = {
      {9, 0, 0, 0, 0, false, false},   {10, 0, 0, 0, 0, false, false},
      {11, 0, 0, 0, 0, false, true},   {11, 1, 1, 1, 1, true, false},
      {12, 1, 1, 1, 1, true, true},    {11, 2, 2, 1, 2, true, false},  // fewer pages than before
      {12, 0, 11, 2, 11, true, false},                                 // selected at the bottom
      {12, 2, 0, 0, 0, false, true},                                   // selected above the column
      {9, 3, 12, 0, 0, false, false},                                  // selected page gone
  };
  for (const auto& c : cases) {
    // Each code gets exactly one art, so the number of arts is the number of pages.
    std::vector<Art> arts;
    for (int32_t code = 1; code <= c.pages; ++code)
      arts.push_back({uint16_t(1000 + code), {uint8_t(code), 0, 0}});
    Learn(arts);
    Twb_WugonForm& form = Open();
    // Open has already refreshed once; the state is written afterwards and refreshed again, so the
    // second refresh has to repair it.
    form.FirstVisibleCategory = c.firstVisible;
    form.SelectedPage = c.selected;
    form.RefreshSkills();
    const std::string at = std::to_string(c.pages) + " " + std::to_string(c.firstVisible) + " " +
                           std::to_string(c.selected);
    EXPECT_EQ(form.PageCount(), c.pages);
    EXPECT_EQ(form.FirstVisibleCategory, c.first) << at;
    EXPECT_EQ(form.SelectedPage, c.page) << at;
    EXPECT_EQ(form.CategoriesUp->Visible, c.up) << at;
    EXPECT_EQ(form.CategoriesDown->Visible, c.down) << at;
    int32_t buttons = 0;
    for (auto* button : form.CategoryButtons) buttons += button->Visible;
    EXPECT_EQ(buttons, std::min(c.pages, 10));
    // The selected page's button sits at row page - first. For page 11 with the column at 2 that
    // is row 9, the last button.
    EXPECT_EQ(form.CategoryButtons[size_t(c.page - c.first)]->State, 1) << at;
    MenuHandler->RemoveForm(&form);
    // Learn only appends names, so they are cleared here to keep one round's arts out of the next.
    SkillData().Names.clear();
  }
}

// Turning pages moves the selection, not the column; scrolling the column moves the buttons,
// not the selection; each arrow hides at its end.
TEST_F(WugonFormTest, PagesTurnAndTheColumnScrollsEachWithItsArrows) {
  // Twelve pages against ten buttons leave the column three positions, 0 to 2, enough to see both
  // arrows, each alone and together.
  std::vector<Art> arts;
  for (int32_t code = 1; code <= 12; ++code)
    arts.push_back({uint16_t(1000 + code), {uint8_t(code), 0, 0}});
  Learn(arts);
  Twb_WugonForm& form = Open();
  using F = Twb_WugonForm;
  const auto select = [&form](int32_t row) { return [&form, row] { form.SelectCategory(row); }; };
  const auto call = [&form](void (F::*step)()) { return [&form, step] { (form.*step)(); }; };
  // The steps build on each other, so their order matters. The last button is row 9 while the
  // column starts at 2, which selects page 11; after scrolling back up, row 0 is page 0 again.
  const struct {
    const char* step;
    std::function<void()> act;
    int32_t page, first;
    bool prev, next, up, down;
  } steps[] = {
      {"next", call(&F::NextCategory), 1, 0, true, true, false, true},
      {"column down", call(&F::ScrollCategoriesDown), 1, 1, true, true, true, true},
      {"column down to its end", call(&F::ScrollCategoriesDown), 1, 2, true, true, true, false},
      {"column down past its end", call(&F::ScrollCategoriesDown), 1, 2, true, true, true, false},
      {"last button", select(9), 11, 2, true, false, true, false},
      {"next past the last", call(&F::NextCategory), 11, 2, true, false, true, false},
      {"previous", call(&F::PrevCategory), 10, 2, true, true, true, false},
      {"column up", call(&F::ScrollCategoriesUp), 10, 1, true, true, true, true},
      {"column up to its end", call(&F::ScrollCategoriesUp), 10, 0, true, true, false, true},
      {"first button", select(0), 0, 0, false, true, false, true},
      {"previous past the first", call(&F::PrevCategory), 0, 0, false, true, false, true},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(form.SelectedPage, s.page) << s.step;
    EXPECT_EQ(form.FirstVisibleCategory, s.first) << s.step;
    EXPECT_EQ(form.PrevPage->Visible, s.prev) << s.step;
    EXPECT_EQ(form.NextPage->Visible, s.next) << s.step;
    EXPECT_EQ(form.CategoriesUp->Visible, s.up) << s.step;
    EXPECT_EQ(form.CategoriesDown->Visible, s.down) << s.step;
    // When the selected page has been scrolled out, no button may be lit: with page 1 selected and
    // the column at 2, every row must have State 0.
    for (int32_t row = 0; row < Twb_WugonForm::kCategoryButtons; ++row) {
      EXPECT_EQ(form.CategoryButtons[size_t(row)]->State, s.first + row == s.page ? 1 : 0)
          << s.step << " row " << row;
    }
    // The caption proves that the list follows the page and not only the buttons. Page 11 holds
    // the twelfth art at level 21, so it reads "art1012 21级".
    EXPECT_EQ(form.ArtLines[0]->Caption,
              "art" + std::to_string(1001 + s.page) + " " + std::to_string(10 + s.page) + "级")
        << s.step;
  }
}

TEST_F(WugonFormTest, ArtsAreSortedIntoTheirCategories) {
  // A self-made art has no attribute codes in Learn below; its own category field places it in
  // list 2.
  SelfMadeArtRec own;
  own.id = 12345;
  own.category = 2;  // a sword art
  own.name = "自创剑";
  SkillData().UpdateSelfMadeArt(own);
  // The arts are chosen to meet one sorting rule each. 4032 has codes 6 and 12: the second puts it
  // in list 11, while the first leads to list 15 instead of 5. 2301 and 2302 differ only in their
  // special group, which sends the one to 15 and leaves the other in 5.
  Learn({{4032, {6, 12, 0}},
         {2203, {6, 0, 0}},
         {2301, {6, 0, 0}, 3},
         {2302, {6, 0, 0}, 0},
         {3001, {3, 1, 0}, 0, 1},
         {3002, {3, 0, 0}, 1, 1},
         {4251, {8, 0, 0}},
         {12345, {}},
         {7777, {}}});
  // Position 8 held 7777, which has a name but no codes. Its replacement has no data at all, and
  // neither kind may add a page or stop the build.
  wb_Role1->skills[8].id = 7778;  // unknown to the skill data
  const MartialLists lists = MartialLists::Build(*wb_Role1, SkillData());
  const struct {
    int32_t code;
    std::vector<uint16_t> arts;
  } cases[] = {
      {5, {2302}},                           // "内功" without 4032, 2203 and special group 3
      {11, {4032}},                          // 4032's other category
      {15, {4032, 2203, 2301, 3002, 4251}},  // "特殊技巧"
      {16, {3001, 3002}},                    // unique arts only here
      {2, {12345}},                          // the self-created art's category ...
      {13, {12345}},                         // ... and "拆招卸力"
      {0, {}},                               // 3001's own codes list nothing
      {7, {4251}},
  };
  for (const auto& c : cases) {
    // A list has a fixed length, so only its first counts[code] entries are compared.
    EXPECT_EQ(
        std::vector<uint16_t>(lists.lists[size_t(c.code)].begin(),
                              lists.lists[size_t(c.code)].begin() + lists.counts[size_t(c.code)]),
        c.arts)
        << c.code;
  }
  // The lists with entries are 2, 5, 7, 11, 13, 15 and 16; an empty list gets no page.
  EXPECT_EQ(lists.pageCount, 7);
}

TEST_F(WugonFormTest, AListStopsAtFiftyArts) {
  std::vector<Art> arts;
  // Both codes lead to list 2, so 50 arts ask for 100 places. Each art takes two neighbouring
  // places, art i at 2i and 2i + 1, which fills the list after 25 arts: place 49 holds the art
  // with i = 24, number 1124.
  for (uint16_t i = 0; i < 50; ++i) arts.push_back({uint16_t(1100 + i), {3, 3, 0}});
  Learn(arts);
  testing::internal::CaptureStderr();
  const MartialLists lists = MartialLists::Build(*wb_Role1, SkillData());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "martial-arts window: category 2 is full, 50 entries left out\n")
      << "one line for the list";
  EXPECT_EQ(lists.counts[2], 50) << "the second code of each art is dropped";
  EXPECT_EQ(lists.lists[2][49], 1124);
}

TEST_F(WugonFormTest, ChoosingMovesTheMarkAndSendsTheArtOrClearsIt) {
  Learn({{1027, {3, 0, 0}}, {1028, {3, 0, 0}}, {4032, {6, 0, 0}}});
  // The slot of a category holds the art in use there, and the window takes its first mark from
  // it.
  wb_Role1->martialSlots[2] = 1027;
  Twb_WugonForm& form = Open();
  SelectCode(form, 2);
  EXPECT_EQ(Marks(form), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(form.ArtLines[0]->Caption, "art1027 10级");
  // A request is 0x61, the category and the art's id with its low byte first: 1027 is 0x0403 and
  // goes out as 03 04. Pressing the marked line sends id 0 and clears the mark; pressing another
  // line moves it. The mark follows the press at once, without waiting for an answer.
  const struct {
    int32_t row;
    std::string sent;
    std::vector<bool> marks;
  } steps[] = {
      {0, "\x61\x02\x00\x00"s, {false, false, false, false, false}},
      {1, "\x61\x02\x04\x04"s, {false, true, false, false, false}},
      {0, "\x61\x02\x03\x04"s, {true, false, false, false, false}},
  };
  for (const auto& step : steps) {
    form.ChooseArt(step.row);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{step.sent}) << step.row;
    EXPECT_EQ(Marks(form), step.marks) << step.row;
  }
  // 4032 shows a mark on this page although no slot was set for it and it was never pressed.
  SelectCode(form, kSpecialTechniques);
  EXPECT_EQ(Marks(form), (std::vector<bool>{true, false, false, false, false}));
  form.ChooseArt(0);
  EXPECT_TRUE(TakeSent().empty()) << "the special techniques are never chosen";
}

// The line under the mouse is white on a red box whether or not it carries the mark; the mark's
// red shows once the mouse has left. A press, and the server's refresh after it, change the mark
// only.
TEST_F(WugonFormTest, AHoveredLineStaysWhiteOnRedThroughPressesAndRefreshes) {
  Learn({{1027, {3, 0, 0}}, {1028, {3, 0, 0}}});
  Twb_WugonForm& form = Open();
  Twb_WugonLabel& line = *form.ArtLines[0];
  // Four pixels inside the line's corner are enough to hover over it; the point 5, 5 used for
  // leaving lies off the line.
  const int32_t x = form.Left + line.Left + 4, y = form.Top + line.Top + 4;
  const auto press = [&line] { line.MouseDown(0, 0, 0); };
  const auto hover = [this, x, y] { MoveMouse(x, y); };
  const auto leave = [this] { MoveMouse(5, 5); };
  // The steps run in sequence and tell the three states apart: hovered is white on red, marked
  // without the mouse is red without a box, and neither is 0x0841 without a box.
  const struct {
    const char* step;
    std::function<void()> act;
    bool marked;
    uint16_t font, back;
  } steps[] = {
      {"hovered", hover, false, 0xFFFF, 0xF800},
      {"pressed", press, true, 0xFFFF, 0xF800},
      {"answered",
       [&] {
         // The server's answer is played by writing the slot and refreshing, which must agree with
         // the mark the press has already set.
         wb_Role1->martialSlots[2] = 1027;
         form.RefreshSkills();
       },
       true, 0xFFFF, 0xF800},
      {"left", leave, true, 0xF800, 0},
      {"hovered again", hover, true, 0xFFFF, 0xF800},
      {"pressed again", press, false, 0xFFFF, 0xF800},
      {"answered again",
       [&] {
         wb_Role1->martialSlots[2] = 0;
         form.RefreshSkills();
       },
       false, 0xFFFF, 0xF800},
      {"left again", leave, false, 0x0841, 0},
  };
  for (const auto& s : steps) {
    s.act();
    // The first frame lets the mouse position take effect. The surface is then cleared, so the
    // pixels counted below come from the second frame alone.
    Frame();
    BackSurface->Fill(0);
    Frame();
    EXPECT_EQ(line.Marked, s.marked) << s.step;
    EXPECT_EQ(line.FontColor, s.font) << s.step;
    EXPECT_EQ(line.BackColor, s.back) << s.step;
    int32_t font = 0, back = 0;
    for (int32_t py = form.Top + line.Top; py < form.Top + line.Top + 15; ++py) {
      for (int32_t px = form.Left + line.Left; px < form.Left + line.Left + 128; ++px) {
        font += Pixel(px, py) == s.font;
        // A back colour of 0 means no box. It equals the cleared surface, so those pixels are not
        // counted.
        back += s.back != 0 && Pixel(px, py) == s.back;
      }
    }
    EXPECT_GT(font, 0) << s.step << ": the caption is drawn in its colour";
    if (s.back != 0) {
      EXPECT_GT(back, 0) << s.step << ": on the hover box";
    }
  }
  // Two presses give two messages, one choosing 1027 and one clearing it; the refreshes in between
  // send nothing.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"\x61\x02\x03\x04"s, "\x61\x02\x00\x00"s}));
}

TEST_F(WugonFormTest, AChosenSpecialAttackIsClearedWithItsWeaponCategory) {
  InstallSkillsAnswers();  // the request builder asks them for a special attack's category
  Learn({{5500, {12, 0, 0}, 0, 1}, {5506, {3, 0, 0}, 0, 1}, {3001, {3, 0, 0}, 0, 1}});
  // Special attacks keep their place in the slot of a weapon category, so two lines of the unique
  // page can be marked at once, one through slot 11 and one through slot 2.
  wb_Role1->martialSlots[11] = 5500;
  wb_Role1->martialSlots[2] = 5506;
  Twb_WugonForm& form = Open();
  SelectCode(form, kUniqueArts);
  EXPECT_EQ(Marks(form), (std::vector<bool>{true, true, false, false, false}));
  form.ChooseArt(0);
  // 5500 is cleared with category 11, 0x0B, and not with the number of the page on which it was
  // pressed.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x61\x0B\x00\x00"s});
  form.ChooseArt(1);
  EXPECT_TRUE(TakeSent().empty()) << "5506 has no weapon category";
  form.ChooseArt(2);
  // 3001 is no special attack, so it goes out with the unique page's own category, 16 or 0x10, and
  // its id 0x0BB9 low byte first. Choosing it takes the marks from both special attacks.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x61\x10\xB9\x0B"s});
  EXPECT_EQ(Marks(form), (std::vector<bool>{false, false, true, false, false}));
  form.ChooseArt(0);
  // 0x157C is 5500, sent low byte first after its category 11.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x61\x0B\x7C\x15"s})
      << "a special attack chosen goes with its weapon category";
  EXPECT_EQ(Marks(form), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(WugonFormTest, InABattleTheLinesOfTheWeaponsCategoryHintTheirHotKeys) {
  std::vector<Art> arts;
  // Seven arts on five lines leave two scroll steps. Code 1 leads to list 0, the category of a
  // blade, while 1300 gives a second page that does not match the weapon.
  for (uint16_t i = 0; i < 7; ++i) arts.push_back({uint16_t(1200 + i), {1, 0, 0}});
  arts.push_back({1300, {3, 0, 0}});
  Learn(arts);
  wb_Role1->equip[Twb_Role::kWeaponSlot].id = kBlade;
  battle_.running = true;
  Twb_WugonForm& form = Open();
  SelectCode(form, 0);
  EXPECT_EQ(form.ArtLines[0]->Hint, "Ctrl+F1");
  EXPECT_EQ(form.ArtLines[1]->Hint, "Ctrl+F2");
  // The battle's Ctrl+F2 reads the same entry; past the list or its rows nothing is bound.
  InstallSkillsAnswers();
  EXPECT_EQ(Reach<SkillsPort>().ArtHotkey(0, 1), 1201);
  // The list has rows 0 to 6, so row 7 is the first without an art. Row 50 lies past the length of
  // a list and 17 past the last category; these too must answer 0 and not read beyond the arrays.
  EXPECT_EQ(Reach<SkillsPort>().ArtHotkey(0, 7), 0);
  EXPECT_EQ(Reach<SkillsPort>().ArtHotkey(0, 50), 0);
  EXPECT_EQ(Reach<SkillsPort>().ArtHotkey(17, 0), 0);
  form.ScrollArtsDown();
  form.ScrollArtsDown();
  EXPECT_FALSE(form.ArtsDown->Visible);
  EXPECT_TRUE(form.ArtsUp->Visible);
  // After two scrolls the first line shows entry 2, whose key is F3, so the key stays with the art
  // and not with the line.
  EXPECT_EQ(form.ArtLines[0]->Hint, "Ctrl+F3") << "counted from the list's top";
  SelectCode(form, 2);
  EXPECT_EQ(form.ArtLines[0]->Hint, "") << "not the weapon's category";
  // The kind changes while the window is open, so the refusal has to be decided at the press. It
  // leaves a notice and sends nothing.
  battle_.kind = 9;
  form.ChooseArt(0);
  EXPECT_EQ(notices_, std::vector<std::string>{"自创武功时不能换武功"});
  EXPECT_TRUE(TakeSent().empty());
}

// The hot-key hint is drawn right of the line under the mouse, yellow on near-black, only in a
// battle and only on the page of the weapon's category.
TEST_F(WugonFormTest, TheHotKeyHintShowsRightOfTheHoveredLineInABattle) {
  Learn({{1200, {1, 0, 0}}, {1300, {3, 0, 0}}});
  wb_Role1->equip[Twb_Role::kWeaponSlot].id = kBlade;
  const struct {
    bool battle;
    int32_t code;
    bool hint;
  } cases[] = {{true, 0, true}, {true, 2, false}, {false, 0, false}};
  for (const auto& c : cases) {
    battle_.running = c.battle;
    Twb_WugonForm& form = Open();
    // The page is chosen before the mouse moves, so the hover falls on the line whose hint is
    // wanted.
    SelectCode(form, c.code);
    const Twb_WugonLabel& line = *form.ArtLines[0];
    const int32_t x = form.Left + line.Left, y = form.Top + line.Top;
    MoveMouse(x + 4, y + 4);
    BackSurface->Fill(0);
    Frame();
    int32_t box = 0, text = 0;
    // A line is 128 pixels wide, so the scan begins just past its right edge and covers 100 pixels
    // over the line's height. Both the box colour and the text colour must appear there for the
    // hint to count as drawn.
    for (int32_t py = y; py < y + 15; ++py) {
      for (int32_t px = x + 128; px < x + 228; ++px) {
        box += Pixel(px, py) == 0x0841;
        text += Pixel(px, py) == 0xFFE0;
      }
    }
    EXPECT_EQ(box > 0 && text > 0, c.hint) << c.battle << " " << c.code;
    EXPECT_EQ(line.Hint, c.hint ? "Ctrl+F1" : "") << c.battle << " " << c.code;
    // The mouse leaves and a frame is drawn before the window is removed, so no hover carries over
    // into the next case.
    MoveMouse(5, 5);
    Frame();
    MenuHandler->RemoveForm(&form);
  }
}

// The close button hides the window; in a battle its press also drops the battle's pending
// command.
TEST_F(WugonFormTest, TheCloseDropsTheBattlesPendingCommandOnlyInABattle) {
  // Counts the cancel calls in place of the real stage. Ownership goes to the layer, and the test
  // keeps a reference to read the counter.
  struct CancellingStage final : BattleStagePort {
    void CancelCommand() override { ++cancels; }
    int32_t cancels = 0;
  };
  CancellingStage& stage = LayerAnswer<BattleStagePort>(std::make_unique<CancellingStage>());
  RelayBattle(battle_);
  Learn({{1027, {3, 0, 0}}});
  Twb_WugonForm& form = Open();
  Twb_CloseButton* close = nullptr;
  // The close button is picked out of the window's children by its type.
  for (int32_t i = 0; i < form.Children.Count(); ++i) {
    if (auto* button = dynamic_cast<Twb_CloseButton*>(form.Children.Get(i))) close = button;
  }
  ASSERT_NE(close, nullptr);
  const struct {
    bool battle;
    int32_t cancels;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    battle_.running = c.battle;
    stage.cancels = 0;
    // State is put back before each press, so the second case starts from the same button as the
    // first.
    close->State = 0;
    close->MouseDown(0, 0, 0);
    EXPECT_EQ(stage.cancels, c.cancels) << c.battle;
  }
}

TEST_F(WugonFormTest, AnArtScrollBeyondTheListStartsAgainAtTheTop) {
  std::vector<Art> arts;
  // Eight arts on five lines allow a scroll of up to 3, so both steps count.
  for (uint16_t i = 0; i < 8; ++i) arts.push_back({uint16_t(1200 + i), {1, 0, 0}});
  Learn(arts);
  Twb_WugonForm& form = Open();
  form.ScrollArtsDown();
  form.ScrollArtsDown();
  EXPECT_EQ(form.ArtScroll[0], 2);
  // With six arts the largest scroll is 1. The old value 2 is beyond it and goes to 0, not to the
  // nearest valid 1.
  wb_Role1->skillCount = 6;
  form.RefreshSkills();
  EXPECT_EQ(form.ArtScroll[0], 0);
  EXPECT_EQ(form.ArtLines[0]->Caption, "art1200 10级");
}

TEST_F(WugonFormTest, WeaponClassesAndSpecialAttacksPickTheirCategories) {
  // Items 901 to 905 have weapon classes 11 to 15, whose categories do not follow the same order.
  // Class 0 stands for kinds 0 and 6 and for item 7, which is not in the table, and it leads to
  // category 11.
  const struct {
    uint16_t item;
    int32_t weaponClass, category;
  } weapons[] = {{900, 0, 11}, {901, 11, 0}, {902, 12, 2}, {903, 13, 4},
                 {904, 14, 1}, {905, 15, 3}, {906, 0, 11}, {7, 0, 11}};
  for (const auto& w : weapons) {
    EXPECT_EQ(WeaponClassOf(w.item), w.weaponClass) << w.item;
    EXPECT_EQ(CategoryOfWeaponClass(w.weaponClass), w.category) << w.item;
  }
  // 255 means no weapon category. 5499 and 5533 lie just outside the range 5500 to 5532, and 5506
  // lies inside it but still has none.
  const std::pair<uint16_t, uint8_t> attacks[] = {{5500, 11},  {5532, 11},  {5501, 2},  {5526, 2},
                                                  {5507, 0},   {5517, 0},   {5509, 3},  {5528, 3},
                                                  {5510, 4},   {5521, 4},   {5522, 1},  {5506, 255},
                                                  {5499, 255}, {5533, 255}, {1027, 255}};
  for (const auto& [id, category] : attacks) EXPECT_EQ(SpecialAttackCategory(id), category) << id;
}

TEST_F(WugonFormTest, InASchoolContestOnlyTheArtsTheSchoolAllowsAreChosen) {
  Learn({{1901, {3, 0, 0}}, {1201, {3, 0, 0}}});
  // The role's id matches the man created as 7, so the own man belongs to this role. The school is
  // set after both exist and checked at once, because the contest rule would otherwise test
  // nothing.
  wb_Role1->roleId = 7;
  PlayerManager.Create();
  ManManager.Create(7).AddOwnMan();
  wb_Role1->SetSchool(19);
  ASSERT_EQ(wb_Role1->GetSchool(), 19);
  battle_.running = true;
  battle_.kind = 10;
  Twb_WugonForm& form = Open();
  // Row 1 holds 1201, which school 19 may not use in a contest, battle kind 10. The refusal leaves
  // a notice and no message, and the allowed 1901, 0x076D, still goes out afterwards.
  form.ChooseArt(1);
  EXPECT_EQ(notices_, std::vector<std::string>{"门派竞技不可用此武功"});
  EXPECT_TRUE(TakeSent().empty());
  form.ChooseArt(0);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x61\x02\x6D\x07"s});
}

TEST_F(WugonFormTest, ArtNineThousandNineHundredNinetyNineReadsItsOwnRow) {
  Learn({{1027, {3, 0, 0}}, {9999, {1, 0, 0}}});
  const MartialLists lists = MartialLists::Build(*wb_Role1, SkillData());
  // The two arts have different codes, so 9999 counted under list 0 shows that its category came
  // from its own row and not from that of 1027.
  EXPECT_EQ(lists.counts[0], 1);
  EXPECT_EQ(lists.counts[2], 1);
}

// The skills button's window takes the focus with its lists rebuilt; the role's and the
// server's refreshes rebuild it.
TEST_F(WugonFormTest, TheSkillsAnswersOpenAndRefreshTheWindow) {
  InstallSkillsAnswers();
  Learn({{1027, {3, 0, 0}}});
  Twb_WugonForm& form = WugonForm.Create();
  MenuHandler->AddForm(&form);
  Reach<SkillsPort>().OpenSkillsWindow(SysWindow::kMartialArts);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.PageCount(), 1);
  // A second entry is written but the count is set to 0: the count alone decides how many entries
  // are read, so the page disappears although both entries still hold an art.
  wb_Role1->skills[1] = {0, 5, 0, 1027};
  wb_Role1->skillCount = 0;
  Reach<SkillsPort>().RefreshSkillsWindow();
  EXPECT_EQ(form.PageCount(), 0);
  // The two refresh calls are each given a change of the count, so a call that did nothing would
  // leave the old number of pages.
  wb_Role1->skillCount = 1;
  Reach<SkillsPort>().RefreshMartialArts();
  EXPECT_EQ(form.PageCount(), 1);
  EXPECT_FALSE(form.CategoryButtons[1]->Visible);
  EXPECT_FALSE(form.PrevPage->Visible);
}

}  // namespace
