// The shipyard screen with its hold strip over the chat windows: a ship of a type with its slots
// marked, the own role as its captain, the requests and notices recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/sea/ship_item_table.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_stock.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "windows/tests/chat_fakes.h"
#include "windows/tests/chat_fixture.h"
#include "world/role/own_role.h"

class NoticeRecorder : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class YardStripTest : public ChatTest {
 protected:
  static constexpr int32_t kOwnId = 501;
  static constexpr uint8_t kYard = 3;

  void SetUp() override {
    ChatTest::SetUp();
    recorder = &LayerAnswer<ChatPort>(std::make_unique<NoticeRecorder>());
    wb_Role1.Create().SetRoleId(kOwnId);
    Shipyard.Create();
    Yard().yard = kYard;
    Yard().captainId = kOwnId;
    MarkShip(2);
    for (int32_t page = 1; page <= kYardPages; ++page) Yard().selection[size_t(page)] = 1;
    OpenBuildStock();
    TakeQueuedRequests();
  }

  TVorn_BuildShip& Yard() { return *Shipyard; }
  TVorn_BuildStock& Strip() { return *BuildStock; }

  // The ship type with the slots the ship types 2 and 6 have (the rows' ranges only).
  void MarkShip(uint8_t type) {
    Yard().shipType = type;
    for (ShipPartRd& slot : Yard().slots) slot.present = 0;
    const int32_t upperLast = type == 6 ? 23 : 17, lowerLast = type == 6 ? 38 : 30;
    for (int32_t slot = 13; slot <= upperLast; ++slot) Yard().slots[size_t(slot)].present = 1;
    for (int32_t slot = 28; slot <= lowerLast; ++slot) Yard().slots[size_t(slot)].present = 1;
    Yard().slots[13].partId = 99;
  }
  // A part record of the table.
  static ShipItemRecord Part(uint8_t id, const std::string& name, uint8_t durability = 10) {
    ShipItemRecord record;
    record.id = id;
    record.name = name;
    record.durability = durability;
    return record;
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> taken;
    taken.swap(recorder->notices);
    return taken;
  }

  NoticeRecorder* recorder = nullptr;
};
