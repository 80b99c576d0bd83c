#include "windows/skills/info_form.h"

#include <span>
#include <string_view>

#include "ui/add_button.h"
#include "ui/kit_draw.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "windows/skills/sheet_buttons.h"
#include "windows/skills/sheet_standing.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/npc_table.h"

namespace {

constexpr uint16_t kCaptionColour = 0xFFE0, kValueColour = 0xFFFF, kWarningColour = 0xF800;
constexpr int32_t kLabelHeight = 15;
constexpr uint8_t kLeft = 0, kCentre = 1, kRight = 2;
constexpr char kNone[] = "无";

struct LabelPlace {
  int16_t x, y, width;
  uint8_t align = kLeft;
};
// A caption and the value beside (or below) it.
struct SheetRow {
  const char* caption;
  LabelPlace captionAt, valueAt;
};

// Page 0: personal data and vitals.
enum VitalRow : size_t { kSex, kBirthday, kNickname, kJing, kQi, kShen, kInner, kWeight };
constexpr SheetRow kVitalRows[] = {
    {"性别", {217, 136, 32}, {257, 136, 16}},
    {"生日", {325, 136, 32}, {365, 136, 64}},
    {"外号", {217, 153, 32}, {257, 153, 128}},
    {"精/精Max", {217, 170, 64}, {247, 187, 176}},
    {"气/气Max", {217, 204, 64}, {247, 221, 176}},
    {"神/神Max", {217, 238, 64}, {247, 255, 176}},
    {"内力/内力Max", {217, 272, 128}, {247, 289, 176}},
    {"负重/负重Max", {217, 306, 128}, {247, 323, 176}},
};

// Page 1: attributes.
enum AttributeRow : size_t { kBaleful = 13 };
constexpr SheetRow kAttributeRows[] = {
    {"饱食度", {217, 136, 48}, {277, 136, 32}},
    {"饮水度", {217, 153, 48}, {277, 153, 32}},
    {"金钱", {217, 170, 32}, {267, 170, 80}},
    {"臂力", {217, 187, 32}, {267, 187, 80}},
    {"胆识", {217, 204, 32}, {267, 204, 80}},
    {"悟性", {217, 221, 32}, {267, 221, 80}},
    {"福缘", {217, 238, 32}, {267, 238, 80}},
    {"定力", {300, 187, 32}, {340, 187, 72, kCentre}},
    {"机敏", {300, 204, 32}, {340, 204, 72, kCentre}},
    {"根骨", {300, 221, 32}, {340, 221, 72, kCentre}},
    {"名声", {300, 238, 32}, {340, 238, 72, kRight}},
    {"武器强度", {217, 255, 64}, {300, 255, 96}},
    {"防具强度", {217, 272, 64}, {300, 272, 96}},
    {"煞气", {217, 289, 32}, {267, 289, 64}},
    {"学习点数", {217, 306, 64}, {307, 306, 80}},
    {"实战经验", {217, 323, 64}, {307, 323, 80}},
};

// Page 2: sect and organisation.
enum StandingRow : size_t {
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
    {"等级", {233, 221, 64}, {265, 221, 32, kRight}},
    {"熟练度", {305, 221, 64}, {353, 221, 72, kRight}},
    {"组织", {217, 238, 64}, {287, 238, 128}},
    {"组织位阶", {217, 255, 64}, {287, 255, 128}},
    {"组织头衔", {217, 272, 64}, {287, 272, 128}},
    {"PK值", {217, 289, 64}, {287, 289, 128}},
    {"江湖历练", {217, 306, 64}, {287, 306, 128}},
    {"善恶度", {217, 323, 64}, {287, 323, 128}},
};

// Page 3: partner values, then seven empty rows under which the gun rows are painted.
constexpr const char* kPartnerCaptions[12] = {"配合度", "默契值", "合体对象", "自宫", "娱乐币"};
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
      const size_t end = rest.find('\n');
      DrawKitText(FontSize, at.x + CaptionX, at.y + CaptionY + line * CharHeight, TextFlag,
                  rest.substr(0, end), CharHeight, Width, BackColor, FontColor, TextStyle);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
};

Twb_FixedLabel* PlaceLabel(Twb_FixedLabel* label, const LabelPlace& at, uint16_t colour) {
  label->SetBounds(at.x, at.y, at.width, kLabelHeight);
  label->BackColor = 0;  // no box behind the text
  label->SetFontColor(colour);
  label->SetAlign(at.align);
  return label;
}

Twb_FixedLabel* AddLabel(Twb_Form& sheet, const LabelPlace& at, uint16_t colour,
                         const std::string& text = {}) {
  Twb_FixedLabel* label = PlaceLabel(new Twb_FixedLabel(&sheet), at, colour);
  label->SetCaption(text);
  return label;
}

Twb_Button* AddArrow(Twb_InfoForm& sheet, const char* picture, int32_t left,
                     void (Twb_InfoForm::*step)()) {
  auto* arrow = new Twb_Button(&sheet);
  arrow->SetBounds(left, 95, 36, 20);
  arrow->Picture = FindKitPicture(picture);
  arrow->OnClick = [&sheet, step] { (sheet.*step)(); };
  return arrow;
}

std::string Pair(int64_t value, int64_t maximum) {
  return std::to_string(value) + "/" + std::to_string(maximum);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string NpcName(int32_t number) {
  if (!NpcTable || number < 0 || number > 65535) return {};
  const uint16_t index = NpcTable->FindNpcRecord(uint16_t(number));
  return index != 0 && NpcTable->Holds(index) ? NpcTable->Record(index).Name() : std::string();
}

const Twb_Player* OwnPlayer() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->player : nullptr;
}

// The sect office (1..4) the man holds; 0 for none.
int32_t SectOffice(uint16_t sect, int32_t manId) {
  for (int32_t office = 1; office <= 4; ++office)
    if (FactionManager->IsOfficer(sect, manId, office)) return office;
  return 0;
}

}  // namespace

Twb_InfoForm::Twb_InfoForm() {
  SetBounds(150, 30, 523, 458);
  Visible = false;
  NameLabel = AddLabel(*this, {71, 202, 128, kCentre}, kValueColour);
  PrevArrow = AddArrow(*this, "arr201", 267, &Twb_InfoForm::PrevPage);
  NextArrow = AddArrow(*this, "arr202", 340, &Twb_InfoForm::NextPage);
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(432, 70, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseClicked(); };

  const auto addRows = [this](int32_t page, std::span<const SheetRow> rows) {
    for (const SheetRow& row : rows) {
      groups_[size_t(page)].push_back(AddLabel(*this, row.captionAt, kCaptionColour, row.caption));
      Twb_FixedLabel* value = page == 2 && &row == &rows[kSect]
                                  ? PlaceLabel(new SheetLinesLabel(this), row.valueAt, kValueColour)
                                  : AddLabel(*this, row.valueAt, kValueColour);
      groups_[size_t(page)].push_back(value);
      values_[size_t(page)].push_back(value);
    }
  };
  addRows(0, kVitalRows);
  addRows(1, kAttributeRows);
  addRows(2, kStandingRows);
  for (int16_t r = 0; r < 12; ++r) {
    const int16_t y = int16_t(kPartnerTop + kPartnerStep * r);
    const char* caption = kPartnerCaptions[r] ? kPartnerCaptions[r] : "";
    groups_[3].push_back(AddLabel(*this, {217, y, 80}, kCaptionColour, caption));
    values_[3].push_back(AddLabel(*this, {309, y, 128}, kValueColour));
    groups_[3].push_back(values_[3].back());
  }

  GunPlus = new Twb_AddButton(this);
  GunPlus->SetBounds(348, 290, 15, 15);
  GunPlus->Picture = FindKitPicture("cwugon22");
  GunPlus->OnTagClick = [](uint32_t tag, int32_t) { WeaponAttributeClicked(int32_t(tag)); };
  GunPlus->SetVisible(false);
  const int32_t plusPicture = FindKitPicture("lottery3");
  for (int32_t i = 1; i <= 5; ++i) {
    auto* plus = new Twb_AddButton(this);
    plus->SetBounds(400, 147 + 20 * i, 11, 11);
    plus->Picture = plusPicture;
    plus->Tag = uint32_t(i);
    plus->OnTagClick = [](uint32_t tag, int32_t) { DeductPointClicked(int32_t(tag)); };
    PointPlus[size_t(i)] = plus;
    groups_[4].push_back(plus);
  }
  ScrollBar = new TVorn_ScrollBar(*this);
  ScrollBar->SetBounds(420, 166, 25, 170);
  ScrollBar->VisibleLines = 5;
  groups_[4].push_back(ScrollBar);
  ShowPage();
}

void Twb_InfoForm::SetValue(int32_t page, size_t row, const std::string& text) {
  values_[size_t(page)][row]->SetCaption(text);
}

void Twb_InfoForm::RefreshSheet() {
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  const Twb_Man* own = GetOwnMan();
  NameLabel->SetCaption(own ? own->GetPlayerName() : std::string());
  FillVitals(role);
  FillAttributes(role);
  FillStanding(role);
  FillPartner(role);
  // TODO(h83b merge): the skill pages fill here: AdvancedMode, ThirdRank and the limit.
  PageLimit = ThirdRank ? 10 : 9;
  if (Page == 0) {
    PrevArrow->SetVisible(false);
  } else if (Page == PageLimit) {
    NextArrow->SetVisible(false);
  }
  ShowPage();
}

void Twb_InfoForm::FillVitals(const Twb_Role& role) {
  if (role.sex == 1 || role.sex == 2) SetValue(0, kSex, role.sex == 1 ? "男" : "女");
  SetValue(0, kBirthday, std::to_string(role.birthday[4]) + "月" +
                             std::to_string(role.birthday[5]) + "日");
  const Twb_Man* own = GetOwnMan();
  SetValue(0, kNickname, own ? own->GetNickname() : std::string());
  SetValue(0, kJing, Pair(role.jing, role.jingMax));
  SetValue(0, kQi, Pair(role.qi, role.qiMax));
  SetValue(0, kShen, Pair(role.shen, role.shenMax));
  SetValue(0, kInner, Pair(role.innerForce, role.innerForceMax));
  const int32_t weight = role.GetItemsWeight();
  wb_Role1->load = uint16_t(weight);  // the carried weight, attribute 50
  SetValue(0, kWeight, Pair(weight, role.GetCarryWeight()));
}

void Twb_InfoForm::FillAttributes(const Twb_Role& role) {
  const int64_t values[] = {role.satiety,     role.hydration,    role.money,
                            role.strength,    role.courage,      role.insight,
                            role.fortune,     role.composure,    role.agility,
                            role.constitution, role.fame,        role.weaponPower,
                            role.armourPower, role.baleful,      role.studyPoints,
                            Reach<ShellPort>().OwnRoleState().totalCombatExp};
  for (size_t row = 0; row < std::size(values); ++row) SetValue(1, row, std::to_string(values[row]));
  const bool red = IsSectTaboo(role.GetSchool(), TabooRow::kBaleful, role.baleful);
  values_[1][kBaleful]->SetFontColor(red ? kWarningColour : kValueColour);
}

void Twb_InfoForm::FillStanding(const Twb_Role& role) {
  SetValue(2, kSpouse, role.spouseId != 0 ? role.spouseName : kNone);
  const uint16_t school = role.GetSchool();
  if (school >= 1 && school <= 99) {
    SetValue(2, kMaster, role.masterId == 0 ? kNone : NpcName(role.masterId));
  } else {
    SetValue(2, kMaster, role.masterNameSet != 0 ? role.masterName : kNone);
  }
  FillSect(school);
  SetValue(2, kSkillLevel, std::to_string(role.schoolSkill));
  SetValue(2, kSkillProficiency, std::to_string(role.level));
  FillOrganisation();
  SetValue(2, kPk, std::to_string(role.pkValue));
  SetValue(2, kWorldExp, std::to_string(role.worldExp));
  SetValue(2, kMorality, std::to_string(role.morality));
  const auto colour = [school](TabooRow row, int64_t value) {
    return IsSectTaboo(school, row, value) ? kWarningColour : kValueColour;
  };
  values_[2][kPk]->SetFontColor(colour(TabooRow::kPk, role.pkValue));
  values_[2][kMorality]->SetFontColor(colour(TabooRow::kMorality, role.morality));
}

// An unknown sect leaves the rows as they were.
void Twb_InfoForm::FillSect(uint16_t school) {
  if (school == 0) {
    for (size_t row : {kSect, kSectRank, kSectSkill}) SetValue(2, row, kNone);
    return;
  }
  const Twb_Faction* sect =
      FactionManager ? FactionManager->GetFaction(FactionManager->GetIndexById(school)) : nullptr;
  if (!sect) return;
  std::string name = sect->name.empty() ? kNone : sect->name;
  if (wb_Role1->lifelongNpcSchool != 0) name += "\n(终身弟子)";
  SetValue(2, kSect, name);
  const Twb_Player* player = OwnPlayer();
  // A school founded by a player names its ranks in the founder's note.
  SetValue(2, kSectRank, sect->id > 100 ? (player ? player->note : std::string())
                                        : RankWord(SectOffice(school, OwnRoleId())));
  SetValue(2, kSectSkill, SectSkillName(school));
}

// An unknown organisation leaves the rows as they were.
void Twb_InfoForm::FillOrganisation() {
  const uint16_t id = wb_Role1->GetOrgId();
  if (id == 0) {
    for (size_t row : {kOrganisation, kOrgRank, kOrgTitle}) SetValue(2, row, kNone);
    return;
  }
  const Twb_Organization* org =
      OrgManager ? OrgManager->GetOrganisation(OrgManager->GetIndexById(id)) : nullptr;
  if (!org) return;
  SetValue(2, kOrganisation, org->name);
  SetValue(2, kOrgRank, RankWord(org->GetMemberRank(OwnRoleId())));
  SetValue(2, kOrgTitle, kNone);  // the organisations keep no titles of their members yet
}

void Twb_InfoForm::FillPartner(const Twb_Role& role) {
  const std::string partner = Trimmed(role.partnerName);
  const std::string values[] = {std::to_string(role.cooperation), std::to_string(role.rapport),
                                partner.empty() ? kNone : partner,
                                role.castrated == 1 ? "有" : kNone, std::to_string(role.funCoins)};
  for (size_t row = 0; row < std::size(values); ++row) SetValue(3, row, values[row]);
}

void Twb_InfoForm::PrevPage() {
  --Page;
  if (AdvancedMode == 0 && Page == 7) Page = 5;
  if (AdvancedMode == 1 && Page == 7) Page = 6;
  if (Page < 1) Page = 0;
  NextArrow->SetVisible(true);
  if (Page == 0) PrevArrow->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm::NextPage() {
  ++Page;
  if (AdvancedMode == 0 && Page == 6) Page = 8;
  if (AdvancedMode == 1 && Page == 7) Page = 8;
  if (Page >= PageLimit) Page = PageLimit;
  PrevArrow->SetVisible(true);
  if (Page == PageLimit) NextArrow->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm::ShowPage() {
  for (int32_t page = 0; page < kDataPages; ++page) {
    for (Twb_GrBasic* widget : groups_[size_t(page)]) widget->SetVisible(page == Page);
  }
  if (Page != 3) GunPlus->SetVisible(false);
}

void Twb_InfoForm::CloseClicked() {
  if (BattleRunning()) Reach<BattleStagePort>().CancelCommand();
}
