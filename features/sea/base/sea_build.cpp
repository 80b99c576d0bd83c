/*
 * Lets the player pick a facility kind to place and keeps the stock of devices while the sea zone
 * is arranged. The window and the editor in SeaZoneEdit work as a pair: a press goes through
 * MouseDown and SelectFacility, which set the editor's chosenKind and placing, and the editor
 * reports back through the SeaBuildLink calls that change stock and show the window again. The
 * mode lives in the editor, so Paint and Draw read it there each time. OKClick sends the layout
 * with the packed stock, CancelClick sends only a command, and both then close editor and window.
 */
#include "features/sea/base/sea_build.h"

#include <cstdio>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/port.h"
#include "features/sea/base/sea_zone_edit.h"
#include "features/sea/base/sea_zone_kinds.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_fields.h"
#include "net/requests_family_misc.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/items/picture_button.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr uint16_t kSeaBuildFirstItem = 49053;
constexpr uint8_t kSeaBuildSentMark = 0xC8;
constexpr uint8_t kSeaBuildCancelSub = 3;
constexpr int32_t kSeaBuildLineLeft = 40, kSeaBuildLineTop = 45, kSeaBuildLinePitch = 25;
constexpr uint16_t kSeaBuildModeColour = 0xFFE0, kSeaBuildLineColour = 0xFFFF;
constexpr uint16_t kSeaBuildHoverColour = 0xF800, kSeaBuildBoxColour = 31;
constexpr uint16_t kSeaBuildPointColour = 21;
constexpr int32_t kSeaBuildFont = 0, kSeaBuildTextHeight = 16;

TZUL_SeaZoneEdit* SeaBuildEditor() {
  return SeaZoneEdit.get();
}

bool SeaBuildEditorInAddMode() {
  return SeaBuildEditor() && SeaBuildEditor()->mode == TZUL_SeaZoneEdit::kAddMode;
}

// The picture of a mode button; its name with "s" while simplified characters are shown.
int32_t SeaBuildModePicture(const char* name) {
  const std::string plain(name);
  return FindKitPicture(IsSimplifiedChinese(0) ? plain + "s" : plain);
}

Twb_Button* SeaBuildButton(TSea_Build* parent, int32_t picture, int32_t left, int32_t top,
                           int32_t width, void (TSea_Build::*click)()) {
  Twb_Button* button = MakePictureButton(parent, picture, left, top, width, 20,
                                         [parent, click] { (parent->*click)(); });
  button->Visible = button->Enabled = true;
  return button;
}

void SeaBuildText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(kSeaBuildFont, x, y, 1, text, kSeaBuildTextHeight, 256, 0, colour, 0);
}

}  // namespace

TSea_Build::TSea_Build() {
  SetBounds(520, 85, 260, 350);
  SetBorderWidth(8);
  background_ = FindKitPicture("seaedit");
  okButton = SeaBuildButton(this, FindKitPicture("yes001"), 26, 300, 48, &TSea_Build::OKClick);
  cancelButton =
      SeaBuildButton(this, FindKitPicture("yes002"), 170, 300, 48, &TSea_Build::CancelClick);
  addModeButton =
      SeaBuildButton(this, SeaBuildModePicture("org015"), 74, 300, 48, &TSea_Build::AddModeClick);
  removeModeButton = SeaBuildButton(this, SeaBuildModePicture("bok010"), 122, 300, 48,
                                    &TSea_Build::RemoveModeClick);
  pageDownButton =
      SeaBuildButton(this, FindKitPicture("scr002"), 205, 240, 18, &TSea_Build::NextPage);
  pageUpButton = SeaBuildButton(this, FindKitPicture("scr001"), 205, 20, 18, &TSea_Build::PrevPage);
  ShowPageButtons(false);
  // Five of the 20 entries get a name; the rest stay empty, and the drawing code skips empty
  // lines.
  for (const SeaZoneKind& kind : SeaZoneKinds()) list[kind.line] = kind.name;
  ShowPage(0);
  // Hidden until the editor opens beside it; the stock counts may come first.
  Enabled = true;
  SetSeaBuildWindow(this);
}

TSea_Build::~TSea_Build() {
  // Clears the link only while it still points here, so that destroying this window cannot
  // unregister another one.
  if (SeaBuildWindow() == this) SetSeaBuildWindow(nullptr);
}

// The page must be 0 or 1: page 1 copies entries 10 to 19, the last that list holds.
void TSea_Build::ShowPage(int32_t shown) {
  page = shown;
  for (int32_t i = 0; i < kVisibleLines; ++i)
    visibleLines[size_t(i)] = list[size_t(kVisibleLines * page + i)];
}

void TSea_Build::ShowPageButtons(bool visible) {
  pageDownButton->Visible = visible;
  pageUpButton->Visible = visible;
}

void TSea_Build::ReadStock(std::string_view data) {
  MsgFieldReader reader(data);
  try {
    while (!reader.AtEnd()) {
      const uint16_t item = reader.Word();
      reader.Skip(3);
      const uint16_t count = reader.Word();
      const int32_t line = int32_t(item) - kSeaBuildFirstItem;
      if (line >= 0 && line < kStockLines) stock[size_t(line)] = count;
    }
  } catch (const RangeError&) {
    WriteClientLog("sea base building window: a stock record is cut short; the rest skipped");
  }
}

// Mirrors the layout ReadStock takes: item, three bytes it skips (two zeros and the mark), then
// the count. Each record is 2 + 2 + 1 + 2 = 7 bytes, so the five make 35.
std::string TSea_Build::PackStock() const {
  std::string data;
  for (int32_t line = 0; line < kStockLines; ++line) {
    data += MsgPackWord(uint16_t(kSeaBuildFirstItem + line));
    data += MsgPackWord(0);
    data += char(kSeaBuildSentMark);
    data += MsgPackWord(uint16_t(stock[size_t(line)]));
  }
  return data;
}

void TSea_Build::ShowForm() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(0, this);
}

void TSea_Build::CloseForm() {
  // The link goes first, so SeaBuildWindow() no longer returns this window once the form is
  // dropped.
  SetSeaBuildWindow(nullptr);
  DropForm(SeaBuild);
}

int32_t* TSea_Build::StockOfKind(uint8_t kind) {
  const SeaZoneKind* entry = SeaZoneKindOfEditorKind(kind);
  return entry ? &stock[entry->line] : nullptr;
}

// The count is not tested here; SelectFacility has already refused a kind whose stock is 0 before
// the editor could place it.
void TSea_Build::TakeDevice(uint8_t kind) {
  if (int32_t* count = StockOfKind(kind)) --*count;
}

void TSea_Build::ReturnDevice(uint8_t kind) {
  if (int32_t* count = StockOfKind(kind)) ++*count;
}

void TSea_Build::SelectFacility() {
  TZUL_SeaZoneEdit* editor = SeaBuildEditor();
  if (!editor) return;
  const int32_t index = kVisibleLines * page + selectedLine;
  const SeaZoneKind* kind = SeaZoneKindOfLine(index);
  // Cleared before the stock test, so a refused line leaves no kind chosen; MouseDown reads that 0
  // as the refusal.
  editor->chosenKind = 0;
  if (kind && stock[size_t(index)] != 0) {
    editor->chosenKind = kind->editorKind;
  } else if (kind) {
    Reach<ChatPort>().AddNotice("装置不足", 0);
  }
  if (editor->chosenKind != 0) editor->placing = 1;
}

int32_t TSea_Build::LineAt(int32_t x, int32_t y) const {
  const int32_t left = Left + kSeaBuildLineLeft;
  if (x < left || x >= left + Width) return -1;
  for (int32_t i = 0; i < kVisibleLines; ++i) {
    const int32_t top = Top + kSeaBuildLineTop + kSeaBuildLinePitch * i;
    if (y >= top && y < top + kSeaBuildLinePitch) return i;
  }
  return -1;
}

std::string TSea_Build::LineText(int32_t line) const {
  char text[64];
  const std::string count = std::to_string(stock[size_t(kVisibleLines * page + line)]);
  // The widths are minimums: a count of five digits makes the line longer instead of losing a
  // digit.
  std::snprintf(text, sizeof text, "%-16s%4s", visibleLines[size_t(line)].c_str(), count.c_str());
  return text;
}

void TSea_Build::DrawLine(int32_t line, uint16_t colour, bool boxed) const {
  const int32_t x = Left + kSeaBuildLineLeft,
                y = Top + kSeaBuildLineTop + kSeaBuildLinePitch * line;
  DrawKitText(kSeaBuildFont, x, y, boxed ? 0 : 1, LineText(line), kSeaBuildTextHeight, 256,
              boxed ? kSeaBuildBoxColour : 0, colour, 0);
}

void TSea_Build::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  // Hidden on each paint and shown again only in add mode, so the page buttons follow the editor's
  // mode even when it was changed elsewhere.
  ShowPageButtons(false);
  const TZUL_SeaZoneEdit* editor = SeaBuildEditor();
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  // The cursor is relative to the view, so the view's origin is added for the map point: view 5000
  // and cursor 344 show 5344.
  const int32_t cursorX = editor ? editor->cursorX : 0, cursorY = editor ? editor->cursorY : 0;
  char point[48];
  std::snprintf(point, sizeof point, "座标：%d %d", viewX + cursorX, viewY + cursorY);
  SeaBuildText(Left + 40, Top + 280, point, kSeaBuildPointColour);
  if (!editor) return;
  if (editor->mode == TZUL_SeaZoneEdit::kRemoveMode) {
    SeaBuildText(Left + 136, Top + 25, "拆除模式", kSeaBuildModeColour);
    SeaBuildText(Left + 72, Top + 45, "请点选设施来拆除", kSeaBuildModeColour);
    return;
  }
  ShowPageButtons(true);
  SeaBuildText(Left + 136, Top + 25, "新增模式", kSeaBuildModeColour);
  for (int32_t i = 0; i < kVisibleLines; ++i) {
    if (!visibleLines[size_t(i)].empty()) DrawLine(i, kSeaBuildLineColour, false);
  }
}

void TSea_Build::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (SeaBuildEditorInAddMode()) {
    const int32_t hovered = LineAt(handler.MouseX, handler.MouseY);
    // Paint has already written these lines in the plain colour; they are written again here to
    // put the hover colour on the one under the mouse.
    for (int32_t i = 0; i < kVisibleLines; ++i) {
      if (visibleLines[size_t(i)].empty()) continue;
      DrawLine(i, i == hovered ? kSeaBuildHoverColour : kSeaBuildLineColour, false);
    }
  }
  // Drawn after the other lines so that its box ends up on top of them.
  if (selectedLine >= 0 && selectedLine < kVisibleLines)
    DrawLine(selectedLine, kSeaBuildLineColour, true);
  DrawChildren(handler);
}

void TSea_Build::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!SeaBuildEditorInAddMode()) return;
  TZUL_SeaZoneEdit& editor = *SeaBuildEditor();
  if (const int32_t line = LineAt(x, y); line >= 0) {
    // A row of the visible page, 0 to 9; the stock index is 10 * page plus this row.
    selectedLine = line;
    DrawLine(line, kSeaBuildLineColour, true);
  }
  // A press beside the rows keeps the earlier selection and tries it again. Rows from the sixth on
  // have no stock count: on page 0, row 5 gives index 5 and stops here.
  if (selectedLine < 0 || kVisibleLines * page + selectedLine >= kStockLines) return;
  SelectFacility();
  // A gate has fixed places, so the player is asked a question instead of pointing at the map.
  if (editor.chosenKind == kSeaZoneGateKind) {
    ShowWindow(this, false);
    if (OKCancelForm) {
      OKCancelForm->Ask(0, "要新增或修复水闸门吗", [](bool confirmed, int32_t) {
        // The editor is looked up again when the answer comes, as it may have been closed since
        // the question was asked.
        if (SeaZoneEdit) SeaZoneEdit->GateDecision(confirmed);
      });
    }
  } else if (editor.chosenKind != 0) {
    ShowWindow(this, false);
    editor.DrawChosenAt(x, y);
  } else {
    selectedLine = -1;
    editor.placing = 0;
    ShowForm();
  }
}

void TSea_Build::RightMouseDown(TShiftState, int32_t, int32_t) {
  TZUL_SeaZoneEdit* editor = SeaBuildEditor();
  // While the gate question is open the gate kind stays chosen; GateDecision resets it, so a right
  // press must not.
  if (editor && editor->chosenKind == kSeaZoneGateKind) return;
  if (editor) {
    editor->chosenKind = 0;
    editor->placing = 0;
  }
  selectedLine = -1;
  ShowForm();
}

void TSea_Build::OKClick() {
  // The stock is packed and the layout sent while the editor still exists; CloseForm comes last
  // because it gives up this window.
  const std::string stockData = PackStock();
  if (SeaBuildEditor()) SeaBuildEditor()->SendLayout(stockData);
  TZUL_SeaZoneEdit::CloseEdit();
  CloseForm();
}

void TSea_Build::CancelClick() {
  if (MiscFamilyRequests* sender = MiscFamilySender())
    sender->SendSeaZoneCommand(kSeaBuildCancelSub);
  TZUL_SeaZoneEdit::CloseEdit();
  CloseForm();
}

void TSea_Build::AddModeClick() {
  if (!SeaBuildEditor() || SeaBuildEditor()->mode == TZUL_SeaZoneEdit::kAddMode) return;
  SeaBuildEditor()->mode = TZUL_SeaZoneEdit::kAddMode;
  ShowPageButtons(true);
}

void TSea_Build::RemoveModeClick() {
  if (SeaBuildEditor()) {
    SeaBuildEditor()->mode = TZUL_SeaZoneEdit::kRemoveMode;
    // Drops a choice made in add mode, so no facility is left waiting to be placed while removing.
    SeaBuildEditor()->placing = 0;
    SeaBuildEditor()->chosenKind = 0;
  }
  ShowPageButtons(false);
  selectedLine = -1;
}

void TSea_Build::NextPage() {
  if (page == 0) ShowPage(1);
}

void TSea_Build::PrevPage() {
  if (page == 1) ShowPage(0);
}

TSea_Build& OpenSeaBuild() {
  return RegisteredForm(SeaBuild);
}

void CloseSeaBuildAndEditor() {
  TZUL_SeaZoneEdit::CloseEdit();
  if (SeaBuild) SeaBuild->CloseForm();
}

bool ForwardSeaBuildRightPress(int32_t x, int32_t y) {
  // Returns true without forwarding, or the same press would be handled twice.
  if (!SeaBuild) return false;
  // A press on the window itself reaches it through the window manager as well.
  if (MenuHandler && MenuHandler->MouseOverWidget() == SeaBuild.get()) return true;
  SeaBuild->RightMouseDown(0, x, y);
  return true;
}
