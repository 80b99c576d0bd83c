// Family 160: automatic advanced-skill work, resource areas and the radar, repairs with
// repair crystals and the gold stove.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through AdvancedWorkSender().
#pragma once

#include <cstdint>

#include "net/item_triple.h"

class AdvancedWorkRequests {
 public:
  // Advanced work, resource areas, repair and the gold stove (160).
  struct AdvancedWork {
    uint8_t step = 0, kind = 0;
    uint16_t a = 0, b = 0, c = 0;
    uint8_t d = 0;
  };
  // `sub` 0 writes the sub-code 4.
  void SendAdvancedWork(const AdvancedWork& work, uint8_t sub = 0);
  void SendResourceCommand1(const ItemTriple& item, uint16_t resource);
  void SendRadarCommand(uint16_t target, uint8_t mode);  // 1 starts, 2 stops
  void SendAuthoriseWorker(uint16_t area, int32_t playerId);
  void SendPracticeBook(uint8_t skill, uint8_t level);
  void SendResourceCommand7(uint16_t area);
  void SendResourceCommand8(const ItemTriple& item, uint16_t extra);
  void SendInviteWorker(int32_t manId, const ItemTriple& used);
  void SendRepairItem(const ItemTriple& item, uint16_t recipe);
  void SendRepairCrystal(const ItemTriple& item);
  void SendRepairCommand14(const ItemTriple& item);
  void SendRepairCommand15(uint8_t n, const ItemTriple& item);
  void SendRepairPay(int32_t amount);
  void SendRepairStart(uint8_t mode);  // 1 starts, 2 on closing
  void SendWorkCursor() {}             // the server is not told of the work cursor
  void SendGoldStove(uint16_t count);
  void SendGoldStoveStop();
  void SendComposeInterrupted();

 protected:
  AdvancedWorkRequests() = default;
  ~AdvancedWorkRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
AdvancedWorkRequests* AdvancedWorkSender();
