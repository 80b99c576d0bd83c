// The inner-pill modes of the multi-purpose form: the info lines, the level pips and the six
// buttons with their questions and requests.
#include <algorithm>

#include "features/events/normal_form.h"
#include "features/trade/mall_buttons.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/cart_button.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "world/role/inner_pill.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// Each pill request starts with these two bytes, followed by one of the action bytes below.
constexpr uint8_t kPillRequest = 49, kPillSubCode = 175;
constexpr uint8_t kTrainLevel = 3, kStoreValue = 4, kGather = 5, kRelease = 6, kStrengthen = 8;
constexpr uint16_t kSteadyBead = 37534, kBodhiBead = 37535;
constexpr uint16_t kFirstPillItem = 37308;  // the pill of element e is this + e

constexpr const char* kElementNames[] = {"无", "金", "木", "土", "水", "火"};
// Indexed by strengthening level, 0 to 12, so level 5 gives "50" and "(+6%)".
constexpr StrengthLevelTexts kStrengthLevels[] = {
    {"0", ""},         {"10", ""},        {"20", ""},       {"30", ""},       {"40", ""},
    {"50", "(+6%)"},   {"70", "(+6%)"},   {"90", "(+6%)"},  {"110", "(+6%)"}, {"130", "(+12%)"},
    {"170", "(+12%)"}, {"210", "(+12%)"}, {"250", "(+18%)"}};

struct PillButtonPlace {
  int32_t left, top;
};
constexpr PillButtonPlace kSmallPillButtons[] = {{16, 205}, {113, 205}, {210, 205}, {307, 205}};
// Index i belongs to button i + 1, as in the picture and hint tables, so the order must not follow
// the screen: button 4 stands at the right of the lower row, with 5 and 6 to its left.
constexpr PillButtonPlace kFullPillButtons[] = {{50, 210},  {186, 210}, {323, 210},
                                                {323, 250}, {50, 250},  {186, 250}};
constexpr const char* kPillButtonPictures[] = {"Btn201", "Btn202", "Btn203",
                                               "Btn204", "Btn209", "Btn210"};
constexpr const char* kPillButtonHints[] = {"修炼内丹等级", "存蓄内丹值",     "聚集内劲效果",
                                            "卸除内劲效果", "使用定性珠强化", "使用菩提珠强化"};
constexpr int32_t kPillButtonWidth = 77, kPillButtonHeight = 29;

// Pip 12 starts at 39 + 11 * 32 = 391 and ends at 410, inside the full window's 450 pixels.
constexpr int32_t kPipLeft = 39, kPipStep = 32, kPipTop = 185, kPipWidth = 19, kPipHeight = 20;
constexpr int32_t kPillLineX = 164, kStrengthLineX = 236;

void PillNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Without a connection object the request is dropped silently.
void SendPillRequest(RequestBytes& request) {
  if (Commute) Commute->Send(request.str());
}

// x and y are screen positions. The wrap grows with the text at 8 pixels a byte, and the line must
// be marked visible here, or Paint passes it over.
NormalFormLabel PillLine(std::string text, int32_t x, int32_t y) {
  NormalFormLabel line;
  line.text = std::move(text);
  line.x = x;
  line.y = y;
  line.colour = 0xFFFF;
  line.lineHeight = 18;
  line.wrap = 8 * int32_t(line.text.size());
  line.visible = 1;
  return line;
}

}  // namespace

StrengthLevelTexts StrengthTexts(int32_t level) {
  // Levels outside the table give empty strings, not null, so callers can join them to other text
  // unchecked. The top level must stay equal to the table's last index.
  if (level < 0 || level > InnerPillValues::kTopStrengthLevel) return {"", ""};
  return kStrengthLevels[level];
}

void TWex_NormalForm::AddPillButtons() {
  const bool full = mode == 4;
  const int32_t count = full ? 6 : 4;
  for (int32_t i = 0; i < count; ++i) {
    const PillButtonPlace& place = full ? kFullPillButtons[i] : kSmallPillButtons[i];
    auto* button = new TVorn_CartButton(this);
    button->SetBounds(place.left, place.top, kPillButtonWidth, kPillButtonHeight);
    button->Picture = FindKitPicture(kPillButtonPictures[i]);
    button->SetHint(kPillButtonHints[i]);
    button->SetShowHint(true);
    button->Visible = true;
    // Button numbers start at 1, so index 0 reaches case 1 of ButtonClicked.
    button->OnClick = [this, i] { ButtonClicked(i + 1); };
    buttons.push_back(button);
  }
}

// Appends without clearing, so the caller empties infoLines first. The effect line has to stay
// third, since ShowPillInfoFull measures it by index.
void TWex_NormalForm::AddCommonPillLines(int32_t x, int32_t top, int32_t step) {
  const InnerPillValues& pill = InnerPill();
  const char* element =
      pill.element <= InnerPillValues::kLastElement ? kElementNames[pill.element] : "";
  infoLines.push_back(PillLine(std::string("内丹属性:") + element, x, top));
  // The level and its progress share one number: 1234 shows as level 12 and 34%.
  infoLines.push_back(PillLine("内丹等级:" + std::to_string(pill.levelValue / 100) + "级" +
                                   std::to_string(pill.levelValue % 100) + "%",
                               x, top + step));
  infoLines.push_back(PillLine("内丹效果:增加攻击威力" + std::to_string(pill.attackBonus) + "%", x,
                               top + 2 * step));
}

void TWex_NormalForm::ShowElementItem() {
  const uint8_t element = InnerPill().element;
  // Element 0 means none and has no item, so the picture keeps what it showed. Element 3 gives
  // item 37311.
  if (element < 1 || element > InnerPillValues::kLastElement || !itemPictures[0]) return;
  const uint16_t item = uint16_t(kFirstPillItem + element);
  itemPictures[0]->SetItem(item, 0, 0, 0, ItemKindOf(item));
}

void TWex_NormalForm::ShowPillInfo() {
  if (mode != 3) return;
  // The position is read once and stored in the lines, so this has to be called again if the
  // window moves.
  const Point at = ScreenPos();
  infoLines.clear();
  // The common lines stand at 55, 85 and 115, and the pill value follows one more step down at
  // 145.
  AddCommonPillLines(at.x + kPillLineX, at.y + 55, 30);
  infoLines.push_back(
      PillLine("内丹值:" + std::to_string(InnerPill().pillValue), at.x + kPillLineX, at.y + 145));
  infoShown = 1;
  ShowElementItem();
}

void TWex_NormalForm::ShowPillInfoFull() {
  if (mode != 4) return;
  const InnerPillValues& pill = InnerPill();
  const Point at = ScreenPos();
  // Rows start at 43, 70 and 97 for the common lines; the attack increase comes at 124 and the
  // pill value at 151.
  constexpr int32_t kTop = 43, kStep = 27;
  infoLines.clear();
  AddCommonPillLines(at.x + kPillLineX, at.y + kTop, kStep);
  const StrengthLevelTexts texts = StrengthTexts(pill.strengthLevel);
  NormalFormLabel increase = PillLine(std::string("增加攻") + texts.increase, at.x + kStrengthLineX,
                                      at.y + kTop + 3 * kStep);
  increase.colour = 0xFFE0;
  infoLines.push_back(increase);
  infoLines.push_back(PillLine("内丹值:" + std::to_string(pill.pillValue), at.x + kPillLineX,
                               at.y + kTop + 4 * kStep));
  // Index 2 is the effect line added by AddCommonPillLines. The extra text shares its row and
  // starts where that line ends, at 8 pixels a byte.
  const int32_t afterEffect = at.x + kPillLineX + 8 * int32_t(infoLines[2].text.size());
  NormalFormLabel extra = PillLine(texts.extra, afterEffect, at.y + kTop + 2 * kStep);
  extra.colour = 0xFFE0;
  infoLines.push_back(extra);
  fullInfoShown = 1;
  ShowElementItem();
}

void TWex_NormalForm::PaintPips(int32_t left, int32_t top) const {
  const int32_t level = InnerPill().strengthLevel;
  for (int32_t i = 1; i <= kPips; ++i) {
    // The picture holds two states side by side, each 19 pixels wide. At level 3, pips 1 to 3 take
    // the right half and pips 4 to 12 the left one.
    const Rect half = i <= level ? Rect{kPipWidth, 0, 2 * kPipWidth, kPipHeight}
                                 : Rect{0, 0, kPipWidth, kPipHeight};
    DrawKitPictureRect(pipPicture, left + kPipLeft + kPipStep * (i - 1), top + kPipTop, half, true);
  }
}

// Training, storing and strengthening only ask a question here, and the request goes out from the
// matching Confirm function. Gathering and releasing send at once.
void TWex_NormalForm::ButtonClicked(int32_t button) {
  if (mode != 3 && mode != 4) return;
  const InnerPillValues& pill = InnerPill();
  const Twb_Role* role = wb_Role1.get();
  switch (button) {
    case 1:
      if (pill.levelValue >= InnerPillValues::kTopLevelValue) return PillNotice("等级已达上限");
      if (!role || role->knowledgePoints <= 0) return PillNotice("学识点数不足");
      if (TextInputForm) TextInputForm->AskNumber("请输入要修炼的学识点数", 0, ConfirmTrainLevel);
      return;
    case 2:
      if (pill.pillValue >= InnerPillValues::kMostPillValue) return PillNotice("内丹值已满");
      if (!role || role->studyPoints == 0) return PillNotice("学点不足");
      if (TextInputForm) TextInputForm->AskNumber("请输入要转换的学点数", 0, ConfirmStoreValue);
      return;
    case 3:
    case 4: {
      const bool gather = button == 3;
      // True only when the click would change the state: gathering needs nothing gathered yet,
      // releasing needs something gathered. Otherwise no request is sent, but the window closes
      // all the same.
      if ((pill.gathered == 0) == gather) {
        RequestBytes request(kPillRequest);
        request.Byte(kPillSubCode).Byte(gather ? kGather : kRelease);
        SendPillRequest(request);
      }
      return CloseForm();
    }
    case 5:
    case 6: {
      // Strengthening is open only after a release, and this is checked before the level limit and
      // the beads, so its notice comes first.
      if (pill.gathered != 0) return PillNotice("卸劲状态下才可强化");
      if (pill.strengthLevel >= InnerPillValues::kTopStrengthLevel)
        return PillNotice("已达最大上限");
      const bool steady = button == 5;
      if (!role || role->CountItemById(steady ? kSteadyBead : kBodhiBead) <= 0)
        return PillNotice(steady ? "无足够定性珠" : "无足够菩提珠");
      if (OKCancelForm)
        OKCancelForm->Ask(button, steady ? "是否要用定性珠强化" : "是否要用菩提珠精化",
                          ConfirmStrengthen);
      return;
    }
    default:
      return;
  }
}

// Runs when the question is answered, which may be long after the click, so it reads the role and
// the pill afresh instead of relying on the checks in ButtonClicked.
void ConfirmTrainLevel(bool ok, int32_t points) {
  if (!ok) return;
  if (!wb_Role1 || points > wb_Role1->knowledgePoints) return PillNotice("学识点数不足");
  // Cuts the amount to what is still missing: with 30 left to the top, an answer of 50 sends 30.
  points = std::min(points, InnerPillValues::kTopLevelValue - int32_t(InnerPill().levelValue));
  // A negative answer passes the checks above and stops here, as does a level value already beyond
  // the top.
  if (points < 0) return;
  RequestBytes request(kPillRequest);
  request.Byte(kPillSubCode).Byte(kTrainLevel).Word(uint16_t(points));
  SendPillRequest(request);
}

// Works like ConfirmTrainLevel, but draws on study points and fills up the pill value.
void ConfirmStoreValue(bool ok, int32_t points) {
  if (!ok) return;
  if (!wb_Role1 || points > int32_t(wb_Role1->studyPoints)) return PillNotice("学点不足");
  points = std::min(points, InnerPillValues::kMostPillValue - InnerPill().pillValue);
  if (points < 0) return;
  RequestBytes request(kPillRequest);
  // The amount travels as a 16-bit word, so the cap applied above has to stay within 65535.
  request.Byte(kPillSubCode).Byte(kStoreValue).Word(uint16_t(points));
  SendPillRequest(request);
}

void ConfirmStrengthen(bool ok, int32_t kind) {
  if (!ok || (kind != 5 && kind != 6)) return;
  RequestBytes request(kPillRequest);
  // The request names the bead by its item number, not by the button number.
  request.Byte(kPillSubCode).Byte(kStrengthen).Word(kind == 5 ? kSteadyBead : kBodhiBead);
  SendPillRequest(request);
}
