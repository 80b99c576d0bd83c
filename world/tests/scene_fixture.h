// The scene controller over a connection and a request builder, with the shell above it, the
// transport's game link and the kit's work pick recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/kit_relay.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"

class RecordingShell : public ShellPort, public ChatPort {
 public:
  void RunPendingAction() override { ++arrivals; }
  void SdChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) override;
  std::string AccountText() const override { return "player"; }
  void ShowMapName(const std::string& name) override { mapName = name; }
  std::string OwnMusic() const override { return ownMusic; }
  bool ShortenedWork() const override { return shortened; }
  void RequestWalk(int32_t x, int32_t y) override { walks.push_back({x, y}); }

  int arrivals = 0;
  std::vector<std::pair<int32_t, int32_t>> walks;
  std::vector<std::string> sceneChanges;
  std::string mapName;
  std::string ownMusic;
  bool shortened = false;
};

class RecordingNet : public ShellPort {
 public:
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  void ClearPendingWalk() override { ++walksCleared; }

  std::vector<std::string> notices;
  int walksCleared = 0;
};

// The cursor ends its work through the kit: the scene's timed action stops.
class WorkPickKit : public KitRelay {
 public:
  void SetWorkPick(bool on, uint32_t startTime) override;
};

class SceneTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kStart = 1000000;

  void SetUp() override;
  void TearDown() override;

  // Every message queued so far, code first.
  std::vector<std::string> Queued() const;
  void ClearQueued() const;
  // Moves the frame clock on and runs one tick.
  void TickAt(uint32_t ms);

  RecordingShell* shell = nullptr;
  RecordingNet* net = nullptr;
  // The data folder the managers open their archives in.
  TempDir data;
  std::string savedDataRoot;
};
