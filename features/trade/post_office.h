// The post office's delivery work: the offered jobs listed by reward, one chosen, and the
// carried work item handed in later. One handler at a time lives in PostOfficeHandle, with its
// job window.
#pragma once

#include <cstdint>
#include <vector>

#include "base/globals.h"
#include "ui/form_global.h"
#include "ui/ports/items_port.h"
#include "ui/wb_menu.h"

class NQV_PostOfficeListBox;

class NQV_PostOfficeWorkForm : public Twb_Form {
 public:
  NQV_PostOfficeWorkForm();

  void Paint() override;
  // A job whose reward is not 0 goes out as request 67 kind 1; any choice ends the visit.
  void JobChosen(int32_t line);
  void CloseClick();

  NQV_PostOfficeListBox* List = nullptr;

 private:
  int32_t background_ = -1;
};

class NQV_PostOfficeHandle {
 public:
  // Create: the job window made, not registered.
  NQV_PostOfficeHandle();
  // The job window unregistered and freed.
  ~NQV_PostOfficeHandle();
  NQV_PostOfficeHandle(const NQV_PostOfficeHandle&) = delete;
  NQV_PostOfficeHandle& operator=(const NQV_PostOfficeHandle&) = delete;

  // The first post-office work item in bag 3 becomes the found work item.
  bool FindWorkItem();
  // Message 77 kind 1: the job window with one line per reward, unless work is carried.
  void ShowJobs();
  void HandInWorkItem();

  static bool IsPostWorkItem(uint16_t item);

  ItemKey WorkItem;
  std::vector<uint32_t> Rewards;
};

inline Global<NQV_PostOfficeHandle> PostOfficeHandle;
inline FormGlobal<NQV_PostOfficeWorkForm> PostOfficeWorkForm;

NQV_PostOfficeHandle& GetPostOfficeHandle();
