// The drawing of the mercenary window's views and of its action-mode list.
#include <string>
#include <string_view>

#include "base/now_time.h"
#include "features/housing/mercenary_form.h"
#include "features/housing/mercenary_tables.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/mainrole.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "world/role/own_role.h"
#include "world/scene/services/house_plots.h"

namespace {

constexpr uint16_t kMercYellow = 0xFFE0, kMercWhite = 0xFFFF, kMercRed = 0xF800,
                   kMercGreen = 0x07E0, kMercBlue = 0x001F, kMercListTitle = 0x0841;
// A frame lasts more than 150 ms, as the test in Paint is strict.
constexpr uint32_t kMercFrameMs = 150;
// Frames run from 0 to 6, seven in all. The figure's left edge is a canvas position; the window's
// Left is not added to it.
constexpr int32_t kMercLastFrame = 6, kMercFigureLeft = 550;
constexpr int32_t kMercFigureAction = 4, kMercFigureFacing = 3;
// Limits in bytes, not characters. SplitMercenaryText keeps the character that crosses the limit,
// so lines of two-byte characters reach 32 and 22 bytes.
constexpr size_t kMercModeLineBytes = 30, kMercNoteLineBytes = 20;

// A 16-pixel text at a point of the window, colour-keyed.
void MercText(const Twb_GrBasic& window, int32_t x, int32_t y, std::string_view text,
              uint16_t colour) {
  DrawKitText(0, window.Left + x, window.Top + y, 1, text, 16, 560, 0, colour, 0);
}

std::string MercNum(int64_t value) {
  return std::to_string(value);
}

// The title's four characters of each view, one every 100 pixels.
const char* const* MercTitleOf(uint8_t mode) {
  // Static, because the caller receives a pointer to the first element. Each array needs four
  // entries, as Paint reads four without a count.
  static const char* const kOwn[] = {"佣", "兵", "属", "性"};
  static const char* const kHire[] = {"雇", "用", "佣", "兵"};
  static const char* const kCollect[] = {"领", "取", "佣", "兵"};
  static const char* const kHouse[] = {"购", "买", "房", "屋"};
  switch (mode) {
    case Tvwo_MercenaryForm::kOwnView:
      return kOwn;
    case Tvwo_MercenaryForm::kHireView:
      return kHire;
    case Tvwo_MercenaryForm::kCollectView:
      return kCollect;
    case Tvwo_MercenaryForm::kHouseView:
      return kHouse;
    default:
      return nullptr;
  }
}

}  // namespace

// The pointer leads into Records and is good only until they change. In the house view ShownIndex
// is a kind number, not a record index, so the result has no meaning there.
const MercenaryRecord* Tvwo_MercenaryForm::ShownRecord() const {
  return ShownIndex >= 0 && ShownIndex < int32_t(Records.size()) ? &Records[size_t(ShownIndex)]
                                                                   : nullptr;
}

// The first of the ten hired kinds reads "1/10" from indices 0 and 9. House kinds already count
// from 1, so kind 7 reads "7/20", with the whole range's end and not the plot group's.
std::string Tvwo_MercenaryForm::CounterText() const {
  if (Mode == kHireView) return MercNum(ShownIndex + 1) + "/" + MercNum(LastIndex + 1);
  if (Mode == kHouseView) return MercNum(ShownIndex) + "/" + MercNum(LastIndex);
  return {};
}

// Each view has its own source: the style table for houses, the live own role for the following
// mercenary, Records for the rest. When the source is missing, the previous values stay.
void Tvwo_MercenaryForm::RefreshShown() {
  if (Mode == kHouseView) {
    const Rmev_HomeStyle* style = HomeStyleOf(uint8_t(ShownIndex));
    if (!style) return;
    KindName = style->name;
    HouseKind = style->kind;
    Floors = style->floors;
    TotalPrice = style->totalPrice;
    DownPayment = style->downPayment;
    Tax = style->tax;
    return;
  }
  if (Mode == kOwnView) {
    if (!wb_Role1) return;
    const Twb_Role& role = *wb_Role1;
    // Filled by position, so the order must match MercenaryRecord: values 1, 2 and 3 are
    // experience, qi and maximum qi, and the last 0 is the price. Reading the role at every paint
    // shows its changes without reopening the window.
    Shown = {role.GetMercenaryId(),        role.GetMercenaryName(),   role.GetMercenaryKind(),
             role.GetMercenaryValue(1),    role.GetMercenaryValue(2), role.GetMercenaryValue(3),
             role.GetMercenaryFlag(),      0};
    return;
  }
  if (const MercenaryRecord* record = ShownRecord()) Shown = *record;
}

void Tvwo_MercenaryForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  // Comes before any text, since everything below draws the refreshed values.
  RefreshShown();
  // A mode without a title gives null and the heading is left out. The characters land at 136,
  // 236, 336 and 436 from the window's left.
  if (const char* const* title = MercTitleOf(Mode)) {
    for (int32_t i = 0; i < 4; ++i)
      DrawKitText(2, Left + 136 + 100 * i, Top + 20, 1, title[i], 24, 40, 0, kMercYellow, 1);
  }
  if (Mode == kHouseView) {
    MercText(*this, 80, 100, "房屋种类", kMercYellow);
    MercText(*this, 160, 100, KindName, kMercWhite);
    MercText(*this, 80, 140, "楼层", kMercYellow);
    MercText(*this, 120, 140, MercNum(Floors), kMercWhite);
    MercText(*this, 80, 180, "房屋税金", kMercYellow);
    MercText(*this, 160, 180, MercNum(Tax) + " 两", kMercWhite);
    MercText(*this, 80, 260, "房屋头款", kMercYellow);
    MercText(*this, 160, 260, MercNum(DownPayment) + " 两", kMercWhite);
    MercText(*this, 80, 300, "房屋总价", kMercYellow);
    MercText(*this, 160, 300, MercNum(TotalPrice) + " 两", kMercWhite);
  } else {
    MercText(*this, 80, 100, "姓名", kMercYellow);
    MercText(*this, 120, 100, Shown.name, kMercWhite);
    MercText(*this, 80, 130, "等级", kMercYellow);
    MercText(*this, 120, 130, MercNum(uint8_t(Shown.level)), kMercWhite);
    MercText(*this, 80, 160, "经验值", kMercYellow);
    MercText(*this, 140, 160, MercNum(Shown.experience), kMercWhite);
    MercText(*this, 80, 190, "气/气Max", kMercYellow);
    MercText(*this, 100, 210, MercNum(Shown.qi) + "/" + MercNum(Shown.qiMax), kMercWhite);
  }
  if (Mode == kOwnView) {
    MercText(*this, 80, 240, "行动模式", kMercYellow);
    const std::string text = std::string(ActionModeName(Shown.actionMode)) + "(" +
                             ActionModeExplanation(Shown.actionMode) + ")";
    // Raised before use, so the first line lies at 260, just under the heading at 240.
    int32_t n = 0;
    for (const std::string& line : SplitMercenaryText(text, kMercModeLineBytes))
      MercText(*this, 100, 240 + 20 * ++n, line, kMercWhite);
  } else if (Mode == kHireView) {
    MercText(*this, 80, 300, "价钱", kMercYellow);
    MercText(*this, 120, 300, MercNum(Shown.price) + " " + "两", kMercWhite);
  }
  const bool house = Mode == kHouseView;
  MercText(*this, house ? 260 : 220, 100, "说明", kMercYellow);
  // Houses are described by ShownIndex, mercenaries by their row in the kind table. An empty
  // description yields no lines.
  const char* note = house ? HouseDescription(ShownIndex) : KindDescription(KindIndexOf(Shown.kindId));
  int32_t n = 0;
  for (const std::string& line : SplitMercenaryText(note, kMercNoteLineBytes))
    MercText(*this, 260, 100 + 20 * ++n, line, kMercWhite);

  const std::string counter = CounterText();
  // Right-aligned at 515 by taking 8 pixels a character: "10/10" has five and starts at 475.
  if (!counter.empty()) MercText(*this, 515 - 8 * int32_t(counter.size()), 90, counter, kMercWhite);

  FigurePicture = FigureOfKind(Shown.kindId);
  // The unsigned difference stays right when the clock wraps. At most one frame is advanced per
  // paint, so a long pause resumes with the next frame instead of skipping some.
  if (wb_NowTime - FrameTime > kMercFrameMs) {
    if (++FrameCounter > kMercLastFrame) FrameCounter = 0;
    FrameTime = wb_NowTime;
  }
  // A picture of 0 means the kind is unknown and no figure is drawn. The own view has none either,
  // though its frame counter still runs.
  if ((Mode == kHireView || Mode == kCollectView) && FigurePicture != 0 && MainRole &&
      BackSurface) {
    MainRole->DrawRoleOnCanvas(kMercFigureLeft, FigureTop(FigurePicture), FigurePicture,
                               kMercFigureAction, kMercFigureFacing, FrameCounter, *BackSurface,
                               Rect{}, 0);
  }
  // PictureCell is set by ShowHousePurchase and Browse, not here, so whatever else changes the
  // house shown must update it too.
  if (house) DrawKitPictureRect(houses_, 450, 260, PictureCell, true);
}

void Tvwo_MercenaryForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Mode == kOwnView) {
    // The same test as for a press, so the text that lights up is the one a click would take.
    const int32_t hot =
        MouseInside(handler) ? CommandAt(handler.MouseX - Left, handler.MouseY - Top) : -1;
    static constexpr struct {
      int32_t x;
      const char* text;
    } kCommands[] = {{140, "解雇佣兵"}, {340, "更改行动模式"}};
    for (int32_t i = 0; i < 2; ++i) {
      const bool lit = hot == i;
      DrawKitText(0, Left + kCommands[i].x, Top + 350, lit ? 0 : 1, kCommands[i].text, 16, 200, 0,
                  lit ? kMercRed : kMercGreen, 0);
    }
  }
  // Set again before the children are drawn, so the buttons follow Mode even if it changed without
  // ShowMode.
  ShowButtons(Mode != kOwnView);
  DrawChildren(handler);
}

// ---- The action-mode list ----

void Tvwo_ListForm::Paint() {
  DrawKitPicture(Picture, Left, Top, false);
  DrawKitText(0, Left + 46, Top + 15, 1, Title, 16, 200, 0, kMercListTitle, 0);
}

void Tvwo_ListForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = MouseInside(handler) ? EntryAt(handler.MouseX - Left, handler.MouseY - Top) : -1;
  // Two columns of four hold eight lines; further ones are not drawn, and EntryAt finds none of
  // them.
  for (int32_t i = 0; i < int32_t(Lines.size()) && i < 8; ++i) {
    const int32_t x = i < 4 ? 30 : 130, y = 43 + 21 * (i % 4);
    // The line under the mouse takes precedence over the mark of the current mode, which is the
    // one read when the list was opened.
    if (i == hot) {
      DrawKitText(0, Left + x, Top + y, 0, Lines[size_t(i)], 16, 80, kMercRed, kMercYellow, 0);
    } else {
      DrawKitText(0, Left + x, Top + y, 1, Lines[size_t(i)], 16, 80, 0,
                  i == CurrentMode ? kMercRed : kMercBlue, 0);
    }
  }
  DrawChildren(handler);
}
