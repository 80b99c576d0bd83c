/*
 * Shows the role's martial arts one category page at a time and sends the player's choice to the
 * server. RefreshSkills rebuilds lists_ from the role, and the pictures, arrows, buttons and lines
 * are then derived from it. SelectedPage is a position in lists_.pages, which yields the category
 * code that indexes the lists, counts and pictures; ArtScroll and Chosen go by page instead. Page
 * changes run through ShowArtsOfPage, while scrolling only redraws from the texts already built.
 * Clicks change marks at once, and the next refresh takes them from the role again.
 */
#include "windows/skills/wugon_form.h"

#include <algorithm>
#include <cstdio>

#include "gfx/simplified_chinese.h"
#include "net/requests_role.h"
#include "ui/kit_draw.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "base/weapon_class.h"
#include "windows/skills/wugon_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr int32_t kVisibleCategories = Twb_WugonForm::kCategoryButtons;
constexpr int32_t kVisibleArts = Twb_WugonForm::kArtLines;
constexpr int32_t kSelfCreationBattle = 9, kSchoolContestBattle = 10;

// The step is copied into the handler because the parameter is gone when the click comes; the form
// is held by reference, so it has to outlive the button's clicks.
Twb_Button* MakeWugonArrow(Twb_WugonForm& form, const char* picture, int32_t left, int32_t top,
                           int32_t width, int32_t height, void (Twb_WugonForm::*step)()) {
  auto* button = new Twb_Button(&form);
  button->SetBounds(left, top, width, height);
  button->Picture = FindKitPicture(picture);
  button->OnClick = [&form, step] { (form.*step)(); };
  return button;
}

// Art 0 takes the category's choice back. Without a sender the request is dropped silently.
void SendArtChoice(int32_t category, uint16_t art) {
  if (RoleRequests* sender = RoleSender()) sender->SendSelectMartialArt(uint8_t(category), art);
}

bool RoleHasArts() {
  return wb_Role1 && wb_Role1->skillCount != 0;
}

}  // namespace

Twb_WugonForm::Twb_WugonForm() {
  SetBounds(150, 30, 523, 458);
  // Pictures are looked up once and stored by category code, not by page, so they stay valid when
  // the role's pages change.
  for (int32_t code = 0; code < kMartialCategories; ++code) {
    pagePictures_[size_t(code)] = FindKitPicture(kMartialCategoryTable[size_t(code)].page);
    stripPictures_[size_t(code)] = FindKitPicture(CategoryStripName(code));
  }
  emptyPicture_ = FindKitPicture(IsSimplifiedChinese(0) ? "frm002s" : "frm002");
  shownPicture_ = emptyPicture_;
  for (int32_t row = 0; row < kCategoryButtons; ++row) {
    auto* button = new Twb_WugonCategoryButton(this);
    button->SetBounds(92, 133 + 24 * row, 24, 24);
    // The id is the row on screen. SelectCategory adds the scroll position, so the buttons need no
    // new ids when the column moves.
    button->Id = row;
    button->SetShowHint(true);
    button->OnClickId = [this](int32_t id) { SelectCategory(id); };
    CategoryButtons[size_t(row)] = button;
  }
  CategoriesUp =
      MakeWugonArrow(*this, "arr003", 92, 117, 24, 16, &Twb_WugonForm::ScrollCategoriesUp);
  CategoriesDown =
      MakeWugonArrow(*this, "arr004", 92, 373, 24, 16, &Twb_WugonForm::ScrollCategoriesDown);
  PrevPage = MakeWugonArrow(*this, "arr201", 150, 100, 36, 20, &Twb_WugonForm::PrevCategory);
  NextPage = MakeWugonArrow(*this, "arr202", 380, 100, 36, 20, &Twb_WugonForm::NextCategory);
  ArtsUp = MakeWugonArrow(*this, "arr005", 408, 150, 12, 12, &Twb_WugonForm::ScrollArtsUp);
  ArtsDown = MakeWugonArrow(*this, "arr006", 408, 330, 12, 12, &Twb_WugonForm::ScrollArtsDown);
  const int32_t marker = FindKitPicture("wug041");
  for (int32_t row = 0; row < kArtLines; ++row) {
    auto* line = new Twb_WugonLabel(this);
    line->SetBounds(300, 180 + 30 * row, 200, 15);
    line->Id = row;
    line->MarkerPicture = marker;
    line->OnClickRow = [this](int32_t id) { ChooseArt(id); };
    ArtLines[size_t(row)] = line;
  }
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(432, 70, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseClicked(); };
}

void Twb_WugonForm::Paint() {
  DrawKitPicture(shownPicture_, Left, Top, true);
}

void Twb_WugonForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The mouse is claimed only where the shown picture itself is hit, not across the whole bounding
  // rectangle.
  if (KitHitTest(shownPicture_, handler.MouseX - Left, handler.MouseY - Top)) {
    handler.ClaimMouseOver(this);
  }
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

// Turns the page position into a category code, or -1 when there is no such page. Callers test for
// this before they index by code.
int32_t Twb_WugonForm::SelectedCode() const {
  return SelectedPage < lists_.pageCount ? lists_.pages[size_t(SelectedPage)] : -1;
}

void Twb_WugonForm::RefreshSkills() {
  if (!RoleHasArts()) {
    lists_ = MartialLists{};
    shownPicture_ = emptyPicture_;
    for (Twb_Button* arrow : {CategoriesUp, CategoriesDown, PrevPage, NextPage, ArtsUp, ArtsDown})
      arrow->SetVisible(false);
    for (auto* button : CategoryButtons) button->SetVisible(false);
    for (auto* line : ArtLines) line->SetVisible(false);
    return;
  }
  lists_ = MartialLists::Build(*wb_Role1, SkillData());
  const int32_t pages = lists_.pageCount;
  // This has to precede the clamp: a page within range keeps its lower bound from passing the
  // upper one. With 14 pages and page 12 selected the bounds are 3 and 4; with no pages both are
  // 0.
  if (SelectedPage >= pages) SelectedPage = 0;
  // The selected page's button is one of the ten shown, and the column never runs past the
  // last page.
  FirstVisibleCategory = std::clamp(FirstVisibleCategory, std::max(0, SelectedPage - 9),
                                    std::min(SelectedPage, std::max(0, pages - 10)));
  UpdateCategoryArrows();
  UpdatePageArrows();
  ShowPagePicture();
  // Visibility comes first because UpdateCategoryButtons skips hidden buttons and would leave a
  // newly shown one with its old picture and hint.
  for (int32_t row = 0; row < kCategoryButtons; ++row)
    CategoryButtons[size_t(row)]->SetVisible(row < pages);
  UpdateCategoryButtons();
  RecomputeChosen();
}

void Twb_WugonForm::ShowPagePicture() {
  const int32_t code = SelectedCode();
  shownPicture_ = code < 0 ? emptyPicture_ : pagePictures_[size_t(code)];
}

// With 12 pages and ten rows the first visible page runs from 0 to 2: the up arrow hides at 0, the
// down arrow at 2.
void Twb_WugonForm::UpdateCategoryArrows() {
  const int32_t pages = lists_.pageCount;
  const bool scrolls = pages > kVisibleCategories;
  CategoriesUp->SetVisible(scrolls && FirstVisibleCategory != 0);
  CategoriesDown->SetVisible(scrolls && FirstVisibleCategory < pages - kVisibleCategories);
}

void Twb_WugonForm::UpdatePageArrows() {
  const int32_t pages = lists_.pageCount;
  PrevPage->SetVisible(pages > 1 && SelectedPage > 0);
  NextPage->SetVisible(pages > 1 && SelectedPage < pages - 1);
}

void Twb_WugonForm::UpdateCategoryButtons() {
  for (int32_t row = 0; row < kCategoryButtons; ++row) {
    Twb_WugonCategoryButton& button = *CategoryButtons[size_t(row)];
    const int32_t page = FirstVisibleCategory + row;
    // A row past the last page is left alone, since it has no code to look up.
    if (!button.Visible || page >= lists_.pageCount) continue;
    const int32_t code = lists_.pages[size_t(page)];
    button.Picture = stripPictures_[size_t(code)];
    button.SetHint(kMartialCategoryTable[size_t(code)].name);
    button.State = page == SelectedPage ? 1 : 0;
  }
}

void Twb_WugonForm::RecomputeChosen() {
  // Chosen holds the position of the art in use plus one, with 0 for none: an art at index 2 is
  // stored as 3.
  Chosen.fill(0);
  for (int32_t page = 0; page < lists_.pageCount; ++page) {
    const int32_t code = lists_.pages[size_t(page)];
    const auto& list = lists_.lists[size_t(code)];
    const int32_t count = lists_.counts[size_t(code)];
    const uint16_t inUse = lists_.inUse[size_t(code)];
    // The search stops at count, because entries behind it are not part of the list. An inUse of 0
    // means no art and must not match anything.
    const auto found = std::find(list.begin(), list.begin() + count, inUse);
    if (inUse != 0 && found != list.begin() + count)
      Chosen[size_t(page)] = uint8_t(found - list.begin() + 1);
    // A scroll position that is still valid survives the refresh; one past the new end goes back
    // to the top. This must happen before the lines are shown.
    if (ArtScroll[size_t(page)] > count - kVisibleArts) ArtScroll[size_t(page)] = 0;
  }
  ShowArtsOfPage();
}

// The texts come first, since UpdateArtLabels copies its captions from Lines.
void Twb_WugonForm::ShowArtsOfPage() {
  BuildArtLines();
  UpdateArtArrows();
  UpdateArtLabels();
}

// Builds the text of each art on the selected page, including those scrolled out of view, so
// scrolling need not build them again. Lines is shared by the pages and has to be rebuilt whenever
// the page changes.
void Twb_WugonForm::BuildArtLines() {
  const int32_t code = SelectedCode();
  if (code < 0 || !wb_Role1) return;
  for (int32_t i = 0; i < lists_.counts[size_t(code)]; ++i) {
    const uint16_t art = lists_.lists[size_t(code)][size_t(i)];
    std::string line = SkillData().GetKFName(art, 0) + " ";
    // The level is added only for an art the role has; other listed arts show the name alone.
    if (wb_Role1->HasSkill(art)) {
      char level[16];
      std::snprintf(level, sizeof level, "%u级", unsigned(wb_Role1->GetSkillLevel(art)));
      line += level;
    }
    Lines[size_t(i)] = line;
  }
}

void Twb_WugonForm::UpdateArtArrows() {
  const int32_t code = SelectedCode();
  // Without a page the count is 0, which hides both arrows.
  const int32_t count = code < 0 ? 0 : lists_.counts[size_t(code)];
  const int32_t scroll = ArtScroll[size_t(SelectedPage)];
  const bool scrolls = count > kVisibleArts;
  ArtsUp->SetVisible(scrolls && scroll != 0);
  ArtsDown->SetVisible(scrolls && scroll < count - kVisibleArts);
}

void Twb_WugonForm::UpdateArtLabels() {
  const int32_t code = SelectedCode();
  if (code < 0) return;
  const int32_t count = lists_.counts[size_t(code)];
  const int32_t scroll = ArtScroll[size_t(SelectedPage)];
  // Stays -1 outside battle. Codes here are not negative, so no line then gets a key hint.
  int32_t weaponCategory = -1;
  if (BattleRunning() && wb_Role1) {
    weaponCategory =
        CategoryOfWeaponClass(WeaponClassOf(wb_Role1->equip[Twb_Role::kWeaponSlot].id));
  }
  for (int32_t row = 0; row < kArtLines; ++row) {
    Twb_WugonLabel& line = *ArtLines[size_t(row)];
    const int32_t index = scroll + row;
    line.SetVisible(index < count);
    // Clears the hint before any early exit, so a line does not keep a key from another page or
    // weapon.
    line.SetHint("");
    if (index >= count) continue;
    line.Caption = Lines[size_t(index)];
    if (weaponCategory == code) {
      char hint[16];
      // The key follows the place in the whole list, not the row: scrolled down by 2, the first
      // row shows Ctrl+F3.
      std::snprintf(hint, sizeof hint, "Ctrl+F%d", index + 1);
      line.SetHint(hint);
    }
    // Normally the one art in Chosen is marked. Special techniques are all marked, and unique arts
    // go by their own uniqueInUse entries, so several of them can be marked together.
    bool marked = index + 1 == Chosen[size_t(SelectedPage)];
    if (code == kSpecialTechniques) marked = true;
    if (code == kUniqueArts) marked = lists_.uniqueInUse[size_t(index)] != 0;
    line.SetMarked(marked);
  }
}

// With the column scrolled to page 3, row 4 selects page 7. The column itself does not move, so
// its arrows need no update.
void Twb_WugonForm::SelectCategory(int32_t row) {
  const int32_t page = FirstVisibleCategory + row;
  if (page >= lists_.pageCount) return;
  SelectedPage = page;
  ShowPagePicture();
  UpdateCategoryButtons();
  UpdatePageArrows();
  ShowArtsOfPage();
}

void Twb_WugonForm::PrevCategory() {
  if (SelectedPage <= 0) return;
  --SelectedPage;
  // After a step back there is at least one page ahead, so the next arrow can be shown without a
  // check.
  NextPage->SetVisible(true);
  if (SelectedPage == 0) PrevPage->SetVisible(false);
  ShowPagePicture();
  UpdateCategoryButtons();
  ShowArtsOfPage();
}

void Twb_WugonForm::NextCategory() {
  if (SelectedPage >= lists_.pageCount - 1) return;
  ++SelectedPage;
  // The mirror case of PrevCategory: a page now lies behind, so the previous arrow is shown.
  PrevPage->SetVisible(true);
  if (SelectedPage == lists_.pageCount - 1) NextPage->SetVisible(false);
  ShowPagePicture();
  UpdateCategoryButtons();
  ShowArtsOfPage();
}

// Moves only the column. The selected page stays and may leave the visible rows, in which case no
// button is shown as selected.
void Twb_WugonForm::ScrollCategoriesUp() {
  if (FirstVisibleCategory <= 0) return;
  --FirstVisibleCategory;
  UpdateCategoryButtons();
  CategoriesDown->SetVisible(true);
  if (FirstVisibleCategory == 0) CategoriesUp->SetVisible(false);
}

void Twb_WugonForm::ScrollCategoriesDown() {
  // When the pages fit the column this is 0 or less, so the check below stops the step.
  const int32_t last = lists_.pageCount - kVisibleCategories;
  if (FirstVisibleCategory >= last) return;
  ++FirstVisibleCategory;
  UpdateCategoryButtons();
  CategoriesUp->SetVisible(true);
  if (FirstVisibleCategory == last) CategoriesDown->SetVisible(false);
}

void Twb_WugonForm::ScrollArtsUp() {
  uint8_t& scroll = ArtScroll[size_t(SelectedPage)];
  // The position is an unsigned byte; without this check a step up from 0 would wrap to 255.
  if (scroll == 0) return;
  --scroll;
  UpdateArtArrows();
  UpdateArtLabels();
}

void Twb_WugonForm::ScrollArtsDown() {
  const int32_t code = SelectedCode();
  uint8_t& scroll = ArtScroll[size_t(SelectedPage)];
  // A list that fits the lines gives a limit of 0 or less, so nothing scrolls.
  if (code < 0 || scroll >= lists_.counts[size_t(code)] - kVisibleArts) return;
  ++scroll;
  UpdateArtArrows();
  UpdateArtLabels();
}

// Handles a click on an art line: the battle rules come first, then taking a choice back, then
// making a new one. The row is turned into a list index through the page's scroll position, and a
// row past the end is ignored.
void Twb_WugonForm::ChooseArt(int32_t row) {
  if (!RoleHasArts()) return;
  const int32_t code = SelectedCode();
  if (code < 0) return;
  const int32_t index = ArtScroll[size_t(SelectedPage)] + row;
  if (index >= lists_.counts[size_t(code)]) return;
  const uint16_t art = lists_.lists[size_t(code)][size_t(index)];
  if (BattleRunning()) {
    const int32_t kind = Reach<BattlePort>().BattleKind();
    // During this battle kind every change is refused, including taking a choice back. The next
    // kind refuses only arts the role may not use there.
    if (kind == kSelfCreationBattle) {
      Reach<ChatPort>().AddNotice("自创武功时不能换武功", 0);
      return;
    }
    if (kind == kSchoolContestBattle && !wb_Role1->IsMartialArtAllowed(art)) {
      Reach<ChatPort>().AddNotice("门派竞技不可用此武功", 0);
      return;
    }
  }
  // Special techniques are shown as marked throughout, so a click has nothing to switch.
  if (code == kSpecialTechniques) return;
  uint8_t& chosen = Chosen[size_t(SelectedPage)];
  Twb_WugonLabel& line = *ArtLines[size_t(row)];
  // A second click on the chosen art takes it back by sending art 0. Unique arts are left out
  // because their marks come from uniqueInUse, not from Chosen.
  if (chosen == index + 1 && code != kUniqueArts) {
    chosen = 0;
    line.SetMarked(false);
    SendArtChoice(code, 0);
    return;
  }
  if (code == kUniqueArts && line.Marked) {
    chosen = 0;
    line.SetMarked(false);
    // The category to clear is derived from the art's uniqueInUse entry instead of the page code.
    // At 255 no request goes out, though the mark is already removed.
    const uint8_t category = SpecialAttackCategory(lists_.uniqueInUse[size_t(index)]);
    if (category != 255) SendArtChoice(category, 0);
    return;
  }
  chosen = uint8_t(index + 1);
  // All visible marks are cleared before the new one is set. lists_ is not touched, so a later
  // refresh sets Chosen from the role's data again.
  for (auto* other : ArtLines) other->SetMarked(false);
  line.SetMarked(true);
  SendArtChoice(code, art);
}

// Closing during a battle also cancels the pending command; outside battle this handler does
// nothing.
void Twb_WugonForm::CloseClicked() {
  if (BattleRunning()) Reach<BattleStagePort>().CancelCommand();
}
