// What an NPC click and the loading of a map's NPCs ask of the windows and the control bar,
// which are built later: the battle talk panel, the prize-group and championship windows, the
// composition chooser and the statue's quiz-and-strengthening window. Until their owners install an
// implementation in NpcClickHooks, each default writes "not built: <name>" to the client log.
#pragma once

#include <cstdint>

#include "base/globals.h"

class NpcClickLink {
 public:
  virtual ~NpcClickLink() = default;

  // The battle talk panel takes the input and keeps the NPC's number (NPC 46004 on map 2000).
  virtual void OpenBattleTalkPanel(uint16_t npcNo);
  // The slot-machine prize-group window, filled and shown.
  virtual void ShowPrizeGroups();
  // The championship window, made and shown on a page of a kind unless it is open already.
  virtual void ShowChampionship(int32_t page, int32_t kind);
  // The composition chooser filled for a station's number and queued to be shown.
  virtual void ShowCompositionChooser(uint16_t npcNo);
  // The quiz-and-strengthening window: an open one is closed, a new one made in its statue mode
  // and shown on page 1..3.
  virtual void ShowStatuePage(int32_t page);
};

inline Global<NpcClickLink> NpcClickHooks;

// The installed link, or the logging defaults.
NpcClickLink& NpcWindows();
