// The read-only stock window the home and the headquarters storage share: a line per stored kind
// with its name, total and remaining count, ten lines a page, page buttons and a close button.
// Each window names the kinds by its own catalogue and holds its own number of entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/paged_list_boxes.h"
#include "ui/wb_menu.h"

class StorageListForm : public Twb_Form, public PagedListOwner {
 public:
  struct StoreRecord {
    int32_t kind = 0;  // 0: a free entry
    int32_t total = 0, used = 0;
  };

  void Paint() override;
  int32_t Page() const override { return page; }

  // The first free entry takes the kind; with none free the kind is left out (logged).
  void AddRecord(int32_t kind, int32_t total, int32_t used = 0);
  // A line per entry whose kind has a name: the name padded to 20 bytes, the total and the
  // total less the used count each padded to 14.
  void RefreshList();
  // A page back (not below the first) or on; either clears the list's selection.
  void ScrollUp();
  void ScrollDown();

  TPagedListBox* list = nullptr;
  int32_t page = 0;
  std::vector<StoreRecord> records;

 protected:
  using ListMaker = TPagedListBox* (*)(StorageListForm& window);
  // `what` names the window in the log.
  StorageListForm(size_t entries, ListMaker makeList, const char* what);

  // The kind's name; empty for a kind the window does not show.
  virtual std::string KindName(int32_t kind) const = 0;
  // The close button: the window leaves the manager and its global.
  virtual void CloseClicked() = 0;

 private:
  const char* what_;
  int32_t background_ = -1;
};
