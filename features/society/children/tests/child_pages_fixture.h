// The child window's list and transfer pages over the own role, an own child's manager and the
// scene: the child's bags reach the grids through a society fake, the per-role material filter
// and the strong-box test through a shell fake; requests are read back from the connection.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "windows/tests/store_fixture.h"
#include "world/role/role_answers.h"
#include "world/scene/scene_ctrl.h"

class ChildPagesShell final : public ShellPort {
 public:
  MaterialFilter MaterialFilterFlags() const override { return filter; }
  void StoreMaterialFilter(const MaterialFilter& stored) override {
    filter = stored;
    ++stores;
  }
  bool IsUnstorableItem(uint8_t /*kinds*/, uint16_t item) const override {
    return std::find(unstorable.begin(), unstorable.end(), item) != unstorable.end();
  }

  MaterialFilter filter;
  int stores = 0;
  std::vector<uint16_t> unstorable;
};

// The child's bags as the grids read them: used entries from the start.
class ChildBagsLink final : public SocietyPort {
 public:
  std::vector<KitBagItem> ChildBag(int32_t bag) const override {
    std::vector<KitBagItem> items;
    if (!ChildManager || bag < 1 || bag > TVorn_ChildManager::kBags) return items;
    for (const ChildBagEntry& e : ChildManager->Bags[size_t(bag - 1)]) {
      if (e.item != 0) items.push_back({e.item, e.value, e.kind, e.state});
    }
    return items;
  }
};

class ChildPagesTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallRoleAnswers();
    shell = &LayerAnswer<ShellPort>(std::make_unique<ChildPagesShell>());
    LayerAnswer<SocietyPort>(std::make_unique<ChildBagsLink>());
    ChildManager.Create();
    SceneCtrl.Create();
  }

  TVorn_ChildMenu& Open(uint8_t kind) {
    OpenChildMenu(kind);
    EXPECT_TRUE(ChildMenu) << "kind " << int(kind);
    return *ChildMenu;
  }

  // An item of bag 3 with a weight.
  static void DefineWeighed(uint16_t id, uint8_t weight) { DefineItem(id, 20, 0, weight); }

  static std::string Word(uint16_t value) { return Raw({value & 0xFF, value >> 8}); }
  static std::string TenIds(const std::vector<uint16_t>& ids) {
    std::string body;
    for (size_t i = 0; i < 10; ++i) body += Word(i < ids.size() ? ids[i] : 0);
    return body;
  }

  ChildPagesShell* shell = nullptr;
};
