/*
 * Lets the player mark skills for deletion and sends the requests. NQV_DelSKillForm fills a
 * scrolling list with trade or martial lines; a left click marks a line, and a basic trade line
 * also opens Tmev_PickSkillPtForm, which writes the number of levels into the line's entry.
 * DeleteClicked packs the marked lines into requestText and pendingAdvanced, hides the window and
 * opens the delete-skills panel; SendRequests needs that packed data together with the password
 * and code. The two forms reach each other through the globals SkillDeleteWindow and
 * PickSkillPtWindow, and page tells what the list holds or that levels are being chosen.
 */
#include "windows/skills/skill_delete_form.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/file_log.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_sender.h"
#include "net/requests_trade.h"
#include "net/requests_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

// Entry i names lifeSkills[i] and also the advanced records whose skill is i + 1, so the order is
// part of the data.
constexpr std::array<const char*, 11> kDelTradeNames = {
    "伐木", "工匠", "织布", "裁缝", "猎人", "采矿", "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr std::array<const char*, 3> kDelSeriesNames = {"日", "月", "星"};
// The level in a martial line starts at this byte column.
constexpr int32_t kDelLevelColumn = 31;
constexpr uint8_t kDelPasswordPurpose = 3;

// Cell width and line height of the list's three font sizes.
struct DelFontCells {
  int32_t width, height;
};
constexpr std::array<DelFontCells, 3> kDelFontCells{{{8, 15}, {10, 19}, {12, 24}}};

constexpr uint16_t kDelListBack = 0x31E0, kDelHotText = 0x07E0, kDelHotBox = 0xF800,
                   kDelLineText = 0xFFFF;
constexpr uint16_t kDelChoiceText = 31, kDelChoiceHot = 0xF800;
constexpr int32_t kDelChoices = 10;

template <class W>
W* DelPlace(Twb_GrBasic* parent, const std::string& picture, int32_t left, int32_t top,
            int32_t width, int32_t height) {
  auto* widget = new W(parent);
  widget->SetBounds(left, top, width, height);
  widget->Picture = FindKitPicture(picture);
  widget->Visible = true;
  widget->Enabled = true;
  return widget;
}

// Simplified Chinese has its own pictures, named with an "s" at the end: "skl001" becomes
// "skl001s".
std::string DelLocalised(const char* name) {
  return IsSimplifiedChinese(0) ? std::string(name) + "s" : std::string(name);
}

std::string DelChoiceText(int32_t k) {
  return std::to_string(10 * (k + 1)) + "个等级";
}

// Low byte first: 0x0102 is appended as 02 01.
void DelAppendWord(std::string& text, uint16_t value) {
  text += char(value & 0xFF);
  text += char(value >> 8);
}

}  // namespace

// ---- NQV_DelSkillListBox ----

NQV_DelSkillListBox::NQV_DelSkillListBox(NQV_DelSKillForm& owner, Twb_GrBasic* parent)
    : Twb_GrBasic(parent), owner_(owner) {
  Visible = true;
  Enabled = true;
}

// Entries belong to line numbers, not to skills, so marks and levels must go together with the
// lines; otherwise they would apply to whatever is listed next.
void NQV_DelSkillListBox::Clear() {
  lines.clear();
  selected = -1;
  entries.fill({});
}

void NQV_DelSkillListBox::AddLine(const std::string& text) {
  lines.push_back(text);
}

// A size outside the table leaves the present cells unchanged.
void NQV_DelSkillListBox::SetFontSize(uint8_t size) {
  if (size >= kDelFontCells.size()) return;
  cellWidth = kDelFontCells[size].width;
  lineHeight = kDelFontCells[size].height;
}

void NQV_DelSkillListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const Point origin = Origin();
  const int32_t x0 = origin.x + Left, y0 = origin.y + Top;
  FillKitRect({x0, y0, x0 + Width, y0 + Height}, kDelListBack);
  const int32_t marker = FindKitPicture("Skl007");
  for (int32_t r = 0; r < kVisibleLines && firstVisible + r < int32_t(lines.size()); ++r) {
    const size_t i = size_t(firstVisible + r);
    const int32_t y = y0 + 10 + r * lineHeight;
    // One cell per byte, so a two-byte character takes two cells; 20 bytes at font size 0 are 160
    // pixels wide.
    const int32_t textWidth = int32_t(lines[i].size()) * cellWidth;
    const Rect textRect{x0 + 20, y, x0 + 20 + textWidth, y + lineHeight};
    const bool hot = textRect.Contains(handler.MouseX, handler.MouseY);
    if (hot) FillKitRect(textRect, kDelHotBox);
    DrawKitText(0, x0 + 30, y, 1, lines[i], lineHeight, textWidth + cellWidth, 0,
                hot ? kDelHotText : kDelLineText, 0);
    // The marker picture holds both states side by side: the left 11 pixels for an unmarked line,
    // the 12 after them for a marked one.
    const Rect half = entries[i].marked ? Rect{11, 0, 23, 12} : Rect{0, 0, 11, 12};
    DrawKitPictureRect(marker, x0 + 2, y0 + 12 + r * lineHeight, half, true);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

// Returns the row on the screen, not the line; the caller adds firstVisible. Rows are bands of
// fixed width whatever the text's length: at font size 0, row 2 lies between y0 + 40 and y0 + 55.
// Outside the bands it gives -1.
int32_t NQV_DelSkillListBox::RowAt(int32_t x, int32_t y) const {
  const Point origin = Origin();
  const int32_t x0 = origin.x + Left, y0 = origin.y + Top;
  for (int32_t r = 0; r < kVisibleLines; ++r) {
    const Rect band{x0 + 20, y0 + 10 + r * lineHeight, x0 + 300, y0 + 10 + (r + 1) * lineHeight};
    if (band.Contains(x, y)) return r;
  }
  return -1;
}

void NQV_DelSkillListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t r = RowAt(x, y);
  if (r < 0) return;
  const int32_t i = firstVisible + r;
  // Lines without an entry cannot be marked.
  if (i >= int32_t(lines.size()) || i >= kEntries) return;
  selected = i;
  // Marked before the owner is told, because the level form takes the mark away again when it is
  // closed without a choice.
  entries[size_t(i)].marked = true;
  owner_.LineClicked(i);
  if (onChoice) onChoice(selected);
}

// Takes a mark away, but only on the text itself, not on the whole band that a left click accepts.
// The levels stay in the entry, and DeleteClicked passes over unmarked ones.
void NQV_DelSkillListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  const Point origin = Origin();
  const int32_t x0 = origin.x + Left, y0 = origin.y + Top;
  for (int32_t r = 0; r < kVisibleLines && firstVisible + r < int32_t(lines.size()); ++r) {
    const size_t i = size_t(firstVisible + r);
    const int32_t top = y0 + 10 + r * lineHeight;
    const Rect textRect{x0 + 20, top, x0 + 20 + int32_t(lines[i].size()) * cellWidth,
                        top + lineHeight};
    if (textRect.Contains(x, y) && i < entries.size()) entries[i].marked = false;
  }
}

// ---- Tmev_PickSkillPtForm ----

Tmev_PickSkillPtForm::Tmev_PickSkillPtForm() {
  SetBounds(300, 200, 200, 200);
  BorderWidth = 8;
  Picture = FindKitPicture("add001");
  auto* button = DelPlace<Twb_Button>(this, DelLocalised("flw003"), 71, 154, 48, 20);
  // Leaves chosen false, so this button cancels the line's mark.
  button->OnClick = [this] { CloseForm(); };
}

void Tmev_PickSkillPtForm::ShowModal() {
  ShowModalForm(this);
}

void Tmev_PickSkillPtForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

// Choices 0 to 4 stand in the left column and 5 to 9 in the right: choice 7 is row 2 on the right,
// from Top + 85 to Top + 101. The right edge moves with the byte length of the text. Returns -1
// between the choices.
int32_t Tmev_PickSkillPtForm::ChoiceAt(int32_t x, int32_t y) const {
  int32_t found = -1;
  for (int32_t k = 0; k < kDelChoices; ++k) {
    const int32_t length = int32_t(DelChoiceText(k).size());
    const int32_t row = k < 5 ? k : k - 5;
    const Rect rect =
        k < 5 ? Rect{Left + 18, Top + 45 + 20 * row, Left + 10 * length, Top + 61 + 20 * row}
              : Rect{Left + 98, Top + 45 + 20 * row, Left + 10 * length + 80, Top + 61 + 20 * row};
    if (rect.Contains(x, y)) found = k;
  }
  return found;
}

void Tmev_PickSkillPtForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawKitText(0, Left + 21, Top + 20, 1, "请选择想删除级数", 12, 192, 0, kDelChoiceText, 0);
  // The same test as in MouseDown, so the highlighted choice is the one a click takes.
  const int32_t hot = ChoiceAt(handler.MouseX, handler.MouseY);
  for (int32_t k = 0; k < kDelChoices; ++k) {
    const int32_t x = k < 5 ? Left + 10 : Left + 90;
    const int32_t y = Top + 45 + 20 * (k < 5 ? k : k - 5);
    DrawKitText(0, x, y, 1, DelChoiceText(k), 16, 80, 0, k == hot ? kDelChoiceHot : kDelChoiceText,
                0);
  }
  DrawChildren(handler);
}

void Tmev_PickSkillPtForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  const int32_t k = ChoiceAt(x, y);
  if (k < 0) return;
  if (SkillDeleteWindow) {
    NQV_DelSKillForm& window = *SkillDeleteWindow;
    const int32_t line = window.clickedLine;
    // Choice 2 stores 30 levels; the largest, 100, still fits the byte.
    if (line >= 0 && line < NQV_DelSkillListBox::kEntries)
      window.list->entries[size_t(line)].levels = uint8_t(10 * (k + 1));
  }
  // Must be set before CloseForm, which would otherwise unmark the line just given its levels.
  chosen = true;
  CloseForm();
}

void Tmev_PickSkillPtForm::CloseForm() {
  if (!chosen && SkillDeleteWindow) {
    NQV_DelSKillForm& window = *SkillDeleteWindow;
    const int32_t line = window.clickedLine;
    if (line >= 0 && line < NQV_DelSkillListBox::kEntries)
      window.list->entries[size_t(line)].marked = false;
  }
  // From here on only the global delete window is used, none of this form's fields.
  DropForm(PickSkillPtWindow);
  if (SkillDeleteWindow) SkillDeleteWindow->LevelChoiceClosed();
}

// ---- NQV_DelSKillForm ----

NQV_DelSKillForm::NQV_DelSKillForm() {
  SetBounds(150, 50, 200, 200);
  Picture = FindKitPicture(DelLocalised("skl001"));
  scrollBar = new TVorn_ScrollBar(*this);
  scrollBar->SetBounds(362, 113, 12, 193);
  scrollBar->SetUpButtonBounds(362, 113, 12, 12);
  scrollBar->SetDownButtonBounds(362, 292, 12, 12);
  scrollBar->SetThumbBounds(364, 124, 10, 10);
  scrollBar->SetUpButtonPicture("bok003");
  scrollBar->SetDownButtonPicture("bok004");
  scrollBar->SetThumbPicture("scr005");
  scrollBar->TrackPicture = -1;
  scrollBar->HighlightPicture = -1;
  scrollBar->VisibleLines = NQV_DelSkillListBox::kVisibleLines;
  list = new NQV_DelSkillListBox(*this, this);
  list->SetBounds(39, 116, 323, 186);
  deleteButton = DelPlace<Twb_Button>(this, DelLocalised("Skl004"), 180, 315, 48, 20);
  deleteButton->OnClick = [this] { DeleteClicked(); };
  lifeTab = DelPlace<Twb_TabButton>(this, DelLocalised("skl002"), 100, 45, 80, 20);
  lifeTab->SetDown(1);
  lifeTab->OnClick = [this] { LifeSkillTabClicked(); };
  martialTab = DelPlace<Twb_TabButton>(this, DelLocalised("Skl003"), 230, 45, 80, 20);
  martialTab->OnClick = [this] { MartialTabClicked(); };
  auto* close = DelPlace<Twb_CloseButton>(this, "cls002", 372, 20, 16, 16);
  close->OnClick = [this] { CloseClicked(); };
  if (wb_Role1) {
    // Names are kept per slot, so FillMartialLines can look them up by the slot's index.
    for (const RoleSkill& s : wb_Role1->skills) slotNames.push_back(SkillData().GetKFName(s.id));
  }
  list->Clear();
  FillLifeSkillPage();
  page = kLifeSkills;
}

// Adds lines without emptying the list, so callers clear the list first. The basic trades come
// first, then one line for each usable advanced record.
void NQV_DelSKillForm::FillLifeSkillPage() {
  lifeTexts.clear();
  advancedIndex.clear();
  for (const char* trade : kDelTradeNames) lifeTexts.push_back(std::string(trade) + "技能");
  const Twb_Role* role = wb_Role1.get();
  if (role) {
    for (size_t r = 0; r < role->practiceRecords.size(); ++r) {
      const PracticeRecord& record = role->practiceRecords[r];
      if (record.skill == 0) continue;
      // Checked before the name lookup below, which would read past the table.
      if (record.skill > kDelTradeNames.size()) {
        WriteClientLog("skill deletion: advanced record " + std::to_string(r) + " names trade " +
                       std::to_string(record.skill) + ", skipped");
        continue;
      }
      const std::string trade = kDelTradeNames[record.skill - 1u];
      // A group outside 1 to 3 has no series word, so the bare trade name is listed.
      lifeTexts.push_back(record.group >= 1 && record.group <= 3
                              ? "(" + std::string(kDelSeriesNames[record.group - 1u]) + ")" + trade
                              : trade);
      // Skipped records leave no line, so line and record numbers drift apart. With records 0 and
      // 2 in use and 1 empty, the second advanced line is record 2.
      advancedIndex.push_back(int32_t(r));
    }
  }
  for (size_t i = 0; i < lifeTexts.size(); ++i) {
    int32_t level = 0;
    // Relies on kBasicTrades being the number of names in kDelTradeNames; the offset into
    // advancedIndex is counted from there.
    if (role && i < kBasicTrades) {
      level = role->lifeSkills[i].level;
    } else if (role) {
      level = role->practiceRecords[size_t(advancedIndex[i - kBasicTrades])].word;
    }
    list->AddLine(lifeTexts[i] + std::string(25, ' ') + std::to_string(level));
  }
  scrollBar->SetCount(int32_t(list->lines.size()));
}

void NQV_DelSKillForm::FillMartialLines() {
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  // No slot is skipped, so line k is slot k; DeleteClicked depends on this when it reads the
  // skill's id.
  for (size_t k = 0; k < role.skillCount && k < role.skills.size(); ++k) {
    const std::string name = k < slotNames.size() ? slotNames[k] : std::string();
    // Padding counts bytes, as drawing does: an 8-byte name gets 23 blanks. A name of 31 bytes or
    // more gets none, and its level follows directly.
    const size_t pad = name.size() < size_t(kDelLevelColumn) ? kDelLevelColumn - name.size() : 0;
    list->AddLine(name + std::string(pad, ' ') + std::to_string(role.skills[k].level));
  }
}

void NQV_DelSKillForm::MartialTabClicked() {
  page = kMartialArts;
  martialTab->SetDown(1);
  lifeTab->SetDown(0);
  list->Clear();
  FillMartialLines();
  scrollBar->SetCount(int32_t(list->lines.size()));
  // The new list may be shorter than the old scroll position.
  scrollBar->ResetPosition();
}

void NQV_DelSKillForm::LifeSkillTabClicked() {
  // Advanced records packed by an earlier DeleteClicked are dropped along with the old list.
  pendingAdvanced.clear();
  advancedIndex.clear();
  page = kLifeSkills;
  lifeTab->SetDown(1);
  martialTab->SetDown(0);
  list->Clear();
  FillLifeSkillPage();
  scrollBar->SetCount(int32_t(list->lines.size()));
  scrollBar->ResetPosition();
}

void NQV_DelSKillForm::LineClicked(int32_t line) {
  clickedLine = line;
  // Only basic trades are deleted by a number of levels; advanced and martial lines are just
  // marked. While page is kChoosingLevels, a further click does not open the choice again.
  if (line >= kBasicTrades || page != kLifeSkills) return;
  page = kChoosingLevels;
  if (!PickSkillPtWindow) {
    PickSkillPtWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(PickSkillPtWindow.get());
  }
  PickSkillPtWindow->ShowModal();
}

void NQV_DelSKillForm::LevelChoiceClosed() {
  // Set back so that the next click on a basic trade asks for levels again; the window then
  // becomes the modal one once more.
  page = kLifeSkills;
  ShowModalForm(this);
}

void NQV_DelSKillForm::DeleteClicked() {
  requestText.clear();
  if (page == kLifeSkills) {
    // requestKind copies page below, so a request for trades goes out with kChoosingLevels as its
    // kind.
    page = kChoosingLevels;
    for (size_t i = 0; i < list->lines.size() && i < list->entries.size(); ++i) {
      if (!list->entries[i].marked) continue;
      if (i < kBasicTrades) {
        DelAppendWord(requestText, uint16_t(i));
        requestText += char(list->entries[i].levels);
      } else if (i - kBasicTrades < advancedIndex.size() && wb_Role1) {
        const PracticeRecord& record =
            wb_Role1->practiceRecords[size_t(advancedIndex[i - kBasicTrades])];
        // Advanced records travel apart from requestText, as two bytes each, group then skill, and
        // SendRequests sends one command for each.
        pendingAdvanced.push_back({char(record.group), char(record.skill)});
      }
    }
  } else if (page == kMartialArts && wb_Role1) {
    for (size_t i = 0; i < list->lines.size() && i < wb_Role1->skills.size(); ++i) {
      // Martial arts are named by skill id, one word each, without a number of levels.
      if (list->entries[i].marked) DelAppendWord(requestText, wb_Role1->skills[i].id);
    }
  }
  requestKind = page;
  if (MenuHandler) {
    // Modality is given up before the form leaves the handler, which would otherwise keep a
    // removed form as its modal one.
    if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(this);
  }
  // Hidden but not dropped, since requestText, requestKind and pendingAdvanced live in this object
  // until SendRequests reads them.
  Visible = false;
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kDeleteSkills, kDelPasswordPurpose);
}

void NQV_DelSKillForm::SendRequests(const std::string& password, const std::string& code) {
  // Each text is preceded by its length in one byte, which can count up to 255: a password of 6
  // and a code of 4 give 12 bytes.
  const std::string both =
      char(uint8_t(password.size())) + password + char(uint8_t(code.size())) + code;
  // With only advanced records marked there is nothing for this request, and it is left out.
  if (!requestText.empty()) {
    if (WorkRequests* sender = WorkSender())
      sender->SendDeleteSkill(requestKind, password, code, requestText);
  }
  for (const std::string& entry : pendingAdvanced) {
    if (TradeRequests* sender = TradeSender()) sender->SendStallCommand(5, both + entry);
  }
  // The window's work ends here, whether or not a sender was there to take the requests.
  SkillDeleteWindow.FreeLater();
}

void NQV_DelSKillForm::RefreshAfterDeletion() {
  // Slots are compacted before any line is built, because both the names and the lines follow slot
  // order.
  if (wb_Role1) wb_Role1->CompactSkills();
  list->Clear();
  if (page == kLifeSkills) {
    FillLifeSkillPage();
    return;
  }
  // Names cached for the old slots would no longer match, so they are read anew before the lines
  // use them.
  slotNames.clear();
  if (wb_Role1) {
    for (const RoleSkill& s : wb_Role1->skills) slotNames.push_back(SkillData().GetKFName(s.id));
  }
  FillMartialLines();
}

void NQV_DelSKillForm::CloseClicked() {
  DropForm(SkillDeleteWindow);
}

void NQV_DelSKillForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Runs before the children are drawn, so the list shows the scroll bar's position in the same
  // frame.
  list->firstVisible = scrollBar->Position;
}

void NQV_DelSKillForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void OpenSkillDeletion() {
  // A window still open is dropped first, so each opening starts without old marks or packed
  // requests.
  DropForm(SkillDeleteWindow);
  NQV_DelSKillForm& window = SkillDeleteWindow.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  ShowModalForm(&window);
}

void SkillDeletionResult() {
  // The window may be gone by the time the result arrives.
  if (!SkillDeleteWindow) return;
  SkillDeleteWindow->page = NQV_DelSKillForm::kLifeSkills;
  SkillDeleteWindow->RefreshAfterDeletion();
}
