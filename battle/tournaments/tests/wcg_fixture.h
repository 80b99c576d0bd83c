// The cross-server windows' tests: the stage controller's battle table, the character manager
// with the own man, a connection whose requests the test takes, the shared prompts and the
// notices shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/stage_tables.h"
#include "world/scene/wcg_battle_table.h"

inline constexpr int32_t kWcgOwnId = 10001;

// One place of a record: man, camp, confirmed, closed.
struct WcgTestPlace {
  int32_t man = 0;
  uint8_t camp = 0, confirmed = 0, closed = 0;
};

// A 153-byte battle record; the places not given are empty.
inline std::string WcgRecordBytes(int32_t id, std::string_view creator, std::string_view name,
                                  uint8_t count, uint8_t maximum, uint8_t options = 0,
                                  const std::vector<WcgTestPlace>& places = {}) {
  Bytes b;
  b.U8(0x77).U8(options).I32(id).ShortText(creator, 16).ShortText(name, 17).U8(count).U8(maximum);
  for (size_t k = 0; k < 16; ++k) {
    const WcgTestPlace p = k < places.size() ? places[k] : WcgTestPlace{};
    b.I32(p.man).U8(p.camp).U8(p.confirmed).U8(p.closed);
  }
  return b.str();
}

// The notices shown; a masking that cuts "bad" out of typed names.
struct WcgFakes final : ChatPort, ShellPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  std::string MaskDirtyWords(const std::string& text, const std::string&) const override {
    std::string masked = text;
    for (size_t at; (at = masked.find("bad")) != std::string::npos;) masked.erase(at, 3);
    return masked;
  }
  std::vector<std::string> notices;
};

// What every cross-server test starts with; the window manager is the caller's.
inline WcgFakes& StartWcgWorld() {
  WcgFakes& fakes = LayerAnswer<ChatPort, ShellPort>(std::make_unique<WcgFakes>());
  StageTables.Create();
  PlayerManager.Create();
  ManManager.Create(kWcgOwnId).AddOwnMan();
  ManManager->ownMan->SetPlayerName("Own");
  Commute.Create();
  TextInputForm.Create();
  OKCancelForm.Create();
  return fakes;
}

inline void SetWcgBattle(int32_t index, const std::string& bytes) {
  StageTables->wcgBattles[size_t(index)] = WcgBattle::FromBytes(bytes);
}

// A known player with his cross-server record.
inline Twb_Man& WcgMan(int32_t id, const std::string& name, const std::string& server = {},
                       int32_t wins = 0, int32_t losses = 0, int32_t rank = 0) {
  Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
  man.SetPlayerName(name);
  man.serverName = server;
  man.wcgWins = wins;
  man.wcgLosses = losses;
  man.wcgRank = rank;
  return man;
}

class WcgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MenuHandler.Create();
    fakes = &StartWcgWorld();
  }
  void TearDown() override { FreeAllGlobals(); }

  static void SetBattle(int32_t index, const std::string& bytes) { SetWcgBattle(index, bytes); }
  static Twb_Man& Man(int32_t id, const std::string& name, const std::string& server = {},
                      int32_t wins = 0, int32_t losses = 0, int32_t rank = 0) {
    return WcgMan(id, name, server, wins, losses, rank);
  }
  static std::vector<std::string> Sent() { return TakeQueuedRequests(); }
  std::vector<std::string> TakeNotices() { return std::exchange(fakes->notices, {}); }

  WcgFakes* fakes = nullptr;
};
