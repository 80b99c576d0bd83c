/*
 * Builds and draws the house card, a modal window over what HomeHandle knows of the house and what
 * the player's bag holds. The constructor places the buttons, the two scroll thumbs and the twelve
 * furniture cells; each visible Draw then rebuilds the furniture list from the bag, which also
 * sets the row count the scroll arrows work with. The command buttons either send a request, ask
 * first, or store a mode in HomeHandle and open another housing window. That mode has to be stored
 * before the window opens, since the command menu and the confirm window choose their contents by
 * it.
 */
#include "features/housing/house_card_form.h"

#include <cstdio>
#include <string>
#include <utility>

#include "features/housing/furniture_item_image.h"
#include "features/housing/house_command_menu.h"
#include "features/housing/house_confirm_form.h"
#include "features/housing/house_input_form.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr int32_t kCardKindCellWidth = 170, kCardKindCellHeight = 113, kCardKindsPerRow = 7;
constexpr uint16_t kCardYellow = 0xFFE0, kCardWhite = 0xFFFF, kCardCyan = 0x07FF;
constexpr uint16_t kCardDarkBlue = 0x0015;
constexpr uint16_t kCardFirstFurniture = 49501, kCardLastFurniture = 49522;
constexpr int32_t kCardBag = 3;

void CardOpenMenu(uint8_t kind) {
  // Set before the call, because OpenHouseCommandMenu reads it to pick the menu and to decide
  // whether one left from another kind must be made anew.
  HomeHandle->MenuKind = kind;
  OpenHouseCommandMenu();
}

void CardDoor(uint8_t choice) {
  if (HomeRequests* sender = HomeSender()) sender->SendHomeAnswer10(choice);
}

// The sale request leaves only from the answer callback, so a refusal, or no dialog to ask with,
// sends nothing.
void CardAskSell() {
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "你确定要卖掉此房屋吗?(注意! 售屋前请先清空屋内家俱, 否则一律没收)",
                    [](bool confirmed, int32_t) {
                      if (!confirmed) return;
                      if (HomeRequests* sender = HomeSender()) sender->SendHomeCommand3();
                    });
}

// The picture buttons: the simplified picture and its top, the other picture and its top.
struct CardButton {
  const char* simplified;
  const char* plain;
  int32_t left, simplifiedTop, plainTop;
  // A plain function pointer, which lets the table be constexpr; the lambdas can therefore capture
  // nothing and reach their state through globals.
  void (*click)();
};

// Each picture set has its own top because the two do not always line up: home06s sits at 362,
// home06 at 364.
constexpr CardButton kCardButtons[] = {
    {"home01s", "home01", 72, 364, 364,
     [] {
       HomeHandle->InputMode = 0;  // the tenant's name
       OpenHousingInput();
     }},
    {"home02s", "home02", 138, 364, 364, CardAskSell},
    {"home03s", "home03", 205, 364, 364, [] { CardOpenMenu(0); }},  // authorise
    {"home04s", "home04", 280, 364, 364, [] { CardOpenMenu(1); }},  // withdraw authorisation
    {"home06s", "home06", 419, 362, 364,
     [] {
       HomeHandle->ConfirmMode = 2;  // a loan instalment
       OpenHousingConfirm();
     }},
    {"home08s", "home08", 351, 362, 362, [] { CardOpenMenu(2); }},  // signboard
    {"Market15", "Market14", 172, 390, 390, [] { CardDoor(1); }},    // open the door
    {"home09s", "home09", 314, 390, 390, [] { CardDoor(2); }},      // close the door
};

Twb_Button* CardPictureButton(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                              int32_t width, int32_t height, TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, top, width, height);
  button->Visible = button->Enabled = true;
  button->OnClick = std::move(onClick);
  return button;
}

// Orientation 1 is used for the bar that moves by Top, 0 for the one that moves by Left. Min and
// max are pixel positions on that axis, the same limits the arrow methods compute with.
Twb_ScrollButton* CardThumb(Twb_GrBasic* parent, uint8_t orientation, int32_t left, int32_t top,
                            int32_t min, int32_t max) {
  auto* thumb = new Twb_ScrollButton(parent);
  thumb->Picture = FindKitPicture("scr003");
  thumb->SetBounds(left, top, 10, 10);
  thumb->Orientation = orientation;
  thumb->SetMin(min);
  thumb->SetMax(max);
  thumb->Visible = thumb->Enabled = true;
  return thumb;
}

// A label and its value on one line of the card.
void CardLine(int32_t left, int32_t top, const char* label, int32_t labelWidth,
              const std::string& value) {
  DrawKitText(0, left + 280, top, 1, label, 12, labelWidth, 0, kCardYellow, 0);
  // The width allows 12 pixels a byte, so a value of 5 bytes gets 60.
  DrawKitText(0, left + 385, top, 1, value, 12, 12 * int32_t(value.size()), 0, kCardWhite, 0);
}

std::string CardNumber(int32_t value, const char* unit) {
  char text[32];
  // Text beyond 31 bytes would be cut; a 32-bit number takes at most 11, which leaves ample room
  // for the short units used here.
  std::snprintf(text, sizeof text, "%d%s", value, unit);
  return text;
}

}  // namespace

Tmev_homeAttForm::Tmev_homeAttForm() {
  SetBounds(135, 58, 535, 421);
  background_ = FindKitPicture("pad001");
  kinds_ = FindKitPicture("home07");
  const bool simplified = IsSimplifiedChinese(0);
  for (const CardButton& b : kCardButtons) {
    CardPictureButton(this, simplified ? b.simplified : b.plain, b.left,
                      simplified ? b.simplifiedTop : b.plainTop, 48, 20, b.click);
  }
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(463, 36, 16, 16);
  close->Visible = close->Enabled = true;
  close->OnClick = [] { CloseHouseCard(); };
  CardPictureButton(this, "pad002", 222, 226, 16, 20, [this] { RowsUp(); });
  CardPictureButton(this, "pad003", 222, 323, 16, 20, [this] { RowsDown(); });
  CardPictureButton(this, "pad004", 269, 322, 21, 18, [this] { PageLeft(); });
  CardPictureButton(this, "pad005", 465, 322, 21, 18, [this] { PageRight(); });
  // Both thumbs start at their minimum, which matches FirstRow 0 and Page 1.
  RowThumb = CardThumb(this, 1, 218, kRowThumbMin, kRowThumbMin, kRowThumbMax);
  PageThumb = CardThumb(this, 0, kPageThumbMin, 320, kPageThumbMin, kPageThumbMax);
  Visible = Enabled = true;
  ResetLists();
  CreateCells();
}

// These values hold until the first Draw. With RowCount 0 and three visible rows the scroll limit
// is -3, so RowsDown cannot move before the list has been built.
void Tmev_homeAttForm::ResetLists() {
  Page = PageCount = 1;
  FirstRow = RowCount = 0;
  VisibleRows = kVisibleRows;
  Furniture = {};
  Count = 0;
}

void Tmev_homeAttForm::CreateCells() {
  for (int32_t row = 0; row < kVisibleRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      // Cells are stored row by row: row 2, column 3 is index 11 and sits at 178, 305.
      Cells[size_t(row * kColumns + column)] =
          new Tmev_FurnitureItemImage(this, column, row, 58 + 40 * column, 225 + 40 * row);
    }
  }
  // The handler is told last, when all twelve cells exist.
  if (HomeHandle) {
    HomeHandle->CellMode = Tmev_FurnitureItemImage::kHouseCardCells;
    HomeHandle->CellsReady = true;
  }
}

void Tmev_homeAttForm::Show() { ShowModalForm(this); }

void Tmev_homeAttForm::Close() { DropForm(HouseCardForm); }

// Runs on every visible Draw, so a piece gained or used shows at the next frame. Entries from
// Count on may keep older pieces; readers must stop at Count.
void Tmev_homeAttForm::BuildFurnitureList() {
  Count = 0;
  if (wb_Role1) {
    const Twb_Role& role = *wb_Role1;
    // The slot limit keeps the index inside the array even if the bag's count were larger.
    for (int32_t slot = 0; slot < role.bagLen[kCardBag] && slot < Twb_Role::kBagSlots; ++slot) {
      if (Count >= kMaxFurniture) break;
      const ItemSlot& piece = role.bags[kCardBag][size_t(slot)];
      if (piece.id < kCardFirstFurniture || piece.id > kCardLastFurniture) continue;
      Furniture[size_t(Count++)] = {piece.id, piece.value, piece.variant, piece.extra};
    }
  }
  // The list scrolls until its last row of pieces is the top row shown.
  VisibleRows = kVisibleRows;
  // Ten pieces give 10 / 4 + 3 = 5 rows, so FirstRow can reach 2, the row with the last two
  // pieces. Eight pieces give 4 rows and a limit of 1. One to four pieces give exactly 3, and none
  // gives 2; neither scrolls.
  RowCount = Count / kColumns + (Count % kColumns != 0 ? 3 : 2);
}

void Tmev_homeAttForm::RowsUp() {
  if (FirstRow >= 1) --FirstRow;
  // Equal counts would divide by zero. The product is formed before the division to keep the
  // fraction: with 5 rows and FirstRow 1 the thumb goes to 250 + 55 * 1 / 2 = 277.
  if (RowCount != VisibleRows) {
    RowThumb->Top = kRowThumbMin + (kRowThumbMax - kRowThumbMin) * FirstRow /
                                       (RowCount - VisibleRows);
  }
}

void Tmev_homeAttForm::RowsDown() {
  // An empty list makes the limit 2 - 3 = -1, so FirstRow stays at 0.
  if (FirstRow < RowCount - VisibleRows) ++FirstRow;
  if (RowCount != VisibleRows) {
    RowThumb->Top = kRowThumbMin + (kRowThumbMax - kRowThumbMin) * FirstRow /
                                       (RowCount - VisibleRows);
  }
}

// The page bar has one page for the card's whole life; its arrows only place the thumb.
void Tmev_homeAttForm::PageLeft() {
  if (Page > 1) --Page;
  // A single page would make the divisor zero, so the thumb is put at its minimum instead.
  PageThumb->Left = PageCount == 1 ? kPageThumbMin
                                   : kPageThumbMin + (kPageThumbMax - kPageThumbMin) *
                                                         (Page - 1) / (PageCount - 1);
}

void Tmev_homeAttForm::PageRight() {
  if (Page < PageCount) ++Page;
  PageThumb->Left = PageCount == 1 ? kPageThumbMin
                                   : kPageThumbMin + (kPageThumbMax - kPageThumbMin) *
                                                         (Page - 1) / (PageCount - 1);
}

void Tmev_homeAttForm::Paint() { DrawKitPicture(background_, Left, Top, true); }

void Tmev_homeAttForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (HomeHandle && HomeHandle->HouseKind >= 1) {
    // Kinds count from 1 and the picture holds seven to a row. Kind 9 is cell 8, column 1 of row
    // 1, cut from 170, 113 to 340, 226. Kind 0 draws no picture.
    const int32_t cell = HomeHandle->HouseKind - 1;
    const int32_t x = cell % kCardKindsPerRow * kCardKindCellWidth;
    const int32_t y = cell / kCardKindsPerRow * kCardKindCellHeight;
    DrawKitPictureRect(kinds_, 192, 120,
                       Rect{x, y, x + kCardKindCellWidth, y + kCardKindCellHeight}, true);
  }
  // Rebuilt before DrawChildren, so that whatever the children read from the list belongs to this
  // frame.
  BuildFurnitureList();
  DrawTexts();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

void Tmev_homeAttForm::DrawTexts() {
  DrawKitText(0, Left + 124, Top + 22, 1, "欲布置家请在家具图形上按下滑鼠左键", 12, 408, 0,
              kCardDarkBlue, 0);
  const std::string own = wb_Role1 ? wb_Role1->GetName() : std::string();
  const std::string home = own + "的家";
  const int32_t length = int32_t(home.size());
  // Centres the title in a strip 168 pixels wide at 14 pixels a byte. Eight bytes start 28 pixels
  // in; above twelve bytes the offset turns negative and the text spreads past both ends of the
  // strip.
  DrawKitText(2, Left + 79 + (168 - 14 * length) / 2, Top + 194, 1, home, 24, 24 * length, 0,
              kCardCyan, 1);
  // The title needs only the role; everything below reads the house.
  if (!HomeHandle) return;
  const Tmev_homeHandle& house = *HomeHandle;
  CardLine(Left, Top + 75, "房主", 48, own);
  CardLine(Left, Top + 105, "家的种类", 96, house.HouseKindName);
  // The address gets a line of its own below the label, so CardLine, which puts both on one line,
  // does not serve here.
  DrawKitText(0, Left + 280, Top + 135, 1, "家的住址", 12, 96, 0, kCardYellow, 0);
  DrawKitText(0, Left + 310, Top + 155, 1, house.HouseAddress, 12,
              12 * int32_t(house.HouseAddress.size()), 0, kCardWhite, 0);
  CardLine(Left, Top + 185, "房屋总价", 96, CardNumber(house.HousePrice, " 两"));
  CardLine(Left, Top + 215, "房屋税金", 96, CardNumber(house.HouseTax, " 两"));
  CardLine(Left, Top + 245, "房屋贷款金额", 144, CardNumber(house.HouseLoan, " 两"));
  CardLine(Left, Top + 275, "贷款期数剩", 120, CardNumber(house.LoanPeriodsLeft, "期"));
}

void OpenHouseCard() {
  if (!HomeHandle) return;
  RegisteredForm(HouseCardForm).Show();
}

void CloseHouseCard() {
  if (HouseCardForm) HouseCardForm->Close();
}
