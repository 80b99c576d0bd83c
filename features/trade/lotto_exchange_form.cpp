/*
 * Lets the player pick one line in each of four prize columns and sends the picks as one request.
 * The class index ties the parts together: LottoClasses, the column layouts, the header points,
 * the class counts and Classes share one order, and the picks go out in it. FillLists builds the
 * lines and shows the form, MouseDown toggles a line, and Confirm checks, sends and closes. The
 * prize window NumGiftForm must still exist at Confirm, because the lottery number and claim kind
 * are read from it.
 */
#include "features/trade/lotto_exchange_form.h"

#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/item_table.h"
#include "base/port.h"
#include "features/trade/num_gift_form.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/pets/pet_widgets.h"

namespace {

constexpr uint8_t kLottoCode = 0xA2, kLottoExchangeSub = 0x1C;
constexpr uint16_t kLottoTitleColour = 0xFC00, kLottoHeaderColour = 0x001F;
constexpr int32_t kLottoLimit = 1, kTrackHeight = 120;

// A prize line: the item and its fixed multiplier, or none for the class count.
struct LottoPrize {
  uint16_t item;
  const char* fixed;
};

struct LottoClass {
  const char* title;
  const char* header;  // drawn with its choice count
  std::vector<LottoPrize> prizes;
};

const std::array<LottoClass, TTal_Lotto2::kClasses>& LottoClasses() {
  static const std::array<LottoClass, TTal_Lotto2::kClasses> kClasses = {{
      {"头奖", "头奖 (3选", {{58513, "X2"}, {31081, nullptr}, {37158, nullptr}}},
      {"二奖", "二奖 (3选", {{37151, "X10"}, {31081, nullptr}, {37158, nullptr}}},
      {"三奖", "三奖 (3选", {{28205, "X10"}, {31081, nullptr}, {37158, nullptr}}},
      {"四奖,普奖", "四奖 (2选", {{31081, nullptr}, {37158, nullptr}}},
  }};
  return kClasses;
}

// Each class's column: its rows, arrows and thumb; and its header's point on the screen.
constexpr PickColumnLayout kLottoColumns[TTal_Lotto2::kClasses] = {
    {18, 150, 80, 164, 60, 368, 165, 78, 350, 14},
    {218, 350, 80, 364, 60, 368, 365, 78, 350, 14},
    {418, 550, 80, 564, 60, 198, 565, 78, 180, 6},
    {418, 550, 250, 564, 230, 368, 565, 248, 350, 6},
};
constexpr Point kLottoHeaders[TTal_Lotto2::kClasses] = {
    {166, 114}, {366, 114}, {566, 114}, {566, 284}};

struct TrackPlace {
  int32_t x, y, height;  // height 0: the whole picture
};
constexpr TrackPlace kLottoTracks[] = {
    {172, 85, 0}, {372, 85, 0}, {572, 85, kTrackHeight}, {572, 255, kTrackHeight}};

void LottoNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

std::string LottoLine(const LottoPrize& prize, int32_t count) {
  uint16_t index = 0;
  const std::string name = GetItemDef(prize.item, index).Name();
  // A fixed multiplier wins over the class count: 58513 ends in X2 whatever the count, while 31081
  // ends in X5 when its class count is 5.
  return name + (prize.fixed ? std::string(prize.fixed) : "X" + std::to_string(count));
}

}  // namespace

TTal_Lotto2::TTal_Lotto2() {
  SetBounds(150, 60, 600, 400);
  SetBorderWidth(8);
  UseFrameSet2();
  Visible = Enabled = true;
  background_ = FindKitPicture("ash005");
  track_ = FindKitPicture("scr004");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(565, 5, 16, 16);
  CloseButton->OnClick = [] { CloseWindow(); };
  ConfirmButton = MakePetButton(this, "log011", true, 506, 24, 48, 20, [this] { Confirm(); });
  for (size_t c = 0; c < kClasses; ++c) {
    Classes[c] = std::make_unique<PrizePickColumn>(*this, kLottoColumns[c], kLottoLimit);
  }
}

TTal_Lotto2& TTal_Lotto2::Open() {
  return RegisteredForm(Lotto2Form);
}

void TTal_Lotto2::CloseWindow() {
  DropForm(Lotto2Form);
}

void TTal_Lotto2::FillLists() {
  // Until counts have been stored zeros are used, so the lines without a fixed multiplier read X0.
  const LottoClassCounts counts = LottoCounts ? *LottoCounts : LottoClassCounts{};
  for (size_t c = 0; c < kClasses; ++c) {
    std::vector<std::string> lines;
    for (const LottoPrize& prize : LottoClasses()[c].prizes) {
      lines.push_back(LottoLine(prize, counts[c]));
    }
    Classes[c]->Fill(std::move(lines));
  }
  ShowModalForm(this);
}

void TTal_Lotto2::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (size_t c = 0; c < kClasses; ++c) {
    const int32_t line = Classes[c]->LineAt(x, y);
    if (line < 0) continue;
    if (Classes[c]->ToggleLine(line) == PrizePickColumn::Toggle::kFull) {
      LottoNotice(std::string(LottoClasses()[c].title) + ":选项上限已满");
    }
    // The first column that has a line at the point takes the press; the others are not asked.
    return;
  }
}

void TTal_Lotto2::Confirm() {
  int32_t picks = 0;
  for (const auto& column : Classes) picks += column->SelectedCount();
  // The total is enough of a check because kLottoLimit allows one pick a column: four picks mean
  // one in each class. A higher limit would need a check per column.
  if (picks != int32_t(kClasses)) return LottoNotice("尚未完成,各组选项");
  const int32_t number = NumGiftForm ? NumGiftForm->ChosenPeriod() : -1;
  // Without a prize window the number is -1, and the short-circuit then keeps ClaimKind from being
  // read through a null form.
  if (number < 0 || NumGiftForm->ClaimKind == 0) {
    WriteErrorLog("lotto exchange: no lottery chosen in the prize window, nothing sent");
    return;
  }
  // Nine bytes in all: code, sub-code, the number in two, the claim kind and one pick per class.
  // Number 300 goes out as 2C 01.
  std::string request{char(kLottoCode), char(kLottoExchangeSub)};
  AppendLe16(request, uint16_t(number));
  request += char(NumGiftForm->ClaimKind);
  for (const auto& column : Classes) request += char(column->FirstSelected());
  if (MsgSender) MsgSender->SendRaw(request);
  CloseWindow();
}

void TTal_Lotto2::Paint() {
  DrawKitPictureRect(background_, Left, Top, Rect{0, 0, 400, Height}, false);
  // The two slices overlap in the source: columns 300 to 399 end the first and begin the second,
  // so 550 columns cover 650 pixels.
  DrawKitPictureRect(background_, Left + 400, Top, Rect{300, 0, 550, Height}, false);
  for (const TrackPlace& t : kLottoTracks) {
    if (t.height == 0) {
      DrawKitPicture(track_, Left + t.x, Top + t.y, true);
    } else {
      DrawKitPictureRect(track_, Left + t.x, Top + t.y, Rect{0, 0, Width, t.height}, true);
    }
  }
  DrawKitText(2, Left + 230, Top + 12, 1, "乐透兑换选单", 24, 300, 0, kLottoTitleColour, 1);
  for (size_t c = 0; c < kClasses; ++c) {
    const std::string header =
        std::string(LottoClasses()[c].header) + std::to_string(kLottoLimit) + ")";
    // The header points are screen coordinates, so Left and Top are not added; 166 is the form's
    // left edge 150 plus 16.
    DrawKitText(0, kLottoHeaders[c].x, kLottoHeaders[c].y, 1, header, 16, 200, 0,
                kLottoHeaderColour, 0);
  }
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void TTal_Lotto2::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The rows go over the background and tracks that Paint has just drawn, and the child controls
  // come last, on top.
  for (const auto& column : Classes) column->DrawRows(handler.MouseX, handler.MouseY);
  DrawChildren(handler);
}
