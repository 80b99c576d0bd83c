/*
 * Builds a merchant's character sheet once and afterwards changes only captions and visibility.
 * The constructor makes the labels and sorts those of pages 1 to 3 into groups_, while page 0
 * belongs to vitals_ and stays outside the groups. RefreshSheet fills all pages from wb_Role1 in
 * one go, so PrevPage and NextPage need no role data: they move page, adjust the arrows and call
 * ShowPage, which decides what is visible from page alone.
 */
#include "windows/skills/merchant_sheet.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "windows/chat/colours.h"
#include "windows/skills/sheet_chart.h"
#include "windows/skills/sheet_frame.h"
#include "windows/skills/sheet_labels.h"
#include "windows/skills/sheet_org_standing.h"
#include "windows/skills/sheet_status_list.h"
#include "world/role/own_role.h"

namespace {

// The one status line holds this many bytes.
constexpr size_t kStatusLineBytes = 28;

}  // namespace

Twb_InfoForm2::Twb_InfoForm2() : chart_(std::make_unique<SheetChart>()) {
  Visible = false;
  const SheetFrame frame = MakeSheetFrame(
      *this, [this] { PrevPage(); }, [this] { NextPage(); });
  name_ = frame.name;
  prevArrow = frame.prev;
  nextArrow = frame.next;

  vitals_.Create(*this);

  std::vector<Twb_FixedLabel*>& page1 = groups_[0];
  attributes_.Create(*this, page1);
  // Adds a yellow caption and a white value label but returns only the value label, since the
  // caption's text stays fixed. Both must be in the group, or ShowPage could not hide them.
  auto row = [&](std::vector<Twb_FixedLabel*>& group, const char* caption, int32_t y,
                 int32_t valueX, int32_t valueWidth) {
    group.push_back(MakeSheetLabel(*this, 217, y, 64, colour::kYellow, caption));
    group.push_back(MakeSheetLabel(*this, valueX, y, valueWidth, colour::kWhite));
    return group.back();
  };
  org_[0] = row(page1, "组织", 256, 287, 128);
  org_[1] = row(page1, "组织位阶", 273, 287, 128);
  org_[2] = row(page1, "组织头衔", 290, 287, 128);
  worldExp_ = row(page1, "江湖历练", 307, 287, 128);
  funCoins_ = row(page1, "娱乐币", 324, 287, 128);

  practicePoints_ = row(groups_[1], "修练点数", 136, 320, 80);

  std::vector<Twb_FixedLabel*>& page3 = groups_[2];
  page3.push_back(MakeSheetLabel(*this, 297, 136, 32, colour::kYellow, "等级"));
  page3.push_back(MakeSheetLabel(*this, 363, 136, 48, colour::kYellow, "熟练度"));
  const char* const trades[] = {"交易之道", "经商之道", "炼金术"};
  for (int32_t t = 0; t < 3; ++t) {
    const int32_t y = 153 + 17 * t;
    page3.push_back(MakeSheetLabel(*this, 217, y, 64, colour::kYellow, trades[t]));
    // Each trade takes two neighbouring slots, level first and proficiency second: t = 1 gives y =
    // 170 and slots 2 and 3.
    trades_[size_t(2 * t)] =
        MakeSheetLabel(*this, 293, y, 32, colour::kWhite, "", SheetAlign::kRight);
    trades_[size_t(2 * t + 1)] =
        MakeSheetLabel(*this, 335, y, 88, colour::kWhite, "", SheetAlign::kRight);
    page3.insert(page3.end(), {trades_[size_t(2 * t)], trades_[size_t(2 * t + 1)]});
  }
  page3.push_back(
      MakeSheetLabel(*this, 217, 204, 208, colour::kYellow, "-----------状态-----------"));
  statusLine_ = MakeSheetLabel(*this, 217, 323, 224, colour::kYellow);
  page3.push_back(statusLine_);
}

// Defaulted here and not in the header, because unique_ptr needs the complete SheetChart type to
// delete it.
Twb_InfoForm2::~Twb_InfoForm2() = default;

void Twb_InfoForm2::RefreshSheet() {
  const Twb_Role* role = wb_Role1.get();
  if (role) {
    name_->SetCaption(role->GetName());
    vitals_.Refresh();
    attributes_.Refresh();
    if (const std::optional<OrgStanding> org = OwnOrgStanding()) {
      org_[0]->SetCaption(org->name);
      org_[1]->SetCaption(org->rank);
      org_[2]->SetCaption(org->title);
    }
    worldExp_->SetCaption(SheetNumber(role->worldExp));
    funCoins_->SetCaption(SheetNumber(role->funCoins));
    practicePoints_->SetCaption(SheetNumber(role->practicePoints));
    // The order must match the slots of trades_, a level and then its proficiency for each trade;
    // int64_t gives the fields one common type.
    const int64_t trades[] = {role->trading,     role->tradingExp,   role->commerceLevel,
                              role->commerceExp, role->alchemyLevel, role->alchemyExp};
    for (size_t i = 0; i < trades_.size(); ++i) trades_[i]->SetCaption(SheetNumber(trades[i]));
    std::vector<std::string> statuses;
    for (int32_t entry : BuildStatusList(*role)) statuses.push_back(StatusEntryText(*role, entry));
    // The label is 224 pixels wide, which leaves 8 for each of the 28 bytes.
    statusLine_->SetCaption(JoinStatusTexts(statuses, kStatusLineBytes));
  }
  pageLimit = kLastPage;
  // The page is kept between openings, so the arrows must fit it again. Pages 1 and 2 have
  // neighbours on both sides and hide nothing.
  if (page == 0) {
    prevArrow->SetVisible(false);
  } else if (page == pageLimit) {
    nextArrow->SetVisible(false);
  }
  ShowPage();
}

void Twb_InfoForm2::PrevPage() {
  page = std::max(page - 1, 0);
  // A step back from page 3 to 2 puts a page ahead again, so the next arrow returns without a
  // test; NextPage mirrors this.
  nextArrow->SetVisible(true);
  if (page == 0) prevArrow->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm2::NextPage() {
  page = std::min(page + 1, pageLimit);
  prevArrow->SetVisible(true);
  if (page == pageLimit) nextArrow->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm2::ShowPage() {
  vitals_.Show(page == 0);
  // Group g holds page g + 1, so on page 0 every group is hidden and the vitals stand alone.
  for (size_t g = 0; g < groups_.size(); ++g) ShowSheetLabels(groups_[g], page == int32_t(g) + 1);
}

void Twb_InfoForm2::Paint() {
  chart_->Paint(Left, Top);
}

void Twb_InfoForm2::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (chart_->Covers(handler.MouseX - Left, handler.MouseY - Top)) handler.ClaimMouseOver(this);
  // Not DrawChildren: that takes the mouse over the whole rectangle, the picture's holes too.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}
