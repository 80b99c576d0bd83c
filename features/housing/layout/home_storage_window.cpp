#include "features/housing/layout/home_storage_window.h"

#include <string>
#include <utility>

#include "base/file_log.h"
#include "features/housing/layout/home_catalogue.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/items/picture_button.h"

namespace {

constexpr int32_t kStoreCloseCursorKind = 9;
constexpr size_t kStoreNameWidth = 20, kStoreCountWidth = 14;  // GBK bytes

void PadTo(std::string& text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
}

// The name of the catalogue kind whose first model this is; none for another number.
const char* StoredKindName(int32_t kind) {
  static const HomeCatalogue catalogue;
  if (kind < 0 || kind > 0xFFFF) return nullptr;
  const int32_t index = catalogue.IndexOfFirstModel(uint16_t(kind));
  return index < 0 ? nullptr : HomeCatalogue::Name(index);
}

Twb_Button* StoreButton(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                        int32_t width, int32_t height, TNotifyEvent onClick) {
  Twb_Button* button = MakePictureButton(parent, FindKitPicture(picture), left, top, width, height,
                                         std::move(onClick));
  button->Visible = button->Enabled = true;
  return button;
}

}  // namespace

TTAL_HomeStoreForm& OpenHomeStoreForm() {
  return RegisteredForm(HomeStoreForm);
}

void CloseHomeStoreForm() {
  DropForm(HomeStoreForm);
}

TTAL_HomeStoreForm::TTAL_HomeStoreForm() {
  SetBounds(67, 68, 600, 340);
  background_ = FindKitPicture("alf001");
  list = new TTAL_ListBox6(this, *this);
  list->SetAutoSize(false);
  list->SetBounds(120, 100, 350, 100);
  list->Visible = list->Enabled = true;
  StoreButton(this, "Scr001", 516, 85, 17, 20, [this] { ScrollUp(); });
  StoreButton(this, "Scr002", 516, 305, 17, 20, [this] { ScrollDown(); });
  StoreButton(this, "cls002", 559, 25, 17, 17, [] { CloseHomeStoreForm(); })
      ->SetKind(kStoreCloseCursorKind);
  Visible = Enabled = true;
}

void TTAL_HomeStoreForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

void TTAL_HomeStoreForm::AddRecord(uint8_t kind, uint16_t total) {
  for (StoreRecord& record : records) {
    if (record.kind != 0) continue;
    record.kind = kind;
    record.total = total;
    return;
  }
  WriteClientLog("home storage: more than " + std::to_string(kRecords) +
                 " kinds, kind " + std::to_string(kind) + " left out");
}

void TTAL_HomeStoreForm::RefreshList() {
  list->Clear();
  for (const StoreRecord& record : records) {
    const char* name = record.kind != 0 ? StoredKindName(record.kind) : nullptr;
    if (!name) continue;
    std::string line = name;
    PadTo(line, kStoreNameWidth);
    std::string total = std::to_string(record.total);
    PadTo(total, kStoreCountWidth);
    std::string left = std::to_string(record.total - record.used);
    PadTo(left, kStoreCountWidth);
    list->AddItem(line + total + left);
  }
}

void TTAL_HomeStoreForm::ScrollUp() {
  if (page > 0) --page;
  list->Selected = -1;
}

void TTAL_HomeStoreForm::ScrollDown() {
  ++page;
  list->Selected = -1;
}
