/*
 * Lets the player change the text colours of the chat channels through two windows.
 * TVorn_SetNoteColor lists the channels and opens TVorn_SelectColor for the one clicked. The
 * picker loads that channel's colour, then keeps Colour, its three components and the three edit
 * fields in step, whether a number is typed or the palette is clicked. The channel colours
 * themselves live behind ShellPort: Accept and the reset write them there, and closing the picker
 * without Accept drops the choice.
 */
#include "windows/chat/note_colours.h"

#include <cstdlib>

#include "ui/kit_draw.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "windows/chat/colours.h"
#include "windows/chat/mail/mail_widgets.h"

namespace {

// Indexed by slot, the same number that ShellPort's channel colours and kDefaultChannelColours
// take, so the order here can't change alone.
constexpr const char* kSlotLabels[] = {"千里传音", "传音入密", "轻声细语", "门派交谈",
                                       "组织交谈", "队伍交谈", "好友交谈", "拍卖资讯"};
constexpr int32_t kSlotRowLeft = 110, kSlotRowTop = 72, kSlotRowStep = 20, kSlotRowWidth = 96;
constexpr int32_t kResetLeft = 240, kResetTop = 55, kResetWidth = 32, kResetHeight = 15;
constexpr uint16_t kSlotBlack = 0, kPickerDark = 0x0841;

// Red and blue have 5 bits, green 6.
struct Component {
  const char* label;
  uint16_t labelColour;
  // Shared by the label and its edit field, which keeps the two on one line.
  int32_t top;
  // The first value that is too large: 32 allows 0 to 31.
  int32_t limit;
};
// Fields, ShowComponents and ReadFields pair their entries with these by index, so the order red,
// green, blue must hold in all of them.
constexpr Component kComponents[] = {
    {"红0-31", 0xF800, 251, 32}, {"绿0-63", 0x0540, 275, 64}, {"蓝0-31", 0x001F, 300, 32}};

}  // namespace

// ---- TVorn_SetNoteColor ----

TVorn_SetNoteColor::TVorn_SetNoteColor() {
  SetBounds(290, 110, 260, 350);
  Picture = FindKitPicture("add011");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(264, 10, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { Close(); };
}

void TVorn_SetNoteColor::Open() {
  SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

// The close button's own click runs this, so the window is taken out of the handler now but freed
// later, not in the middle of that call.
void TVorn_SetNoteColor::Close() {
  UnregisterForm(*this);
  SetNoteColor.FreeLater();
}

// Writes straight to the port, with no confirmation. Draw reads the colours from there again, so
// the list shows the defaults the next time it is drawn.
void TVorn_SetNoteColor::ResetColours() {
  for (int32_t slot = 0; slot < kSlots; ++slot)
    Reach<ShellPort>().SetChannelColour(slot, kDefaultChannelColours[size_t(slot)]);
}

int32_t TVorn_SetNoteColor::SlotAtMouse() const {
  if (!MenuHandler) return -1;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    // The rows touch: slot 3 starts 72 + 20 * 3 = 132 below the window's top and is 20 high.
    const int32_t top = Top + kSlotRowTop + kSlotRowStep * slot;
    if (Rect{Left + kSlotRowLeft, top, Left + kSlotRowLeft + kSlotRowWidth, top + kSlotRowStep}
            .Contains(MenuHandler->MouseX, MenuHandler->MouseY)) {
      return slot;
    }
  }
  return -1;
}

void TVorn_SetNoteColor::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 45, Top + 25, 1, "设定频道字型颜色", 20, 220, 0, colour::kYellow, 0);
}

void TVorn_SetNoteColor::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  const int32_t hot = SlotAtMouse();
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const uint16_t colour = Reach<ShellPort>().ChannelColour(slot);
    const bool isHot = slot == hot;
    DrawKitText(0, Left + kSlotRowLeft, Top + kSlotRowTop + kSlotRowStep * slot, isHot ? 0 : 1,
                kSlotLabels[slot], 16, kSlotRowWidth, isHot ? colour : 0,
                isHot ? kSlotBlack : colour, 0);
  }
  const bool resetHot = Rect{Left + kResetLeft, Top + kResetTop, Left + kResetLeft + kResetWidth,
                             Top + kResetTop + kResetHeight}
                            .Contains(handler.MouseX, handler.MouseY);
  DrawKitText(0, Left + kResetLeft, Top + kResetTop, resetHot ? 0 : 1, "重设", 16, kResetWidth,
              resetHot ? colour::kWhite : 0, resetHot ? kSlotBlack : colour::kWhite, 0);
}

void TVorn_SetNoteColor::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t slot = SlotAtMouse();
  if (slot >= 0) {
    ChosenSlot = slot;
    if (!SelectColor) {
      SelectColor.Create();
      if (MenuHandler) MenuHandler->AddForm(SelectColor.get());
    }
    // Runs for a picker that already exists too, so that it drops the old slot's colour and loads
    // the new one.
    SelectColor->Open(slot);
    return;
  }
  if (Rect{Left + kResetLeft, Top + kResetTop, Left + kResetLeft + kResetWidth,
           Top + kResetTop + kResetHeight}
          .Contains(x, y)) {
    ResetColours();
  }
}

// ---- TVorn_SelectColor ----

TVorn_SelectColor::TVorn_SelectColor() {
  SetBounds(150, 70, 577, 412);
  Picture = FindKitPicture("clr001");
  for (size_t i = 0; i < Fields.size(); ++i) {
    auto* field = new Twb_Editor(this);
    field->SetBounds(225, kComponents[i].top, 65, 18);
    field->SetFontColor(0x001F);
    field->CaretPicture = FindKitPicture("crt005");
    // Two digits hold the largest value, 63, but also let numbers up to 99 be typed; ReadFields
    // deals with those.
    field->SetMaxLength(2);
    field->SetNumbersOnly(1);
    Fields[i] = field;
  }
  OkButton = new Twb_ModalButton(this);
  OkButton->SetBounds(132, 332, 97, 30);
  OkButton->Picture = FindKitPicture("clr002");
  OkButton->OnClick = [this] { Accept(); };
  CancelButton = new Twb_ModalButton(this);
  CancelButton->SetBounds(347, 332, 97, 30);
  CancelButton->Picture = FindKitPicture("clr003");
  CancelButton->OnClick = [this] { Close(); };
}

void TVorn_SelectColor::Open(int32_t slot) {
  Slot = slot;
  // Must be read before ShowComponents, which fills the fields from Colour.
  Colour = Reach<ShellPort>().ChannelColour(slot);
  ShowComponents();
  SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_SelectColor::ShowComponents() {
  // Takes the 5-6-5 value apart: 0x0841 gives red 1, green 66 & 63 = 2 and blue 1. Red needs no
  // mask, as a shift by 11 leaves 5 of the 16 bits.
  Red = uint8_t(Colour >> 11);
  Green = uint8_t((Colour >> 5) & 63);
  Blue = uint8_t(Colour & 31);
  const uint8_t values[] = {Red, Green, Blue};
  for (size_t i = 0; i < Fields.size(); ++i) Fields[i]->SetText(std::to_string(values[i]));
}

// Draw calls this while the picker is visible, so typed numbers take effect without a key handler.
// An empty field counts as 0 and stays empty, which lets the player delete a number before typing
// another.
void TVorn_SelectColor::ReadFields() {
  uint8_t* components[] = {&Red, &Green, &Blue};
  bool changed = false;
  for (size_t i = 0; i < Fields.size(); ++i) {
    const std::string& text = Fields[i]->RawText;
    const long value = text.empty() ? 0 : std::strtol(text.c_str(), nullptr, 10);
    // A value out of range is not cut down to the limit: a green of 70 clears the field and sets
    // the component to 0.
    if (value >= kComponents[i].limit || value < 0) {
      Fields[i]->Clear();
      *components[i] = 0;
      changed = true;
    } else if (text != std::to_string(*components[i])) {
      *components[i] = uint8_t(value);
      changed = true;
    }
  }
  // Multiplying by 2048 and 32 shifts by 11 and 5 bits: 31, 63, 31 gives 63488 + 2016 + 31 =
  // 65535.
  if (changed) Colour = uint16_t(Red * 2048 + Green * 32 + Blue);
}

void TVorn_SelectColor::Accept() {
  Reach<ShellPort>().SetChannelColour(Slot, Colour);
  Close();
}

void TVorn_SelectColor::Close() {
  UnregisterForm(*this);
  SelectColor.FreeLater();
  // Open made the picker modal, so the channel list has to be made modal again if it is still
  // there.
  if (SetNoteColor && MenuHandler) MenuHandler->SetModal(1, SetNoteColor.get());
}

void TVorn_SelectColor::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Slot indexes kSlotLabels, so the range check must stay in front of the lookup.
  if (Slot >= 0 && Slot < TVorn_SetNoteColor::kSlots)
    DrawKitText(2, Left + 135, Top + 30, 1, kSlotLabels[Slot], 20, 200, 0, kPickerDark, 0);
  for (const Component& c : kComponents)
    DrawKitText(0, Left + 165, Top + c.top, 1, c.label, 16, 60, 0, c.labelColour, 0);
  // The fill takes the display's 15-bit form by itself; the chosen colour stays 5-6-5.
  FillKitRect(Rect{Left + 72, Top + 255, Left + 150, Top + 309}, Colour);
}

void TVorn_SelectColor::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Comes before the drawing so that it uses the numbers typed since the last frame.
  ReadFields();
  Twb_Form::Draw(handler);
}

void TVorn_SelectColor::MouseDown(TShiftState, int32_t x, int32_t y) {
  bool onPalette = Rect{Left + 75, Top + 71, Left + 277, Top + 230}.Contains(x, y);
  // Five columns of six squares, 33 wide at a step of 40: i = 2, j = 1 starts at 390, 110 in the
  // window. A click in the gap of 7 between two squares is ignored.
  for (int32_t i = 0; i < 5 && !onPalette; ++i) {
    for (int32_t j = 0; j < 6 && !onPalette; ++j) {
      const int32_t left = Left + 310 + 40 * i, top = Top + 70 + 40 * j;
      onPalette = Rect{left, top, left + 33, top + 33}.Contains(x, y);
    }
  }
  if (!onPalette) return;
  // The colour is read from the window's own picture at the clicked point, so the areas tested
  // above must match what clr001 shows there.
  Colour = KitPicturePixel(Picture, x - Left, y - Top);
  // Without this the components would keep the old colour, and the next number typed would rebuild
  // Colour from two stale values.
  ShowComponents();
}

void OpenNoteColours() {
  if (!SetNoteColor) {
    SetNoteColor.Create();
    if (MenuHandler) MenuHandler->AddForm(SetNoteColor.get());
  }
  SetNoteColor->Open();
}
