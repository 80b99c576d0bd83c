// The pet windows over a role with a selected pet, an own man with his pet, the stage
// controller's pet load and a kit link that records notices; requests are read back from the
// connection's queues.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "windows/tests/item_side_fakes.h"
#include "world/men/followers/pet.h"
#include "world/role/own_role.h"

class PetWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Requests queued since the last call, code first.
  std::vector<std::string> TakeRequests();
  std::vector<std::string> NoticeTexts() const;
  // An item definition of a bag-3 kind (20) with price, weight and class.
  static void DefineItem(uint16_t id, int32_t price = 0, uint8_t weight = 0, uint8_t itemClass = 0,
                         uint8_t kind = 20);
  // Stacks of a bag-3 item with values 1, 2, ...; the item is defined on first use.
  void AddStacks(uint16_t item, int32_t stacks);
  static std::string Bytes(std::initializer_list<int> bytes);

  Twb_Role& role() { return *wb_Role1; }
  RolePet& pet() { return wb_Role1->pets[1]; }
  Tvwo_Pet& petObject();
  RecordingKitLink* kit = nullptr;
};
