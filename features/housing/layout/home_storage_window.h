// The read-only list of the furniture a house keeps in storage: a line per furniture kind with
// its total and remaining count, ten lines a page. The server's storage list opens it; it stays
// until the player closes it.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/paged_list_boxes.h"
#include "ui/wb_menu.h"

class TTAL_ListBox6;

class TTAL_HomeStoreForm final : public Twb_Form, public PagedListOwner {
 public:
  static constexpr int32_t kRecords = 77;

  TTAL_HomeStoreForm();

  void Paint() override;
  int32_t Page() const override { return page; }

  // The first free entry takes the kind (a catalogue kind's first model) and its total.
  void AddRecord(uint8_t kind, uint16_t total);
  void RefreshList();
  void ScrollUp();
  void ScrollDown();

  TTAL_ListBox6* list = nullptr;
  int32_t page = 0;
  struct StoreRecord {
    int32_t kind = 0;  // 0: a free entry
    int32_t total = 0, used = 0;
  };
  std::array<StoreRecord, kRecords> records{};

 private:
  int32_t background_ = -1;
};

inline FormGlobal<TTAL_HomeStoreForm> HomeStoreForm;

// Made visible and registered when absent.
TTAL_HomeStoreForm& OpenHomeStoreForm();
// Unregistered, freed at the window manager's next tick, the global emptied.
void CloseHomeStoreForm();
