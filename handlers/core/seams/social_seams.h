// The windows of organisations, weddings and sects, and the children of the players: what the
// social handlers (messages 84-92, 173, 174, 191) tell them while those subsystems are not built
// here. Operations keep the names they stand for and do nothing by default; an operation that
// opens a single window does nothing while that window is open. See family_seams.h.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "handlers/families/family_seams.h"

// The organisation windows: the join request (Twb_AskJoinOrgForm, answered by the organisation
// manager's AnswerJoinRequest), the rules (Twb_OrgRuleForm), the rank window
// (Twb_ViewOrgRankForm), the online members (Twb_OrgManOnLine) and the war news (TVorn_OrgsNews,
// a new one every time).
class OrgWindowsSeam {
 public:
  virtual ~OrgWindowsSeam() = default;
  // The applicant's name, "@#@", then the applicant's data.
  virtual void ShowJoinRequest(const std::string& /*text*/) {}
  virtual void LoadOrgRules(const std::string& /*records*/) {}
  virtual void LoadRanks(uint16_t /*a*/, int64_t /*b*/, uint16_t /*c*/,
                         const std::string& /*records*/) {}
  virtual void LoadOrgMembers(const std::string& /*records*/) {}
  virtual void LoadNews(const std::string& /*news*/) {}
};
inline Global<OrgWindowsSeam> OrgWindowsLink;
inline OrgWindowsSeam& OrgWindows() {
  return SeamOf(OrgWindowsLink);
}

// The wedding windows: bookings (TVorn_BookWedding), gifts (TVorn_WedGift), the invitations sent
// (TVorn_RcvInvit, a new one for every list) and read (TVorn_ReadInvit), the proposal
// (TVorn_AskMarry) and the referral bonus form (TVorn_Bonus) with its two entries.
class WeddingWindowsSeam {
 public:
  virtual ~WeddingWindowsSeam() = default;
  virtual void LoadBookings(uint8_t /*mode*/, const std::string& /*list*/) {}
  virtual bool GiftWindowOpen() const { return false; }
  virtual void LoadGifts(uint8_t /*mode*/, const std::string& /*list*/) {}
  virtual void LoadSentInvitations(const std::string& /*names*/) {}
  // False when no list of sent invitations is open.
  virtual bool AddFailedInvitations(const std::string& /*names*/) { return false; }
  virtual void ShowProposal(int32_t /*proposerId*/, const std::string& /*text*/) {}
  virtual void ShowInvitation(const std::string& /*record*/) {}
  // Made, laid out in the mode and hidden; false when one is open already.
  virtual bool OpenBonusForm(uint8_t /*mode*/) { return false; }
  virtual void EnterReferrerAccount(bool /*confirmed*/, const std::string& /*text*/) {}
  virtual void EnterReferrerName(bool /*confirmed*/, const std::string& /*text*/) {}
};
inline Global<WeddingWindowsSeam> WeddingWindowsLink;
inline WeddingWindowsSeam& WeddingWindows() {
  return SeamOf(WeddingWindowsLink);
}

// The sect windows: the sect window (TVorn_MyFactionForm) with its merge record, the members
// (TVorn_MyFactionMember), the speciality (TVorn_MyFactionFeature), the records
// (TVorn_MyFactionRecord) and the rules (TVorn_FactionRule, a new one every time).
class SectWindowsSeam {
 public:
  virtual ~SectWindowsSeam() = default;
  virtual void ShowFeature(uint8_t /*speciality*/, const std::string& /*data*/) {}
  // Mode 1: the leader edits; 2: read only.
  virtual void LoadSectRules(uint8_t /*mode*/, const std::string& /*data*/) {}
  // The sect window is open and asked the server for the merge state.
  virtual bool WaitingForMerge() const { return false; }
  virtual void KeepMergeRecord(const std::string& /*record*/) {}
  // CloseForm: the window's manage mode goes to the command panel.
  virtual void CloseSectWindow() {}
  // Mode 1: managing; 2: viewing.
  virtual void LoadSectMembers(uint8_t /*mode*/, const std::string& /*data*/) {}
  virtual void LoadRecords(const std::string& /*data*/) {}
};
inline Global<SectWindowsSeam> SectWindowsLink;
inline SectWindowsSeam& SectWindows() {
  return SeamOf(SectWindowsLink);
}

// The children of the players: the children manager (TVorn_ChildManager: the children on the
// map by slot, the own child's bags and tools), the kid registry (TVorn_KidManager) and the
// child windows (the card TVorn_ViewChild, the child window TVorn_ChildMenu).
class ChildrenSeam {
 public:
  virtual ~ChildrenSeam() = default;
  // ---- Children manager ----
  virtual void SetChildName(int32_t /*child*/, const std::string& /*name*/) {}
  virtual void ReadOwnChild(const std::string& /*record*/) {}
  virtual void ReadChildSkills(const std::string& /*table*/) {}
  // Whole records of 39 bytes.
  virtual void ReadChildren(uint16_t /*count*/, const std::string& /*records*/) {}
  virtual void RemoveChild(int32_t /*child*/) {}
  // A piece into the own child's bag for its class.
  virtual void AddChildItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/) {}
  // A piece out of the bags: mode 1 that piece, 2 a piece of the item in state 16, 3 that piece
  // in state 18.
  virtual void FindChildItem(uint8_t /*mode*/, uint16_t /*item*/, uint16_t /*value*/,
                             uint8_t /*variant*/) {}
  virtual void ChangeChildItemVariant(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*from*/,
                                      uint8_t /*to*/) {}
  // The own child's tool of kind 1..9 taken up or put down.
  virtual void EquipOwnChildTool(int32_t /*child*/, uint16_t /*item*/, uint16_t /*value*/,
                                 uint8_t /*variant*/, uint8_t /*kind*/) {}
  virtual void UnequipOwnChildTool(int32_t /*child*/, uint16_t /*item*/, uint16_t /*value*/,
                                   uint8_t /*variant*/, uint8_t /*kind*/) {}
  // Another child's held tool of kind 1, 3 or 6.
  virtual void SetHeldTool(int32_t /*child*/, uint16_t /*item*/, uint16_t /*value*/,
                           uint8_t /*variant*/, uint8_t /*kind*/) {}
  virtual void SetKeepResources(uint8_t /*flag*/) {}
  virtual void SetPickUp(uint8_t /*flag*/) {}
  // The own child's state byte, when the client holds an own child.
  virtual void SetOwnChildState(uint8_t /*state*/) {}
  // A child by its slot: -1 when the manager does not hold it.
  virtual int32_t IndexOfChild(int32_t /*child*/) const { return -1; }
  virtual uint8_t ChildState(int32_t /*slot*/) const { return 0; }
  virtual void SetChildState(int32_t /*slot*/, uint8_t /*state*/) {}
  // Kind 1 the wind where the child stands, 2 on its way to its parent.
  virtual void StartChildEffect(int32_t /*slot*/, uint8_t /*kind*/) {}
  // The work at the child's spot starts (the spot busy) or stops (the spot free).
  virtual void StartChildWork(int32_t /*slot*/) {}
  virtual void StopChildWork(int32_t /*slot*/) {}
  // -1: brought in by the kid registry when not held. The slot, -1 when still not held.
  virtual int32_t PlaceBesideParent(int32_t /*child*/, int32_t slot) { return slot; }
  // The work mode ends: the manager's work-mode byte and the map drawer's two pick flags.
  virtual void EndChildWorkMode() {}
  // ---- Kid registry ----
  virtual void SetKidState(int32_t /*child*/, uint8_t /*state*/) {}
  virtual void MoveKid(int32_t /*child*/, uint16_t /*place*/) {}
  // Whole records of 35 bytes.
  virtual void ReadKids(const std::string& /*records*/) {}
  // ---- Child windows ----
  virtual bool ChildCardOpen() const { return false; }
  virtual void ShowChildren(uint8_t /*tag*/, const std::string& /*data*/) {}
  virtual void LoadCardEntries(const std::string& /*data*/) {}
  // 0 while the child window is closed, else the page it shows.
  virtual uint8_t ChildWindowPage() const { return 0; }
  // Made on the page, registered and filled from the own child's record.
  virtual void OpenChildWindow(uint8_t /*page*/) {}
  // Tool box `box` (0..7) of the child window shows the tool, or gives it back to the bag grid.
  virtual void ShowToolPut(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/,
                           uint8_t /*box*/) {}
  virtual void ShowToolTaken(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/,
                             uint8_t /*box*/) {}
};
inline Global<ChildrenSeam> ChildrenLink;
inline ChildrenSeam& Children() {
  return SeamOf(ChildrenLink);
}
