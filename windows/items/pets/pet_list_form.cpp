/*
 * Pages through the role's boarded pets, showing each one's values and the fee for taking it back.
 * Packed game dates are split into year, month and day, and the days between boarding and the
 * scene clock drive both the fee and the raised taming and mood. Those raised values are worked
 * out for display and are not written to the record. Opening resets the selection and recounts the
 * pets, and TakeBack sends the selected number and then closes the window.
 */
#include "windows/items/pets/pet_list_form.h"

#include <algorithm>

#include "net/requests_pets.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Dates count in units of an eighth of a double-hour: 8 x 12 = 96 a day, 30 days a month, 12
// months a year.
constexpr uint32_t kQuartersYear = 34560, kQuartersMonth = 2880, kQuartersDay = 96;
constexpr const char* kEarthlyBranches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                            "午", "未", "申", "酉", "戌", "亥"};
constexpr int32_t kMaxRaisedTaming = 50, kMaxRaisedMood = 65;

constexpr PetFigureOffset kListFigure[20] = {
    {0, 0},  {0, -3}, {2, 5},   {6, 7},    {7, 11},  {0, 1},  {4, 2},   {8, -10}, {4, -26}, {5, 0},
    {6, 16}, {2, 23}, {8, -10}, {-3, -12}, {4, -10}, {2, 18}, {2, -13}, {5, -3},  {5, 10},  {0, 0}};

const RolePet* ListRecord(int32_t n) {
  return wb_Role1 ? wb_Role1->PetRecord(n) : nullptr;
}

}  // namespace

GameDate UnpackGameDate(uint32_t value) {
  // Months and days are counted from 1, the year from 0. For 40000 the year is 1, the remainder
  // 5440 gives month 2, and 2560 left within the month gives day 27.
  return {uint8_t(value / kQuartersYear), uint8_t(value % kQuartersYear / kQuartersMonth + 1),
          uint8_t(value % kQuartersMonth / kQuartersDay + 1)};
}

std::string PadNumber(uint8_t number) {
  return (number <= 9 ? " " : "") + std::to_string(number);
}

std::string FormatGameDate(uint32_t value, int32_t mode) {
  const GameDate date = UnpackGameDate(value);
  const uint32_t quarter = value % kQuartersDay;
  // The quarter is below 96, so the hour is at most 11 and stays inside the table of twelve names.
  // For 40000 the quarter is 64, which is hour 8, mark 0.
  const uint8_t hour = uint8_t(quarter / 8), mark = uint8_t(quarter % 8);
  const std::string monthDay = PadNumber(date.month) + "月" + PadNumber(date.day) + "日";
  switch (mode) {
    case 1:
      return monthDay;
    case 2:
      // The year is taken from the packed value, as the unpacked one is narrowed to eight bits.
      return std::to_string(value / kQuartersYear);
    case 3:
      return PadNumber(date.month);
    case 4:
      return PadNumber(date.day);
    case 5:
      return PadNumber(hour);
    case 6:
      return PadNumber(mark);
    default:
      return monthDay + kEarthlyBranches[hour] + "时" + std::to_string(mark) + "刻";
  }
}

int32_t BoardingDays(uint32_t boarded, uint32_t today) {
  const GameDate from = UnpackGameDate(boarded), to = UnpackGameDate(today);
  int32_t y1 = to.year, m1 = to.month, d1 = to.day;
  // Days borrow before months, because that borrow can itself push the month below the boarding
  // month. From month 2 day 27 to month 4 day 3 of the same year, the day becomes 33 and the month
  // 3, giving 30 + 6 = 36 days.
  if (d1 < from.day) {
    d1 += 30;
    m1 -= 1;
  }
  if (m1 < from.month) {
    m1 += 12;
    y1 -= 1;
  }
  // A boarding date later than today ends here, since the month's borrow has lowered the year. The
  // same day gives 0.
  if (y1 < from.year) return -1;
  return (y1 - from.year) * 360 + (m1 - from.month) * 30 + (d1 - from.day);
}

Tvwo_PetListForm::Tvwo_PetListForm() {
  SetBounds(100, 60, 599, 422);
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 552, 30, 16, 16);
  MakePetButton(this, "saf001", false, 165, 350, 56, 30, [this] { TakeBack(); });
  MakePetButton(this, "saf002", false, 365, 350, 56, 30, [this] { Close(); });
  MakePetButton(this, "map011", false, 30, 310, 25, 25, [this] { Previous(); });
  MakePetButton(this, "map012", false, 545, 310, 25, 25, [this] { Next(); });
  Reset();
}

uint32_t Tvwo_PetListForm::Today() const {
  // Without a scene the clock reads 0, so a pet boarded on any later day counts as -1 days.
  return SceneCtrl ? SceneCtrl->clockValue : 0;
}

void Tvwo_PetListForm::Reset() {
  Selected = 1;
  Figure.Reset();
  const RolePet* first = ListRecord(1);
  if (first && first->inUse == 1) Figure.sprite = PetSprite(first->itemId);
  Boarded = 0;
  for (int32_t n = 1; n <= 5; ++n) {
    // Only the count is kept, and Next uses it as the last number, so paging relies on the boarded
    // pets filling the records from 1 without gaps.
    if (ListRecord(n) && ListRecord(n)->inUse == 1) ++Boarded;
  }
}

void Tvwo_PetListForm::Open() {
  Reset();
  ShowPetWindowModal(*this);
}

void Tvwo_PetListForm::Close() {
  ClosePetWindowModal(*this);
}

void Tvwo_PetListForm::Previous() {
  if (Selected <= 1) return;
  --Selected;
  // Only the sprite is replaced; the rest of the figure's state carries over to the next pet.
  if (const RolePet* pet = ListRecord(Selected)) Figure.sprite = PetSprite(pet->itemId);
}

void Tvwo_PetListForm::Next() {
  if (Selected >= Boarded) return;
  ++Selected;
  if (const RolePet* pet = ListRecord(Selected)) Figure.sprite = PetSprite(pet->itemId);
}

int64_t Tvwo_PetListForm::Fee(uint32_t boarded) const {
  const int32_t days = BoardingDays(boarded, Today());
  // The fee is 10 for each full day by date, so 36 days cost 360 and a same-day return costs
  // nothing. The -1 for dates out of order is passed on unmultiplied.
  return days == -1 ? -1 : int64_t(days) * 10;
}

int32_t Tvwo_PetListForm::ShownTaming(uint8_t stored, uint32_t boarded) const {
  // Values from 50 up are shown as stored. Lower ones gain one a day up to 50: 10 after 20 days
  // shows 30, and 30 after 36 days shows 50.
  if (stored > 49) return stored;
  const int32_t days = std::max(BoardingDays(boarded, Today()), 0);
  return std::min(stored + std::min(days, kMaxRaisedTaming), kMaxRaisedTaming);
}

int32_t Tvwo_PetListForm::ShownMood(uint8_t stored, uint32_t boarded) const {
  if (stored > 64) return stored;
  // Dates out of order count as no days, so the -1 never lowers the value.
  const int32_t days = std::max(BoardingDays(boarded, Today()), 0);
  return std::min(stored + std::min(days, kMaxRaisedMood), kMaxRaisedMood);
}

void Tvwo_PetListForm::TakeBack() {
  const RolePet* pet = ListRecord(Selected);
  LastFee = pet ? Fee(pet->boardedSince) : 0;
  const int64_t money = wb_Role1 ? int64_t(wb_Role1->money) : 0;
  // The window closes after either outcome, so a refused player has to open it again.
  if (money >= LastFee) {
    if (auto* sender = PetSender()) sender->SendPetCollect(Selected);
  } else {
    Reach<ChatPort>().AddNotice("银两不足,无法领取Q宝", 0);
  }
  Close();
}

void Tvwo_PetListForm::Paint() {
  DrawKitPicture(FindKitPicture("alf001"), Left, Top, true);
}

void Tvwo_PetListForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const RolePet* pet = ListRecord(Selected);
  if (pet && pet->inUse == 1) {
    const Point at = ScreenPos();
    // The name is centred in 168 pixels at 14 a byte: four bytes take 56 and start 56 pixels in.
    DrawKitText(2, at.x + 290 + (168 - 14 * int32_t(pet->name.size())) / 2, at.y + 275, 1,
                pet->name, 24, 200, 0, 0x07FF, 1);
    DrawPetText(*this, 206, 44, "请选择你要领取的Q宝", 0xFD55, 12, 228);
    DrawPetText(*this, 488, 90, std::to_string(Selected) + "/" + std::to_string(Boarded), 0x07E0);
    const int32_t mood = ShownMood(pet->moodValue, pet->boardedSince);
    // The bands are tested on the raised mood, so a long stay also changes the word: a stored 20
    // after 10 days is 30 and leaves the lowest band.
    const PetStatusText moodText = mood < 25     ? PetStatusText{"愤怒", 0xF800}
                                   : mood < 50   ? PetStatusText{"伤心", 0xFFE0}
                                   : mood <= 75  ? PetStatusText{"正常", 0xFFFF}
                                   : mood <= 100 ? PetStatusText{"高兴", 0xFFFF}
                                                 : PetStatusText{"正常", 0xFFFF};
    const PetStatusText sick = SicknessText(pet->sickness);
    struct Row {
      const char* label;
      std::string value;
      uint16_t colour;
    };
    const Row rows[] = {
        {"驯服度", std::to_string(ShownTaming(pet->taming, pet->boardedSince)), 0xFFFF},
        {"成长值", std::to_string(pet->growth), 0xFFFF},
        {"饱食度", std::to_string(pet->satiety), 0xFFFF},
        {"疲劳值", std::to_string(pet->fatigue), 0xFFFF},
        {"学习力", std::to_string(pet->learning), 0xFFFF},
        {"力量", std::to_string(pet->strength), 0xFFFF},
        {"体能", std::to_string(pet->stamina), 0xFFFF},
        {"速度", std::to_string(pet->speed), 0xFFFF},
        {"情绪", moodText.text, moodText.colour},
        {"状态", sick.text, sick.colour},
        {"成长点数", std::to_string(pet->growthPoints), 0xFFFF}};
    for (int32_t i = 0; i < int32_t(std::size(rows)); ++i) {
      DrawPetText(*this, 80, 95 + 20 * i, rows[i].label, 0xFFE0);
      // The last row's label is longer than the others, so its value starts 20 pixels further
      // right.
      DrawPetText(*this, i == 10 ? 160 : 140, 95 + 20 * i, rows[i].value, rows[i].colour);
    }
    DrawPetText(*this, 280, 95, "寄养时间", 0xFFE0);
    DrawPetText(*this, 360, 95, FormatGameDate(pet->boardedSince, 1), 0xFFFF);
    DrawPetText(*this, 280, 115, "领取金额", 0xFFE0);
    DrawPetText(*this, 360, 115, std::to_string(Fee(pet->boardedSince)), 0xFFFF);
    if (Figure.sprite > 0) {
      // The interval is set before Advance on each draw, so the animation follows the pet now
      // selected.
      Figure.interval = PetFigure::IntervalOf(pet->sickness, pet->mood);
      Figure.Advance();
      const PetFigureOffset off = FigureOffset(kListFigure, Figure.sprite);
      Figure.Draw(Left + 370 + off.dx, Top + 222 + off.dy);
    }
  }
  // The buttons are drawn even when no pet is shown, and last so that they lie over the picture.
  DrawChildren(handler);
}

void OpenPetListForm() {
  if (!PetListForm) {
    PetListForm.Create();
    if (MenuHandler) MenuHandler->AddForm(PetListForm.get());
  }
  // An existing window is reused, and Open resets it, so the selection returns to the first pet
  // and the count is current.
  PetListForm->Open();
}
