/*
 * Lets the player write a love message, or take a ready phrase, and send it with a flower to one
 * recipient. OpenFlowerWindow stores the flower item and shows the window; a map click or a typed
 * name then supplies the recipient, and both ways end in Send. The windows are hidden, not closed,
 * during that choice, so the text is still in the memo when the answer comes. PickMode decides
 * which of the two answers counts.
 */
#include "features/society/weddings/give_flower_form.h"

#include <algorithm>
#include <utility>

#include "base/text_utils.h"
#include "features/society/forget_window.h"
#include "features/society/name_input_form.h"
#include "features/society/org_pictures.h"
#include "features/society/weddings/love_phrases.h"
#include "net/requests_mail.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "ui/wb_scroll.h"
#include "windows/items/picture_button.h"
#include "world/men/man.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr char kHint[] = "点选右边箭头按钮可挑选经典情话";
constexpr int32_t kRowHeight = 18, kRowsShown = 4, kShownBytes = 52, kBytePixels = 12;
constexpr int32_t kListThumbTop = 17, kListThumbBottom = 67;
constexpr int32_t kMemoThumbTop = 100, kMemoThumbBottom = 152, kMemoRows = 4;
constexpr uint8_t kMapPick = 1, kTypedName = 2;
constexpr int32_t kPickCursor = 7;
constexpr int32_t kLoveLogChannel = 14;

// The callers measure the thumb's Top against the same top and bottom given here, so track limits
// and scroll arithmetic must change together.
Twb_ScrollButton* MakeThumb(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t bottom) {
  auto* thumb = new Twb_ScrollButton(parent);
  thumb->SetBounds(left, top, 10, 10);
  thumb->Picture = FindKitPicture("scr005");
  thumb->Orientation = 1;
  thumb->MinPos = top;
  thumb->MaxPos = bottom;
  return thumb;
}

// All four edges count as inside, so an area n pixels wide ends at left + n - 1.
bool Within(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

int32_t PhraseCount() {
  return int32_t(LovePhrases().size());
}

void FlowerNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// Lowest byte first, whatever the machine's own order: 258 becomes the bytes 2, 1, 0, 0. Going
// through unsigned keeps the bits of a negative value.
std::string PackInt32(int32_t value) {
  const auto bits = uint32_t(value);
  return {char(bits & 0xFF), char((bits >> 8) & 0xFF), char((bits >> 16) & 0xFF),
          char((bits >> 24) & 0xFF)};
}

// Turns the memo into one line of text: lines "ab" and "cd" give "ab cd " with a blank after the
// last line too. An entry without any bytes adds just its blank.
std::string JoinedMemoLines(const TMemoEditor& memo) {
  std::string text;
  for (const std::string& line : memo.Lines) {
    // Each listed line ends in its one-byte line end.
    text += TrimBlanks(std::string_view(line).substr(0, line.empty() ? 0 : line.size() - 1));
    text += ' ';
  }
  return text;
}

// A widget under the mouse hides the map object behind it, so a click on a window above a
// character picks nobody.
const Twb_Man* PickedCharacter() {
  void* object = MenuHandler && !MenuHandler->MouseOverWidget() ? MenuHandler->MouseOverObject()
                                                                 : nullptr;
  return object ? DrawnAs<Twb_Man>(object, MapObjectKind::kMan) : nullptr;
}

// Returns 0 without a manager or a matching player, which NameEntered takes as not found.
int32_t KnownPlayerId(const std::string& name) {
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
  return player ? player->id : 0;
}

// ---- Tvwo_ListBox ----

Tvwo_ListBox::Tvwo_ListBox(Twb_GrBasic* parent) : Twb_ListBox(parent) {
  AutoSize = false;
  Twb_GrBasic::SetBounds(0, 0, 440, 50);
  LineHeight = kRowHeight;
  CharWidth = kBytePixels;
}

// Gives the row on screen, not the phrase index, or -1 for a miss. The width follows the text at
// 12 pixels a byte: a 10-byte phrase takes clicks from x + 20 up to x + 139.
int32_t Tvwo_ListBox::RowAt(int32_t x, int32_t y) const {
  const Point at = ScreenPos();
  // The second condition stops at the last phrase, so a short list or the end of a long one leaves
  // rows empty instead of reading past Lines.
  for (int32_t row = 0; row < kRowsShown && First + row < int32_t(Lines.size()); ++row) {
    const int32_t width = kBytePixels * int32_t(Lines[size_t(First + row)].size());
    const int32_t top = at.y + 10 + kRowHeight * row;
    if (x >= at.x + 20 && x < at.x + 20 + width && y >= top && y < top + kRowHeight) return row;
  }
  return -1;
}

void Tvwo_ListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const Point at = ScreenPos();
  for (int32_t row = 0; row < kRowsShown && First + row < int32_t(Lines.size()); ++row) {
    const std::string_view phrase =
        std::string_view(Lines[size_t(First + row)]).substr(0, kShownBytes);
    const int32_t top = at.y + 10 + kRowHeight * row;
    // Highlighting covers a fixed band of the row, while RowAt measures the length of the text.
    const bool hovered = Within(handler.MouseX, handler.MouseY, at.x + 9, top, at.x + 633,
                                top + kRowHeight);
    DrawKitText(0, at.x + 9, top, hovered ? 0 : 1, phrase, kRowHeight, Width,
                hovered ? 0xF800 : 0, hovered ? 0x07E0 : 0xF800, 0);
  }
  if (Within(handler.MouseX, handler.MouseY, at.x, at.y + 10, at.x + Width - 1,
             at.y + 10 + kRowHeight * kRowsShown - 1)) {
    handler.ClaimMouseOver(this);
  }
}

void Tvwo_ListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // Adding First turns the screen row into an index of the whole list: row 2 with First 5 is
  // phrase 7.
  if (row >= 0) Chosen = First + row;
  if (Chosen >= 0 && GiveFlowerForm) GiveFlowerForm->TakePhrase(Chosen);
}

// ---- Tvwo_ListBoxForm ----

Tvwo_ListBoxForm::Tvwo_ListBoxForm() {
  Twb_GrBasic::SetBounds(218, 241, 452, 95);
  Picture = FindKitPicture("lvr007");
  Visible = true;
  List = new Tvwo_ListBox(this);
  UpButton = MakePictureButton(this, FindKitPicture("lvr008"), 433, 6, 12, 12, [this] { ScrollUp(); });
  DownButton =
      MakePictureButton(this, FindKitPicture("lvr009"), 433, 77, 12, 12, [this] { ScrollDown(); });
  Thumb = MakeThumb(this, 435, kListThumbTop, kListThumbBottom);
  // While dragged, the thumb moves the list; on release PlaceThumb puts it at the exact spot for
  // the row reached.
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
}

Tvwo_ListBoxForm::~Tvwo_ListBoxForm() {
  ForgetWindow(this);
}

void Tvwo_ListBoxForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

// Keeps the order of LovePhrases, because the chosen index goes straight to TakePhrase, which
// looks it up there.
void Tvwo_ListBoxForm::Fill() {
  List->Clear();
  for (std::string_view phrase : LovePhrases()) List->Lines.emplace_back(phrase);
}

void Tvwo_ListBoxForm::ScrollUp() {
  if (List->First > 0) --List->First;
  PlaceThumb();
}

void Tvwo_ListBoxForm::ScrollDown() {
  // The last start is count - 3: with 10 phrases First stops at 7. ThumbMoved and PlaceThumb use
  // the same limit, so all three must change together.
  if (List->First < int32_t(List->Lines.size()) - 3) ++List->First;
  PlaceThumb();
}

// Scales the thumb's way along its 50 pixels to the start range. With 53 phrases and the thumb at
// 42 it has gone 25 pixels, so First becomes 25 of 50.
void Tvwo_ListBoxForm::ThumbMoved() {
  const int32_t count = int32_t(List->Lines.size());
  List->First = count > 3 ? ScaleSpan(int64_t{Thumb->Top} - kListThumbTop, count - 3,
                                      kListThumbBottom - kListThumbTop)
                          : 0;
}

// The reverse of ThumbMoved. Lists of three or fewer are handled first, since count - 3 would
// otherwise be a zero or negative span.
void Tvwo_ListBoxForm::PlaceThumb() {
  const int32_t count = int32_t(List->Lines.size());
  Thumb->Top = List->First == 0 || count <= 3
                   ? kListThumbTop
                   : kListThumbTop + ScaleSpan(List->First, kListThumbBottom - kListThumbTop,
                                               count - 3);
}

// ---- Tvwo_Memo ----

void Tvwo_Memo::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  TRusk_Memo::MouseDown(shift, x, y);
  // Resets the toggle, so the next click on the arrow shows the phrases rather than hiding them.
  if (GiveFlowerForm) GiveFlowerForm->PhrasesShown = 0;
}

// ---- Tvwo_GiveFlowerForm ----

Tvwo_GiveFlowerForm::Tvwo_GiveFlowerForm() {
  Twb_GrBasic::SetBounds(100, 160, 613, 237);
  Picture = OrgPicture("lvr001");
  Visible = true;
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(576, 21, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  HintLabel = new Twb_Label(this);
  HintLabel->SetPosition(122, 63);
  HintLabel->SetFontColor(0xF800);
  HintLabel->SetBackColor(0);
  HintLabel->SetCaption(kHint);
  ArrowButton =
      MakePictureButton(this, FindKitPicture("lvr006"), 569, 60, 16, 20, [this] { TogglePhrases(); });
  Memo = new Tvwo_Memo(this);
  Memo->SetBounds(30, 90, 540, 100);
  Memo->VisibleRows = kMemoRows;
  UpButton = MakePictureButton(this, FindKitPicture("lvr004"), 573, 90, 13, 13, [this] { ScrollUp(); });
  DownButton =
      MakePictureButton(this, FindKitPicture("lvr005"), 573, 162, 13, 13, [this] { ScrollDown(); });
  Thumb = MakeThumb(this, 574, kMemoThumbTop, kMemoThumbBottom);
  // Dragging scrolls the memo through ThumbMoved; releasing lets UpdateThumb set the thumb from
  // the line actually reached.
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { UpdateThumb(); };
  PickButton = MakePictureButton(this, OrgPicture("lvr002"), 184, 184, 90, 25, [this] { PickOnMap(); });
  PickButton->FontColor = 0xFFE0;
  NameButton = MakePictureButton(this, OrgPicture("lvr003"), 358, 184, 90, 25, [this] { TypeName(); });
  NameButton->FontColor = 0xFFE0;
}

Tvwo_GiveFlowerForm::~Tvwo_GiveFlowerForm() {
  // The phrase window is a form of its own, owned here. It goes first, and its destructor makes
  // the same ForgetWindow call for itself.
  PhraseList.reset();
  ForgetWindow(this);
}

void Tvwo_GiveFlowerForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Set again at each paint, so the memo counts as focused for as long as this window is drawn.
  Memo->Focused = true;
}

void Tvwo_GiveFlowerForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  PhrasesShown = 0;
}

// The window is reused between gifts, so the caption and text of the previous one are cleared
// first. Without a menu handler it ends there and nothing is shown.
void Tvwo_GiveFlowerForm::Open() {
  HintLabel->SetCaption(kHint);
  Memo->Clear();
  if (!MenuHandler) return;
  MenuHandler->ShowLater(this);
  MenuHandler->SetFocus(Memo);
  Memo->SetFocused(true);
}

void Tvwo_GiveFlowerForm::CloseWindow() {
  PhraseList.reset();
  ForgetWindow(this);
  // Last: without a window manager the global frees this window at once.
  if (GiveFlowerForm.get() == this) GiveFlowerForm.FreeLater();
}

void Tvwo_GiveFlowerForm::TogglePhrases() {
  PhrasesShown = PhrasesShown ? 0 : 1;
  if (!PhrasesShown) {
    if (PhraseList && MenuHandler) MenuHandler->HideLater(PhraseList.get());
    return;
  }
  // Made and registered on first use, then kept; later toggles just show or hide it, which keeps
  // its scroll position.
  if (!PhraseList) {
    PhraseList = std::make_unique<Tvwo_ListBoxForm>();
    PhraseList->Fill();
    if (MenuHandler) MenuHandler->AddForm(PhraseList.get());
  }
  if (MenuHandler) MenuHandler->ShowLater(PhraseList.get());
}

// An index outside the phrase table changes nothing. The caption takes the first 52 bytes, while
// the memo gets the whole phrase and a blank, replacing what was typed.
void Tvwo_GiveFlowerForm::TakePhrase(int32_t index) {
  if (index < 0 || index >= PhraseCount()) return;
  const std::string phrase(LovePhrases()[size_t(index)]);
  PhrasesShown = 0;
  HintLabel->SetCaption(phrase.substr(0, kShownBytes));
  Memo->Clear();
  Memo->SetText(phrase + " ");
  if (PhraseList && MenuHandler) MenuHandler->HideLater(PhraseList.get());
}

// The buttons move the first shown line against the caret row, so the caret keeps its line.
void Tvwo_GiveFlowerForm::ScrollUp() {
  // TopLine + Row is the caret's line and must stay the same: TopLine 3 and Row 1 become 2 and 2.
  if (Memo->TopLine <= 0) return;
  --Memo->TopLine;
  ++Memo->Row;
}

void Tvwo_GiveFlowerForm::ScrollDown() {
  // The last start leaves four lines in view: with 10 lines TopLine stops at 6.
  if (Memo->TopLine >= Memo->LineCount - kMemoRows) return;
  ++Memo->TopLine;
  --Memo->Row;
}

void Tvwo_GiveFlowerForm::ThumbMoved() {
  const int32_t lines = Memo->LineCount;
  // With four lines or fewer there is nothing to scroll, and the span lines - kMemoRows below
  // would be zero or negative.
  if (lines <= kMemoRows) {
    Memo->TopLine = 0;
    return;
  }
  const int32_t old = Memo->TopLine;
  Memo->TopLine = ScaleSpan(int64_t{Thumb->Top} - kMemoThumbTop, lines - kMemoRows,
                            kMemoThumbBottom - kMemoThumbTop);
  // Moves the caret row by the opposite amount, as the buttons do. TopLine going from 1 to 5 turns
  // Row 2 into -2: the caret keeps its line, which is now above the shown ones.
  Memo->Row += old - Memo->TopLine;
}

// Places the thumb by the share scrolled: 10 lines with TopLine 3 give 100 + 3 * 52 / 6 = 126. The
// short case comes first to keep the divisor above zero.
void Tvwo_GiveFlowerForm::UpdateThumb() {
  LineCount = Memo->LineCount;
  Thumb->Top = LineCount <= kMemoRows
                   ? kMemoThumbTop
                   : kMemoThumbTop + ScaleSpan(Memo->TopLine, kMemoThumbBottom - kMemoThumbTop,
                                               LineCount - kMemoRows);
}

// Hiding keeps the memo and its text alive; NameEntered and TargetPicked read the message from it
// later.
void Tvwo_GiveFlowerForm::HideBoth() {
  if (!MenuHandler) return;
  if (PhraseList) MenuHandler->HideLater(PhraseList.get());
  MenuHandler->HideLater(this);
}

void Tvwo_GiveFlowerForm::PickOnMap() {
  PickMode = kMapPick;
  HideBoth();
  if (!Cursor) return;
  Cursor->SetCursorKind(kPickCursor);
  // The pick ends at a later click, so the callback goes through the global and does nothing if
  // the window has been closed meanwhile.
  Cursor->BeginTargetPick([](int32_t, TShiftState) {
    if (GiveFlowerForm) GiveFlowerForm->TargetPicked();
  });
}

void Tvwo_GiveFlowerForm::TypeName() {
  // Set before asking: if the player changes to the map pick, a late answer from the name box is
  // ignored by NameEntered.
  PickMode = kTypedName;
  HideBoth();
  if (!FriendInputForm) return;
  FriendInputForm->AskText("请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)",
                           NameListMode::kFriends, [](uint8_t flag, const std::string& name) {
                             if (GiveFlowerForm) GiveFlowerForm->NameEntered(flag, name);
                           });
}

void Tvwo_GiveFlowerForm::NameEntered(uint8_t confirmed, const std::string& name) {
  LoveText = JoinedMemoLines(*Memo);
  if (PickMode != kTypedName || !confirmed) return;
  const int32_t id = KnownPlayerId(name);
  // An unknown name ends with the notice; neither flower nor message is sent.
  if (id <= 0) return FlowerNotice("无此玩家或玩家未上线，所以无法送花");
  Send(id, name);
}

// Runs when the cursor's pick reports a click and takes the character under the mouse at that
// moment. A click that hits no character with a positive id gives the notice and returns before
// CancelCarry.
void Tvwo_GiveFlowerForm::TargetPicked() {
  if (PickMode != kMapPick) return;
  const Twb_Man* man = PickedCharacter();
  if (!man || man->Id() <= 0) return FlowerNotice("欲送花请点选玩家!");
  // Must come before Send, which takes the message from LoveText and not from its arguments.
  LoveText = JoinedMemoLines(*Memo);
  Send(man->Id(), man->GetPlayerName());
  if (Cursor) Cursor->CancelCarry();
}

// The callers have already filled LoveText and checked that the id is positive; neither is tested
// again here.
void Tvwo_GiveFlowerForm::Send(int32_t recipientId, const std::string& recipientName) {
  if (MailRequests* sender = MailSender()) sender->SendGiveFlowers(FlowerItemId, 0, 200, recipientId);
  // The chat line goes through the connection's chat queue, which leaves ahead of the others:
  // on the wire it comes before the flower.
  Reach<ShellPort>().TalkLove(PackInt32(recipientId) + LoveText);
  const std::string own = wb_Role1 ? wb_Role1->GetName() : std::string();
  // The player's own copy of the message in the chat log, with both names in readable form; the
  // text sent above carries the recipient as four packed bytes instead.
  Reach<ChatPort>().AddLogLine("<情>" + own + ": " + TrimBlanks(recipientName) + "," + LoveText,
                               kLoveLogChannel, 1, -1);
}

// The form is created and registered once and reused after that. The item is stored on each call,
// so the gift uses the flower the window was last opened with.
void OpenFlowerWindow(uint16_t item) {
  if (!GiveFlowerForm) {
    GiveFlowerForm.Create();
    if (MenuHandler) MenuHandler->AddForm(GiveFlowerForm.get());
  }
  GiveFlowerForm->FlowerItemId = item;
  GiveFlowerForm->Open();
}
