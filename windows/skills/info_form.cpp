/*
 * Builds the character sheet once, with the widgets of all its pages, and later only changes their
 * texts, colours and visibility. The constructor sorts labels into groups by page and keeps the
 * value labels a second time by row, so the fill methods can address them by index. RefreshSheet
 * copies the own role's data into those labels, asks the skill pages which optional pages exist,
 * and moves the current page if it is gone. The arrows step through the same page numbers,
 * skipping missing ones, and both paths end in ShowPage, which matches visibility to Page. Texts
 * keep their last value until a fill method overwrites them.
 */
#include "windows/skills/info_form.h"

#include <string_view>

#include "ui/add_button.h"
#include "ui/kit_draw.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "windows/chat/colours.h"
#include "windows/skills/sheet_buttons.h"
#include "windows/skills/sheet_frame.h"
#include "windows/skills/sheet_labels.h"
#include "windows/skills/sheet_org_standing.h"
#include "windows/skills/sheet_standing.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/npc_table.h"

namespace {

constexpr char kNone[] = "无";

// Positions are relative to the sheet; a row that names no alignment is set to the left.
struct LabelPlace {
  int16_t x, y, width;
  SheetAlign align = SheetAlign::kLeft;
};
// A caption and the value beside it.
struct SheetRow {
  const char* caption;
  LabelPlace captionAt, valueAt;
};

// Page 1 after the rows both sheets share.
enum AttributeRow : size_t { kBaleful = 2 };
// FillAttributes supplies its values in exactly this order, and kBaleful is the index of the third
// row. Moving a row means changing both.
constexpr SheetRow kAttributeRows[] = {
    {"武器强度", {217, 255, 64}, {300, 255, 96}},
    {"防具强度", {217, 272, 64}, {300, 272, 96}},
    {"煞气", {217, 289, 32}, {267, 289, 64}},
    {"学习点数", {217, 306, 64}, {307, 306, 80}},
    {"实战经验", {217, 323, 64}, {307, 323, 80}},
};

// Page 2: sect and organisation.
enum StandingRow : size_t {
  // These are indexes into kStandingRows and the value labels made from it, so both lists must
  // keep the same order.
  kSpouse,
  kMaster,
  kSect,
  kSectRank,
  kSectSkill,
  kSkillLevel,
  kSkillProficiency,
  kOrganisation,
  kOrgRank,
  kOrgTitle,
  kPk,
  kWorldExp,
  kMorality
};
constexpr SheetRow kStandingRows[] = {
    {"配偶", {217, 136, 64}, {287, 136, 128}},
    {"师承", {217, 153, 64}, {287, 153, 128}},
    {"门派", {217, 170, 64}, {287, 170, 128}},
    {"门派位阶", {217, 187, 64}, {287, 187, 128}},
    {"门派技能", {217, 204, 64}, {289, 204, 64}},
    {"等级", {233, 221, 64}, {265, 221, 32, SheetAlign::kRight}},
    {"熟练度", {305, 221, 64}, {353, 221, 72, SheetAlign::kRight}},
    {"组织", {217, 238, 64}, {287, 238, 128}},
    {"组织位阶", {217, 255, 64}, {287, 255, 128}},
    {"组织头衔", {217, 272, 64}, {287, 272, 128}},
    {"PK值", {217, 289, 64}, {287, 289, 128}},
    {"江湖历练", {217, 306, 64}, {287, 306, 128}},
    {"善恶度", {217, 323, 64}, {287, 323, 128}},
};

// Page 3: partner values, then seven empty rows under which the gun rows are painted.
constexpr const char* kPartnerCaptions[12] = {"配合度", "默契值", "合体对象", "自宫", "娱乐币"};
// Twelve rows put the last one at 136 + 17 * 11 = 323, the same line on which the other two tables
// end.
constexpr int16_t kPartnerTop = 136, kPartnerStep = 17;

// A label whose caption may hold line breaks: each line one row lower (a lifelong disciple's
// sect name).
class SheetLinesLabel final : public Twb_FixedLabel {
 public:
  using Twb_FixedLabel::Twb_FixedLabel;
  void Paint() override {
    const Point at = ScreenPos();
    std::string_view rest = Caption;
    for (int32_t line = 0;; ++line) {
      // Without a further break, end is npos and substr takes all that is left, so an empty
      // caption still makes one pass. A sect name followed by a break and a suffix is drawn as two
      // rows, CharHeight apart.
      const size_t end = rest.find('\n');
      DrawKitText(FontSize, at.x + CaptionX, at.y + CaptionY + line * CharHeight, TextFlag,
                  rest.substr(0, end), CharHeight, Width, BackColor, FontColor, TextStyle);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
};

Twb_FixedLabel* AddLabel(Twb_Form& sheet, const LabelPlace& at, uint16_t colour,
                         const char* text = "") {
  return MakeSheetLabel(sheet, at.x, at.y, at.width, colour, text, at.align);
}

// The sect's value: white, with room for a second line under it.
Twb_FixedLabel* MakeLinesLabel(Twb_Form& sheet, const LabelPlace& at) {
  auto* label = new SheetLinesLabel(&sheet);
  label->SetBounds(at.x, at.y, at.width, 15);
  label->SetFontColor(colour::kWhite);
  label->SetBackColor(0);
  // Hidden at first; ShowPage reveals it together with the other labels of its page.
  label->Visible = false;
  return label;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // Text of nothing but spaces has no first character to keep, and substr at npos would throw. For
  // "  ab " first is 2 and the last is 3, so two characters remain. Tabs are not trimmed.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string NpcName(int32_t number) {
  // The range is checked before the cast to 16 bits, which would otherwise turn 65541 into record
  // number 5. An unknown number gives an empty name.
  if (!NpcTable || number < 0 || number > 65535) return {};
  const uint16_t index = NpcTable->FindNpcRecord(uint16_t(number));
  return index != 0 && NpcTable->Holds(index) ? NpcTable->Record(index).Name() : std::string();
}

// The sect office (1..4) the man holds; 0 for none.
int32_t SectOffice(uint16_t sect, int32_t manId) {
  // The lowest office wins if the man holds several. FactionManager must exist; FillSect calls
  // this only after it has found the sect through it.
  for (int32_t office = 1; office <= 4; ++office)
    if (FactionManager->IsOfficer(sect, manId, office)) return office;
  return 0;
}

}  // namespace

Twb_InfoForm::Twb_InfoForm() {
  const SheetFrame frame = MakeSheetFrame(*this, [this] { PrevPage(); }, [this] { NextPage(); });
  NameLabel = frame.name;
  PrevArrow = frame.prev;
  NextArrow = frame.next;

  vitals_.Create(*this);
  // The shared rows add their labels to page 1's group, so they are shown and hidden with it. They
  // are not in values_, so row 0 there is this sheet's own first row.
  attributeRows_.Create(*this, labels_[1]);
  const auto addRows = [this](size_t page, std::span<const SheetRow> rows) {
    for (const SheetRow& row : rows) {
      labels_[page].push_back(AddLabel(*this, row.captionAt, colour::kYellow, row.caption));
      // The row is recognised by its address within the table. The page test matters because index
      // 2 also exists on page 1, where the label is an ordinary one.
      Twb_FixedLabel* value = page == 2 && &row == &rows[kSect]
                                  ? MakeLinesLabel(*this, row.valueAt)
                                  : AddLabel(*this, row.valueAt, colour::kWhite);
      // Each value label is in both lists: labels_ decides when it is visible, values_ lets
      // SetValue find it by row.
      labels_[page].push_back(value);
      values_[page].push_back(value);
    }
  };
  addRows(1, kAttributeRows);
  addRows(2, kStandingRows);
  for (int16_t r = 0; r < 12; ++r) {
    const int16_t y = int16_t(kPartnerTop + kPartnerStep * r);
    // Only five captions are given, so the remaining entries are null and become empty text.
    const char* caption = kPartnerCaptions[r] ? kPartnerCaptions[r] : "";
    labels_[3].push_back(AddLabel(*this, {217, y, 80}, colour::kYellow, caption));
    values_[3].push_back(AddLabel(*this, {309, y, 128}, colour::kWhite));
    labels_[3].push_back(values_[3].back());
  }

  // Kept out of buttons_, because ShowPage shows that list on page 4 while this button belongs to
  // page 3.
  GunPlus = new Twb_AddButton(this);
  GunPlus->SetBounds(348, 290, 15, 15);
  GunPlus->Picture = FindKitPicture("cwugon22");
  GunPlus->OnTagClick = [](uint32_t tag, int32_t) { WeaponAttributeClicked(int32_t(tag)); };
  const int32_t plusPicture = FindKitPicture("lottery3");
  for (int32_t i = 1; i <= 5; ++i) {
    auto* plus = new Twb_AddButton(this);
    // Buttons 1 to 5 stand at y 167 to 247. The tag carries the same number to the click handler,
    // and PointPlus[0] stays null.
    plus->SetBounds(400, 147 + 20 * i, 11, 11);
    plus->Picture = plusPicture;
    plus->Tag = uint32_t(i);
    plus->OnTagClick = [](uint32_t tag, int32_t) { DeductPointClicked(int32_t(tag)); };
    PointPlus[size_t(i)] = plus;
    buttons_.push_back(plus);
  }
  ScrollBar = new TVorn_ScrollBar(*this);
  ScrollBar->SetBounds(420, 166, 25, 170);
  ScrollBar->VisibleLines = 5;
  buttons_.push_back(ScrollBar);
  skillPages_.Create(*this);
  SetVisible(false);
}

void Twb_InfoForm::RefreshSheet() {
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  const Twb_Man* own = GetOwnMan();
  NameLabel->SetCaption(own ? own->GetPlayerName() : std::string());
  vitals_.Refresh();
  attributeRows_.Refresh();
  FillAttributes(role);
  FillStanding(role);
  FillPartner(role);
  // The skill pages must be refreshed first: their result decides PageLimit and which of pages 6
  // and 7 exist, and the checks on Page below depend on both.
  const SheetSkillPages::Filled filled = skillPages_.Refresh();
  AdvancedMode = filled.advancedMode;
  ThirdRank = filled.thirdRank;
  PageLimit = ThirdRank ? 10 : 9;
  // The kept page may be one the role no longer has (its third-rank skills or advanced records
  // gone since): the nearest page before it that it has.
  if (Page > PageLimit) Page = PageLimit;
  // With no advanced pages, a kept page 6 or 7 falls back to 5; with one, page 7 falls back to 6.
  if (AdvancedMode == 0 && (Page == 6 || Page == 7)) Page = 5;
  if (AdvancedMode == 1 && Page == 7) Page = 6;
  if (Page == 0) {
    PrevArrow->SetVisible(false);
  } else if (Page == PageLimit) {
    NextArrow->SetVisible(false);
  }
  ShowPage();
}

void Twb_InfoForm::SetValue(int32_t page, size_t row, const std::string& text) {
  // Neither index is checked, so the constructor must have made that row; pages 1 to 3 have
  // values.
  values_[size_t(page)][row]->SetCaption(text);
}

void Twb_InfoForm::FillAttributes(const Twb_Role& role) {
  // One entry for each row of kAttributeRows; a sixth would index past the labels made for page 1.
  const int64_t values[] = {role.weaponPower, role.armourPower, role.baleful, role.studyPoints,
                            Reach<ShellPort>().OwnRoleState().totalCombatExp};
  for (size_t row = 0; row < std::size(values); ++row) SetValue(1, row, SheetNumber(values[row]));
  const bool red = IsSectTaboo(role.GetSchool(), TabooRow::kBaleful, role.baleful);
  // White is set explicitly because the label outlives the refresh and would otherwise stay red
  // once the value is no longer taboo.
  values_[1][kBaleful]->SetFontColor(red ? colour::kRed : colour::kWhite);
}

void Twb_InfoForm::FillStanding(const Twb_Role& role) {
  SetValue(2, kSpouse, role.spouseId != 0 ? role.spouseName : kNone);
  const uint16_t school = role.GetSchool();
  // For schools 1 to 99 the master is looked up by number in the NPC table; for others, including
  // 0, the name stored in the role is used. A nonzero number the table does not know shows an
  // empty value, not "无".
  if (school >= 1 && school <= 99) {
    SetValue(2, kMaster, role.masterId == 0 ? kNone : NpcName(role.masterId));
  } else {
    SetValue(2, kMaster, role.masterNameSet != 0 ? role.masterName : kNone);
  }
  FillSect(school);
  SetValue(2, kSkillLevel, SheetNumber(role.schoolSkill));
  SetValue(2, kSkillProficiency, SheetNumber(role.level));
  // Without a standing these three rows keep the text they had.
  if (const std::optional<OrgStanding> org = OwnOrgStanding()) {
    SetValue(2, kOrganisation, org->name);
    SetValue(2, kOrgRank, org->rank);
    SetValue(2, kOrgTitle, org->title);
  }
  SetValue(2, kPk, SheetNumber(role.pkValue));
  SetValue(2, kWorldExp, SheetNumber(role.worldExp));
  SetValue(2, kMorality, SheetNumber(role.morality));
  const auto colourOf = [school](TabooRow row, int64_t value) {
    return IsSectTaboo(school, row, value) ? colour::kRed : colour::kWhite;
  };
  values_[2][kPk]->SetFontColor(colourOf(TabooRow::kPk, role.pkValue));
  values_[2][kMorality]->SetFontColor(colourOf(TabooRow::kMorality, role.morality));
}

// An unknown sect leaves the rows as they were.
void Twb_InfoForm::FillSect(uint16_t school) {
  if (school == 0) {
    for (size_t row : {kSect, kSectRank, kSectSkill}) SetValue(2, row, kNone);
    return;
  }
  // A missing manager and an unknown id both end as a null sect, so one test covers them.
  const Twb_Faction* sect =
      FactionManager ? FactionManager->GetFaction(FactionManager->GetIndexById(school)) : nullptr;
  if (!sect) return;
  std::string name = sect->name.empty() ? kNone : sect->name;
  // The break puts the suffix on a second row, which works because this value is a
  // SheetLinesLabel.
  if (wb_Role1->lifelongNpcSchool != 0) name += "\n(终身弟子)";
  SetValue(2, kSect, name);
  const Twb_Man* own = GetOwnMan();
  const Twb_Player* player = own ? own->player : nullptr;
  // A school founded by a player names its ranks in the player's note.
  SetValue(2, kSectRank, sect->id > 100 ? (player ? player->note : std::string())
                                        : RankWord(SectOffice(school, OwnRoleId())));
  SetValue(2, kSectSkill, SectSkillName(school));
}

void Twb_InfoForm::FillPartner(const Twb_Role& role) {
  // Trimming comes before the empty test, so a name made only of spaces counts as no partner.
  const std::string partner = Trimmed(role.partnerName);
  const std::string values[] = {SheetNumber(role.cooperation), SheetNumber(role.rapport),
                                partner.empty() ? kNone : partner,
                                role.castrated == 1 ? "有" : kNone, SheetNumber(role.funCoins)};
  // Five values fill rows 0 to 4; the other seven value labels stay blank for the painted gun
  // rows.
  for (size_t row = 0; row < std::size(values); ++row) SetValue(3, row, values[row]);
}

void Twb_InfoForm::PrevPage() {
  --Page;
  // Going back from page 8 lands on 7 first. With no advanced pages that becomes 5, and with one
  // it becomes 6.
  if (AdvancedMode == 0 && Page == 7) Page = 5;
  if (AdvancedMode == 1 && Page == 7) Page = 6;
  if (Page < 1) Page = 0;
  // A step back always leaves a page ahead, so the next arrow returns before the previous one is
  // tested.
  NextArrow->SetVisible(true);
  if (Page == 0) PrevArrow->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm::NextPage() {
  ++Page;
  // The forward jumps mirror PrevPage: 5 goes to 8 in mode 0 and 6 goes to 8 in mode 1, while mode
  // 2 visits each page.
  if (AdvancedMode == 0 && Page == 6) Page = 8;
  if (AdvancedMode == 1 && Page == 7) Page = 8;
  if (Page >= PageLimit) Page = PageLimit;
  PrevArrow->SetVisible(true);
  if (Page == PageLimit) NextArrow->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm::ShowPage() {
  vitals_.Show(Page == 0);
  // Group 0 is empty because the vitals page shows its own labels, so the loop starts at 1. On
  // page 4 and later every group is hidden.
  for (size_t page = 1; page < labels_.size(); ++page) ShowSheetLabels(labels_[page], int32_t(page) == Page);
  for (Twb_GrBasic* widget : buttons_) widget->SetVisible(Page == 4);
  // The button is only hidden here; page 3 alone does not make it visible, since the gun rows
  // place it.
  if (Page != 3) GunPlus->SetVisible(false);
  skillPages_.ShowPage(Page);
}
