/*
 * Builds the stock window and turns its records into lines of text for the paged list. AddRecord
 * fills the entries, and RefreshList must run afterwards for the list to show them. Derived
 * windows supply the list box through makeList, the names through KindName and the closing through
 * CloseClicked.
 */
#include "features/housing/layout/storage_list_form.h"

#include <utility>

#include "base/file_log.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/items/picture_button.h"

namespace {

constexpr int32_t kStorageCloseCursorKind = 9;
constexpr size_t kStorageNameWidth = 20, kStorageCountWidth = 14;  // GBK bytes

// A longer text is left uncut and pushes the columns after it to the right.
void PadStorageField(std::string& text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
}

Twb_Button* StorageButton(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                          int32_t width, int32_t height, TNotifyEvent onClick) {
  Twb_Button* button = MakePictureButton(parent, FindKitPicture(picture), left, top, width, height,
                                         std::move(onClick));
  button->Visible = button->Enabled = true;
  return button;
}

}  // namespace

// makeList runs while only this base part is constructed, so it must not reach the derived
// window's KindName or CloseClicked. The pointer `what` is kept, not its text, so the string must
// outlive the window.
StorageListForm::StorageListForm(size_t entries, ListMaker makeList, const char* what)
    : records(entries), what_(what) {
  SetBounds(67, 68, 600, 340);
  background_ = FindKitPicture("alf001");
  list = makeList(*this);
  list->SetAutoSize(false);
  list->SetBounds(120, 100, 350, 100);
  list->Visible = list->Enabled = true;
  StorageButton(this, "Scr001", 516, 85, 17, 20, [this] { ScrollUp(); });
  StorageButton(this, "Scr002", 516, 305, 17, 20, [this] { ScrollDown(); });
  StorageButton(this, "cls002", 559, 25, 17, 17, [this] { CloseClicked(); })
      ->SetKind(kStorageCloseCursorKind);
  Visible = Enabled = true;
}

void StorageListForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

// Entries are not merged: a kind added twice takes two entries and gets two lines.
void StorageListForm::AddRecord(int32_t kind, int32_t total, int32_t used) {
  for (StoreRecord& record : records) {
    if (record.kind != 0) continue;
    record = {kind, total, used};
    return;
  }
  WriteClientLog(std::string(what_) + ": more than " + std::to_string(records.size()) +
                 " kinds, kind " + std::to_string(kind) + " left out");
}

void StorageListForm::RefreshList() {
  list->Clear();
  for (const StoreRecord& record : records) {
    if (record.kind == 0) continue;
    std::string line = KindName(record.kind);
    // Skipped records leave no blank line, so a line's position can differ from its record's
    // index.
    if (line.empty()) continue;
    PadStorageField(line, kStorageNameWidth);
    std::string total = std::to_string(record.total);
    PadStorageField(total, kStorageCountWidth);
    std::string left = std::to_string(record.total - record.used);
    PadStorageField(left, kStorageCountWidth);
    list->AddItem(line + total + left);
  }
}

// The selection is cleared even when the first page is already showing.
void StorageListForm::ScrollUp() {
  if (page > 0) --page;
  list->Selected = -1;
}

void StorageListForm::ScrollDown() {
  ++page;
  list->Selected = -1;
}
