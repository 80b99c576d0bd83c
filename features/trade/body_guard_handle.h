// The escort agency visit: consigning pieces from the own bags to another player, collecting
// what others consigned to the own role, and taking and handing in paid escort work. One
// handler at a time lives in BodyGaurdHandle; the server decides every outcome.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/items_port.h"

// One consignment waiting for the own role.
struct NQV_BodyGaurdSelfBoj {
  std::string Sender;
  uint16_t Item = 0, Value = 0;
  uint8_t Kind = 0;
};

// A piece to consign: item id, value and kind byte.
struct ConsignEntry {
  uint16_t Item = 0, Value = 0;
  uint8_t Kind = 0;
};

class NQV_BodyGaurdHandle {
 public:
  enum Mode : uint8_t { kConsign = 1, kCollect = 2, kWork = 3, kHandIn = 4 };
  static constexpr uint32_t kValuableCombatExperience = 100000;
  static constexpr uint32_t kValuableFame = 100, kValuableSeasoning = 100;

  // Create: the mode recorded, the consignment list empty, the consign mode 1.
  explicit NQV_BodyGaurdHandle(uint8_t mode);
  // The windows of the visit go with it.
  ~NQV_BodyGaurdHandle();
  NQV_BodyGaurdHandle(const NQV_BodyGaurdHandle&) = delete;
  NQV_BodyGaurdHandle& operator=(const NQV_BodyGaurdHandle&) = delete;

  // ---- Consigning ----
  void OpenConsignWindow();
  void ChooseItem(int32_t bag, uint16_t item, uint8_t kind, uint16_t value);
  int32_t CollectMatchingItems(int32_t bag, uint16_t item, uint16_t value);
  // A smaller kind byte than the first entry's goes first, any other second.
  void InsertConsignEntry(uint16_t item, uint16_t value, uint8_t kind);
  void QuantityEntered(bool ok, int32_t count);
  void AskFee(uint16_t item);
  void FeeAnswer(int32_t answer);
  void NameEntered(bool ok, const std::string& name);
  // One request 61 for each run of neighbouring entries with the same kind byte.
  void SendConsignment(const std::string& name);
  // 5% of the price, halves to even, at least 100.
  static int64_t FeeOf(int64_t price);

  // ---- Collecting ----
  void AskConsignedItems();
  // Message 73: the collection window lists the consignments, modal.
  void ShowConsignedItems(std::vector<NQV_BodyGaurdSelfBoj> objects);
  // The item name padded to 25 bytes, then the sender cut to 10 bytes and "..".
  static std::string ReceiveLine(const NQV_BodyGaurdSelfBoj& object);

  // ---- Escort work ----
  void OfferJobs();
  void OfferValuableJobs();
  void JobAnswer(int32_t answer);
  void ValuableJobAnswer(int32_t answer);
  void RequestJobs(uint8_t kind);
  // Message 77 kinds 2-6: the job list window with one line per reward, modal.
  void ShowJobs();
  void JobChosen(int32_t line);
  // "报酬", a space below 1001, the reward, " 元的工作".
  static std::string JobLine(uint32_t reward);
  // The first escort work item in bag 3, then bag 5, becomes the found work item.
  bool FindWorkItem();
  void HandInWorkItem();

  // ---- Tests of the own role: 1 equal, 2 x smaller, 0 the role falls short ----
  int32_t HasCombatExperience(uint32_t x) const;
  int32_t HasFame(uint32_t x) const;
  int32_t HasSeasoning(uint32_t x) const;
  // Kind 0: the escort cargo carried (2 item 50522, 1 item 51321); kind 1: 2 when the character
  // under the mouse drives an escort carriage; 0 otherwise.
  uint8_t EscortCargoKind(int32_t kind) const;
  bool CanCarryValuables() const;

  // Ends the visit of modes 1 to 3 (its window and the handler go); other modes only set the
  // command panel's ready flag.
  void EndVisit();

  static bool IsEscortWorkItem(uint16_t item);

  uint8_t Count = 1;
  uint8_t VisitMode = 0;
  uint8_t ConsignMode = 1;  // 1 one piece (left press), 2 a count (right press)
  ItemKey Chosen;
  ItemKey WorkItem;
  uint8_t JobKind = 0;
  std::vector<ConsignEntry> ConsignList;
  std::vector<NQV_BodyGaurdSelfBoj> Consigned;
  std::vector<uint32_t> Rewards;
};

inline Global<NQV_BodyGaurdHandle> BodyGaurdHandle;

// The handler in the mode, made when none exists.
NQV_BodyGaurdHandle& GetBodyGaurdHandle(uint8_t mode);
// The command panel's ready flag, cleared while the consignment window is open.
void SetCommandPanelReady(bool ready);
