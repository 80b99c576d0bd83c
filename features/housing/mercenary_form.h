// One window with two uses. For mercenaries it shows the mercenary following the own role (with
// the commands to dismiss it or change its action mode), the ten kinds an NPC hires out, or the
// stored mercenaries to collect; for housing it is the house purchase view, where the owner of a
// vacant plot browses the house kinds the plot takes and builds one. The small action-mode list
// beside it picks how the following mercenary fights. The window is made once and stays.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
struct MercenaryEntry;

struct MercenaryRecord {
  int32_t kindId = 0;
  std::string name;  // at most 10 bytes
  uint16_t level = 0;
  int32_t experience = 0, qi = 0, qiMax = 0;
  uint8_t actionMode = 0;
  int32_t price = 0;  // the hire view's
};

// The action-mode list: eight modes in two columns; a press on one sends it.
class Tvwo_ListForm final : public Twb_Form {
 public:
  Tvwo_ListForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The following mercenary's mode highlighted, the list focused and modal.
  void ShowList(uint8_t kind);
  // The entry whose box holds the window point (the left column first); -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  uint8_t ListKind = 0;  // 0 action modes, the only kind
  uint8_t CurrentMode = 0;
  std::vector<std::pair<int32_t, std::string>> Entries;
  std::vector<std::string> Lines;
  std::string Title;
  Twb_CloseButton* CloseButton = nullptr;
};

class Tvwo_MercenaryForm final : public Twb_Form {
 public:
  enum : uint8_t { kOwnView = 0, kHireView = 1, kCollectView = 2, kHouseView = 6 };

  Tvwo_MercenaryForm();
  ~Tvwo_MercenaryForm() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The view shown modal with its browsing range: 1..20 for houses (ShownIndex as the opener
  // set it), else the records from the first.
  void ShowMode(uint8_t mode);
  void UpdateArrows();
  // Modality cleared, hidden at the window manager's next tick.
  void CloseModal();
  void Hide();

  // The openers.
  void ShowOwnMercenary(const MercenaryEntry& entry);
  void ShowHireList();
  void AskStoredMercenaries();
  void ShowHousePurchase();
  void SetRecords(const std::vector<MercenaryEntry>& entries);
  void SetFirstRecordValues(uint16_t level, const std::array<int32_t, 3>& values);

  void PrevClicked() { Browse(-1); }
  void NextClicked() { Browse(1); }
  void OkClicked();
  void CancelClicked() { Hide(); }
  void ConfirmHire();
  void NameEntered(bool confirmed, const std::string& name);
  void ConfirmCollect();
  void ConfirmDismiss();

  // The shown values refreshed from the view's source.
  void RefreshShown();
  // "shown/last" at the top right: 1-based over the hired kinds, kind numbers over the houses;
  // empty in the other views.
  std::string CounterText() const;
  // The record shown; none when the index is off the records.
  const MercenaryRecord* ShownRecord() const;
  // The kind's row of the text commands of the own view ("解雇佣兵" 0, "更改行动模式" 1) under a
  // window point; -1 for none.
  static int32_t CommandAt(int32_t x, int32_t y);

  uint8_t Mode = 0;
  uint8_t RequestedMode = 0;  // the view the next list from the server opens
  std::vector<MercenaryRecord> Records;
  int32_t FirstIndex = 0, LastIndex = 0;
  int32_t ShownIndex = 0;  // a record, or a house kind in the house view
  MercenaryRecord Shown;
  std::string KindName;
  uint8_t Floors = 0, HouseKind = 0;
  int32_t DownPayment = 0, TotalPrice = 0, Tax = 0;
  Rect PictureCell{};
  int32_t FigurePicture = 0;
  int32_t FrameCounter = 0;
  uint32_t FrameTime = 0;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* PrevButton = nullptr;
  Twb_Button* NextButton = nullptr;
  std::unique_ptr<Tvwo_ListForm> ActionList;

 private:
  void ShowButtons(bool shown);
  // The shown index a step on, held in the browsing range and, over the houses, in the kinds
  // of the selected plot's group.
  void Browse(int32_t step);
  // The house kinds the selected plot takes; first 0 when no plot is selected.
  static std::pair<uint8_t, uint8_t> SelectedGroup();
  int32_t background_ = -1, houses_ = -1;
};

inline FormGlobal<Tvwo_MercenaryForm> MercenaryForm;

// The window, made and registered with the window manager when absent.
Tvwo_MercenaryForm& OpenMercenaryForm();
