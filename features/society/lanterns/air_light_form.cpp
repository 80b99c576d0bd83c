/*
 * Runs the sky lantern window from the use of the item to the sending. OpenSkyLantern clears the
 * single window, gives it the item and shows it; lines chosen in the drop-down lists are copied
 * into the theme editor and the wish memo. Either way of naming the recipient first hides the
 * window, and its callback later comes back through the AirLightForm global. Both ways meet in
 * SendTo, which reads the texts from the still existing editors, sends the lantern and then
 * announces the wish.
 */
#include "features/society/lanterns/air_light_form.h"

#include <utility>
#include <vector>

#include "base/text_utils.h"
#include "features/society/air_light_list.h"
#include "features/society/forget_window.h"
#include "features/society/lanterns/lantern_texts.h"
#include "features/society/name_input_form.h"
#include "features/society/org_pictures.h"
#include "features/society/weddings/give_flower_form.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_mail.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"
#include "ui/wb_scroll.h"
#include "windows/items/picture_button.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

constexpr char kThemeCaption[] = "主题范例";
constexpr char kWishCaption[] = "点选右边箭头按钮可挑选经典愿望";
constexpr uint16_t kLabelColour = 2016;
constexpr int32_t kListLines = 6, kWishShownBytes = 56, kMemoRows = 4;
constexpr int32_t kPickCursor = 7;
constexpr int32_t kWishLogChannel = 14;

Twb_Label* MakeLabel(Twb_GrBasic* parent, int32_t top, const char* caption) {
  auto* label = new Twb_Label(parent);
  label->SetPosition(127, top);
  label->SetFontColor(kLabelColour);
  label->SetBackColor(0);
  label->SetCaption(caption);
  return label;
}

void LanternNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void HideLater(Twb_GrBasic* window) {
  if (MenuHandler && window) MenuHandler->HideLater(window);
}

}  // namespace

void Tvwo_AirLightMemo::MouseEnter() {
  Tvwo_GeneralMemo::MouseEnter();
  // Only the flags drop here; the list objects stay, so the next press of an arrow button takes
  // the opening branch of ToggleList.
  if (AirLightForm) AirLightForm->ThemeListOpen = AirLightForm->WishListOpen = 0;
}

Tvwo_AirLightForm::Tvwo_AirLightForm() {
  Twb_GrBasic::SetBounds(80, 100, 400, 300);
  Visible = true;
  Picture = OrgPicture("tnd001");
  if (IsSimplifiedChinese(0)) {
    Overlay1 = FindKitPicture("tnd001s1");
    Overlay2 = FindKitPicture("tnd001s2");
  }
  // The close button hides the window by itself.
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(600, 25, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] {
    // The modal hold is given up only if this window has it, so a hold taken by another window is
    // left alone.
    CloseLists();
    if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, this);
  };
  NameButton = MakePictureButton(this, OrgPicture("lvr003"), 358, 215, 90, 25, [this] {
    HideForNaming();
    if (!FriendInputForm) return;
    FriendInputForm->AskText("请输入接收天灯的玩家姓名(可点选下拉按钮使用玩家名单)",
                             NameListMode::kFriends, [](uint8_t flag, const std::string& name) {
                               // The callback captures nothing and looks the window up again, so
                               // an answer that arrives after the window is gone does nothing.
                               if (AirLightForm) AirLightForm->SendToNamed(flag, name);
                             });
  });
  PointButton = MakePictureButton(this, OrgPicture("lvr002"), 184, 215, 90, 25, [this] {
    HideForNaming();
    if (!Cursor) return;
    Cursor->SetCursorKind(kPickCursor);
    Cursor->BeginTargetPick([](int32_t, TShiftState) {
      if (AirLightForm) AirLightForm->SendToPicked();
    });
  });
  ThemeDropDown =
      MakePictureButton(this, FindKitPicture("tnd004"), 210, 70, 16, 18, [this] { ToggleThemes(); });
  WishDropDown =
      MakePictureButton(this, FindKitPicture("tnd004"), 599, 94, 16, 18, [this] { ToggleWishes(); });
  // The arrows and the thumb beside the memo only show.
  UpArrow = MakePictureButton(this, FindKitPicture("tnd002"), 601, 124, 13, 12, {});
  DownArrow = MakePictureButton(this, FindKitPicture("tnd003"), 601, 195, 13, 12, {});
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(603, 134, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->MinPos = 134;
  // The thumb is 10 high, so at 185 its lower edge reaches 195, the top of the down arrow.
  Thumb->MaxPos = 185;
  ThemeEditor = new Twb_Editor(this);
  ThemeEditor->SetFontSize(0);
  ThemeEditor->TextColor = ThemeEditor->FontColor = 0xFFE0;
  ThemeEditor->BackColor = 0;
  ThemeEditor->CaretPicture = FindKitPicture("crt007");
  ThemeEditor->SetBounds(237, 66, 100, 26);
  ThemeEditor->SetMaxLength(8);
  WishMemo = new Tvwo_AirLightMemo(this);
  WishMemo->SetBounds(31, 119, 570, 80);
  WishMemo->VisibleRows = kMemoRows;
  ThemeLabel = MakeLabel(this, 71, kThemeCaption);
  WishLabel = MakeLabel(this, 95, kWishCaption);
}

Tvwo_AirLightForm::~Tvwo_AirLightForm() {
  CloseLists();
  ForgetWindow(this);
}

void Tvwo_AirLightForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // The overlays are looked up in the constructor only under this same test and otherwise keep -1,
  // so both tests have to stay alike.
  if (!IsSimplifiedChinese(0)) return;
  DrawKitPicture(Overlay1, Left + 239, Top + 27, true);
  DrawKitPicture(Overlay2, Left + 27, Top + 65, true);
}

void Tvwo_AirLightForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  ThemeListOpen = WishListOpen = 0;
}

// Puts the captions back to their hints and empties the texts, the recipient and the item. The
// item becomes 0, so a caller has to set LanternItem after this call, not before.
void Tvwo_AirLightForm::Reset() {
  ThemeLabel->SetCaption(kThemeCaption);
  WishLabel->SetCaption(kWishCaption);
  ThemeEditor->Clear();
  WishMemo->Clear();
  RecipientName.clear();
  Theme.clear();
  Wish.clear();
  LanternItem = 0;
}

void Tvwo_AirLightForm::Open(int32_t mode) {
  ShowModalForm(this);
  // Any other mode just shows the window and leaves the two recipient buttons as they were.
  if (mode != 0) return;
  PointButton->SetBounds(184, 215, 90, 25);
  PointButton->Visible = NameButton->Visible = true;
}

// Destroys the lists, where HideList keeps them for reuse; after this, ToggleList makes and
// registers a new one at the next opening.
void Tvwo_AirLightForm::CloseLists() {
  ThemeList.reset();
  WishList.reset();
}

// The lists are destroyed but the window is only hidden, so the typed theme and wish stay in their
// editors for SendTo to read once the recipient is known.
void Tvwo_AirLightForm::HideForNaming() {
  CloseLists();
  HideLater(this);
}

void Tvwo_AirLightForm::ToggleThemes() {
  ToggleList(ThemeListOpen, ThemeList, "tnd005", 87,
             {LanternThemes().begin(), LanternThemes().end()}, ListPurpose::kTheme);
}

void Tvwo_AirLightForm::ToggleWishes() {
  std::vector<std::string> wishes;
  // The cut is for display and counts bytes, not characters. Order and number of lines stay those
  // of ClassicWishes, so the chosen index still finds the full wish in TakeWish.
  for (std::string_view wish : ClassicWishes()) wishes.emplace_back(wish.substr(0, kWishShownBytes));
  // The offset 112 is the lower edge of the arrow button, 94 + 18; with the window's top at 100
  // the list opens at 212.
  ToggleList(WishListOpen, WishList, "tnd006", 112, std::move(wishes), ListPurpose::kWish);
}

void Tvwo_AirLightForm::ToggleList(uint8_t& open, std::unique_ptr<Tvwo_AirLightList>& list,
                                   const char* layout, int32_t below,
                                   std::vector<std::string> lines, ListPurpose purpose) {
  // The flag is the caller's own field, passed by reference, so each press flips it between
  // opening and hiding.
  open = open ? 0 : 1;
  if (!open) {
    if (list) list->HideList();
    return;
  }
  if (!list) {
    // The layout counts only when the list is made; later openings reuse the object and refresh
    // just its position and lines.
    list = std::make_unique<Tvwo_AirLightList>(layout);
    if (MenuHandler) MenuHandler->AddForm(list.get());
  }
  list->SetLeft(Left + 123);
  list->SetTop(Top + below);
  list->Lines = std::move(lines);
  list->VisibleLines = kListLines;
  list->ShowList(purpose);
}

// The tables are kept in the client's own encoding, so a chosen line goes in as it stands.
void Tvwo_AirLightForm::TakeTheme(int32_t line) {
  // Valid lines run from 0 to the count less one; anything else, such as -1, returns with the
  // texts, the flag and the list untouched.
  if (line < 0 || line >= int32_t(kLanternThemeCount)) return;
  const std::string theme(LanternThemes()[size_t(line)]);
  ThemeLabel->SetCaption(theme);
  ThemeEditor->SetText(theme);
  ThemeListOpen = 0;
  if (ThemeList) ThemeList->HideList();
  if (MenuHandler) MenuHandler->SetFocus(ThemeEditor);
}

void Tvwo_AirLightForm::TakeWish(int32_t line) {
  if (line < 0 || line >= int32_t(kClassicWishCount)) return;
  const std::string_view wish = ClassicWishes()[size_t(line)];
  WishLabel->SetCaption(std::string(wish.substr(0, kWishShownBytes)));
  WishMemo->Clear();
  // The memo gets the whole wish while the label shows at most 56 bytes of it. SendTo later passes
  // the memo's text through TrimBlanks, which deals with the blank added here.
  WishMemo->SetText(std::string(wish) + " ");
  WishListOpen = 0;
  if (WishList) WishList->HideList();
  if (MenuHandler) MenuHandler->SetFocus(WishMemo);
}

void Tvwo_AirLightForm::SendToPicked() {
  const Twb_Man* man = PickedCharacter();
  // With no character picked, or one without a positive id, the player gets a notice and nothing
  // is sent; CancelCarry is reached only after a send.
  if (!man || man->Id() <= 0) return LanternNotice("赠送天灯请点选玩家");
  SendTo(man->Id(), man->GetPlayerName());
  if (Cursor) Cursor->CancelCarry();
}

void Tvwo_AirLightForm::SendToNamed(uint8_t flag, const std::string& name) {
  // A zero flag ends the naming silently, whereas a name that yields no positive id is answered
  // with a notice.
  if (flag == 0) return;
  const int32_t id = KnownPlayerId(name);
  if (id <= 0) return LanternNotice("无此玩家或玩家未上线，所以无法送天灯");
  SendTo(id, name);
}

void Tvwo_AirLightForm::SendTo(int32_t recipientId, const std::string& recipientName) {
  // The three fields are filled before anything goes out, because AnnounceWish takes the wish and
  // the recipient's name from them. The lantern request carries only the theme; the wish travels
  // in the chat line.
  RecipientName = recipientName;
  Theme = ThemeEditor->RawText;
  Wish = TrimBlanks(JoinedMemoLines(*WishMemo));
  if (MailRequests* sender = MailSender()) sender->SendSkyLantern(recipientId, LanternItem, Theme);
  AnnounceWish(recipientId);
}

void Tvwo_AirLightForm::AnnounceWish(int32_t recipientId) {
  // The packed recipient id stands ahead of the wish, so an empty wish still sends a message, made
  // of the id alone.
  Reach<ShellPort>().TalkWish(PackInt32(recipientId) + Wish);
  std::string line;
  // Picks the log line. With a wish, A sending "Peace" to B logs "<愿>A: B,Peace", and a lantern to
  // oneself takes this form too. The test for oneself matters only when the wish is empty, where
  // it chooses between the two silent wordings.
  if (!Wish.empty()) {
    const std::string own = wb_Role1 ? wb_Role1->GetName() : std::string();
    line = "<愿>" + own + ": " + RecipientName + "," + Wish;
  } else if (recipientId == OwnRoleId()) {
    line = "<愿>你默然不语地送了一个天灯给自己";
  } else {
    line = "<愿>你默然不语地送了一个天灯给" + RecipientName;
  }
  Reach<ChatPort>().AddLogLine(line, kWishLogChannel, 1, -1);
}

void OpenSkyLantern(uint16_t item) {
  if (!AirLightForm) {
    AirLightForm.Create();
    if (MenuHandler) MenuHandler->AddForm(AirLightForm.get());
  }
  // Reset zeroes LanternItem, so the item is stored after it; the other order would send the
  // lantern with item 0.
  AirLightForm->Reset();
  AirLightForm->LanternItem = item;
  AirLightForm->Open(0);
}
