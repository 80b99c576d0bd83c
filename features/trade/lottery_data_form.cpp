/*
 * Keeps one purchase summary window at a time and turns packed purchase records into lines of its
 * list.
 */
#include "features/trade/lottery_data_form.h"

#include "base/file_log.h"
#include "features/trade/b_list_box.h"
#include "features/trade/lotto_listing.h"
#include "features/trade/unregister_window.h"

TB_DataForm::TB_DataForm() {
  SetBounds(520, 120, 200, 200);
  Enabled = true;
  List = new TB_ListBox(*this);
  List->MoveTo(0, 0);
}

void TB_DataForm::Open() {
  CloseForm();
  TB_DataForm& window = DataForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
}

void TB_DataForm::HideForm() {
  if (DataForm && MenuHandler) MenuHandler->HideLater(DataForm.get());
}

void TB_DataForm::CloseForm() {
  if (!DataForm) return;
  UnregisterWindow(DataForm.get());
  DataForm.FreeLater();
}

void TB_DataForm::ShowPurchases(uint8_t kind, uint16_t count, std::string_view bytes) {
  const PurchaseListing listing = ListPurchases(kind, count, bytes);
  if (listing.lines.empty()) return;
  for (const std::string& line : listing.lines) List->AddItem(line);
  // The lines read before the cut stay in the list, but no closing blank line follows them.
  if (!listing.complete) {
    return WriteErrorLog("lottery purchase summary: kind " + std::to_string(kind) + " cut after " +
                         std::to_string(listing.records.size()) + " records");
  }
  // Blank lines part one listing from the next: kind 4 with two purchases gets two, kind 2 gets
  // one.
  if (kind >= 4 && count > 0) List->AddItem("");
  List->AddItem("");
}
