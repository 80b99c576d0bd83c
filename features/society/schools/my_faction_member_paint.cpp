// What the school members window draws in its two modes.
#include <string>

#include "features/society/schools/my_faction_feature.h"
#include "features/society/schools/my_faction_member.h"
#include "ui/kit_draw.h"
#include "ui/vorn_scroll.h"
#include "windows/chat/colours.h"

namespace {

constexpr uint16_t kMagenta = 0xF81F;
// Red text on green in 5-6-5 format. The back colour has to stay non-zero, because Text takes 0 to
// mean that there is no back.
constexpr uint16_t kHoverText = 0xF800, kHoverBack = 0x07E0;

// Positions are offsets from the window's Left and Top, so one constant table serves wherever the
// window stands.
struct Field {
  const char* label;
  int32_t labelX, labelY;
  int32_t valueX, valueY;
};

// The value of field f of the status, in the order of the tables below.
enum FieldValue {
  kSchoolName,
  kFounder,
  kMaster,
  kMergeVotes,
  kMoney,
  kExpenses,
  kMembers,
  kDepositionVotes,
  kPaymentDay,
  kFoundingDate,
  kFreePoints,
  kAccumulation,
  kSkillCount
};

struct ShownField {
  Field at;
  FieldValue value;
};

constexpr ShownField kDutyFields[] = {
    {{"门派名称", 77, 55, 165, 55}, kSchoolName},
    {{"门派掌门", 77, 80, 165, 80}, kMaster},
    {{"门派金钱", 77, 105, 165, 105}, kMoney},
    {{"门派支出", 77, 130, 165, 130}, kExpenses},
    {{"门派付款日", 331, 55, 470, 55}, kPaymentDay},
    {{"未分配门派点数", 331, 80, 470, 80}, kFreePoints},
    {{"技能次数", 331, 105, 419, 105}, kSkillCount},
    {{"技能值累计", 475, 105, 582, 105}, kAccumulation},
    {{"门派人数", 331, 130, 419, 130}, kMembers},
    {{"罢免票数", 485, 130, 574, 130}, kDepositionVotes},
};

constexpr ShownField kViewFields[] = {
    {{"门派名称_", 55, 68, 135, 68}, kSchoolName},
    {{"开山祖师_", 55, 86, 135, 86}, kFounder},
    {{"门派掌门_", 55, 105, 135, 105}, kMaster},
    {{"并派票数：", 224, 105, 304, 105}, kMergeVotes},
    {{"门派金钱_", 55, 125, 135, 125}, kMoney},
    {{"门派支出_", 224, 125, 304, 125}, kExpenses},
    {{"门派人数_", 55, 145, 135, 145}, kMembers},
    {{"罢免票数_", 224, 145, 304, 145}, kDepositionVotes},
    {{"门派付款日_", 55, 165, 151, 165}, kPaymentDay},
    {{"创派日期_", 55, 185, 151, 185}, kFoundingDate},
    {{"未分配门派点数_", 55, 235, 183, 235}, kFreePoints},
    {{"技能值累计_", 55, 255, 151, 255}, kAccumulation},
    {{"技能次数_", 55, 275, 135, 275}, kSkillCount},
};

// The two dates come from texts kept in the window, because Status holds them only as calendar
// counts; the other values are formatted from Status at each paint. The return after the switch
// answers a value outside the enumerators with an empty text.
std::string ValueText(const TVorn_MyFactionMember& window, FieldValue value) {
  const MyFactionStatusRd& s = window.Status;
  switch (value) {
    case kSchoolName:
      return s.schoolName;
    case kFounder:
      return s.founderName;
    case kMaster:
      return s.masterName;
    case kMergeVotes:
      return std::to_string(s.mergeVotes);
    case kMoney:
      return std::to_string(s.money);
    case kExpenses:
      return std::to_string(s.expenses);
    case kMembers:
      return std::to_string(s.memberCount);
    case kDepositionVotes:
      return std::to_string(s.depositionVotes);
    case kPaymentDay:
      return window.PaymentDayText;
    case kFoundingDate:
      return window.FoundingDateText;
    case kFreePoints:
      return std::to_string(s.freePoints);
    case kAccumulation:
      return std::to_string(s.skillAccumulation);
    case kSkillCount:
      return std::to_string(s.skillCount);
  }
  return {};
}

// Over the window's picture; a hover line on its back colour.
void Text(int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t back = 0) {
  // The width allows 8 pixels per byte: 12 bytes give 96 pixels, exactly the distance between the
  // duty columns at 171 and 75. Since back 0 selects the drawing without a back, black cannot be
  // asked for as a back colour.
  DrawKitText(0, x, y, back == 0 ? 1 : 0, text, 20, 8 * int32_t(text.size()), back, colour, 0);
}

// The shown rows of a list: row r shows line Position + r.
template <class Row>
void ForShownRows(const TVorn_ScrollBar& bar, size_t lines, Row row) {
  for (int32_t r = 0; r < bar.VisibleLines && bar.Position + r < int32_t(lines); ++r)
    row(r, size_t(bar.Position + r));
}

// Both ends count, so a row reacts on 17 of its 20 pixels and the 3 pixels below it belong to no
// row. Two rows can therefore not light up together.
bool OnRow(int32_t mouseX, int32_t mouseY, int32_t left, int32_t right, int32_t top) {
  return mouseX >= left && mouseX <= right && mouseY >= top && mouseY <= top + 16;
}

}  // namespace

void TVorn_MyFactionMember::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  if (Mode == kDutyMode) {
    PaintDutyMode();
  } else {
    PaintViewMode();
  }
}

// Both bars are dereferenced unchecked here, so duty mode must have created DutyBar and RosterBar
// before the first paint.
void TVorn_MyFactionMember::PaintDutyMode() const {
  const int32_t panel = FindKitPicture("teach07"), box = FindKitPicture("myteam06");
  DrawKitPicture(panel, Left + 66, Top + 154, true);
  DrawKitPicture(panel, Left + 376, Top + 154, true);
  for (const ShownField& f : kDutyFields) {
    DrawKitPicture(box, Left + f.at.labelX - 6, Top + f.at.labelY - 2, true);
    Text(Left + f.at.labelX, Top + f.at.labelY, f.at.label, colour::kYellow);
    Text(Left + f.at.valueX, Top + f.at.valueY, ValueText(*this, f.value), colour::kWhite);
  }
  Text(Left + 91, Top + 164, "指令", colour::kYellow);
  Text(Left + 203, Top + 164, "负责人员", colour::kYellow);
  Text(Left + 460, Top + 164, "门派人员清单", colour::kYellow);
  ForShownRows(*DutyBar, DutyLines.size(), [this](int32_t r, size_t line) {
    // A duty line has a fixed layout: the first 12 bytes are the duty, the rest its holder.
    const std::string& text = DutyLines[line];
    const int32_t y = Top + kDutyRowsTop + kRowStep * r;
    Text(Left + 75, y, text.substr(0, 12), colour::kCyan);
    // The length test is needed because substr(12) throws on a line shorter than 12 bytes.
    Text(Left + 171, y, text.size() > 12 ? text.substr(12) : std::string(), colour::kWhite);
  });
  ForShownRows(*RosterBar, RosterLines.size(), [this](int32_t r, size_t line) {
    Text(Left + 390, Top + kDutyRowsTop + kRowStep * r, RosterLines[line], colour::kWhite);
  });
}

void TVorn_MyFactionMember::PaintViewMode() const {
  Text(Left + 67, Top + 45, "门派基本状况", colour::kYellow);
  Text(Left + 67, Top + 210, "门派特色", colour::kYellow);
  for (const ShownField& f : kViewFields) {
    Text(Left + f.at.labelX, Top + f.at.labelY, f.at.label, colour::kCyan);
    Text(Left + f.at.valueX, Top + f.at.valueY, ValueText(*this, f.value), colour::kWhite);
  }
  DrawKitPicture(FindKitPicture("amuse22"), Left + 212, Top + 255, true);
  for (size_t k = 1; k <= MyFactionStatusRd::kSpecialities; ++k) {
    // Two columns of five rows: k from 1 to 5 stands at 220, from 6 to 10 at 290. For k = 7 the
    // row is 6 % 5 = 1, so y is Top + 283.
    const int32_t x = Left + (k > 5 ? 290 : 220), y = Top + 263 + kRowStep * int32_t((k - 1) % 5);
    // SpecialityName counts from 1 while both arrays count from 0, hence k beside k - 1.
    Text(x, y, SpecialityName(k) + SignTexts[k - 1] + std::to_string(Status.specialities[k - 1]),
         kMagenta);
  }
  ForShownRows(*RosterBar, Lines.size(), [this](int32_t r, size_t line) {
    Text(Left + 390, Top + kViewRowsTop + kRowStep * r, Lines[line], line <= 8 ? colour::kYellow : colour::kWhite);
  });
}

// Draws the text under the pointer a second time over what Paint drew. The coordinates must match
// those of the two mode painters, or the highlight lands beside the text it should cover.
void TVorn_MyFactionMember::PaintHover(int32_t mouseX, int32_t mouseY) const {
  if (Mode == kDutyMode) {
    ForShownRows(*DutyBar, DutyLines.size(), [&](int32_t r, size_t line) {
      const int32_t y = Top + kDutyRowsTop + kRowStep * r;
      const std::string& text = DutyLines[line];
      // Only the holder's part of a duty line reacts: 171 to 299 spans 128 pixels, room for 16
      // bytes. A line without a holder part has nothing to highlight.
      if (OnRow(mouseX, mouseY, Left + 171, Left + 299, y) && text.size() > 12)
        Text(Left + 171, y, text.substr(12), kHoverText, kHoverBack);
    });
    ForShownRows(*RosterBar, RosterLines.size(), [&](int32_t r, size_t line) {
      const int32_t y = Top + kDutyRowsTop + kRowStep * r;
      if (OnRow(mouseX, mouseY, Left + 390, Left + 518, y))
        Text(Left + 390, y, RosterLines[line], kHoverText, kHoverBack);
    });
    return;
  }
  ForShownRows(*RosterBar, Lines.size(), [&](int32_t r, size_t line) {
    const int32_t y = Top + kViewRowsTop + kRowStep * r;
    if (line != 0 && line != 9 && OnRow(mouseX, mouseY, Left + 390, Left + 600, y))
      Text(Left + 390, y, Lines[line], kHoverText, kHoverBack);
  });
}

void TVorn_MyFactionMember::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The hover has to follow Paint, which would otherwise cover it; the children come last and lie
  // over both.
  PaintHover(handler.MouseX, handler.MouseY);
  DrawChildren(handler);
}
