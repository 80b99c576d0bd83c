#include "battle/engine/battle_state.h"

#include <cstdlib>
#include <new>

#include "battle/stage/battle_screen.h"
#include "ui/ports/shell_port.h"

TLUMEK_Fight::TLUMEK_Fight() : NpcCtrl(std::make_unique<TNpcCtrl>()) {
  Reset();
}

TLUMEK_Fight::~TLUMEK_Fight() = default;

CellRecord* TLUMEK_Fight::ZeroedRecords() {
  const size_t count = size_t(kGridSide + 1) * (kGridSide + 1);
  auto* records = static_cast<CellRecord*>(std::calloc(count, sizeof(CellRecord)));
  if (!records) throw std::bad_alloc();
  return records;
}

int32_t TLUMEK_Fight::FindMapMarker(int32_t list, int32_t x, int32_t y) const {
  const MarkerList& markers = Markers[size_t(list - 1)];
  for (int32_t i = 0; i < markers.Count; ++i) {
    const MapMarker& m = markers.Entries[size_t(i)];
    if (m.Column == x && m.Row == y) return i;
  }
  return -1;
}

void TLUMEK_Fight::EditMapMarker(int32_t list, uint8_t mode, int32_t value, int32_t x, int32_t y) {
  MarkerList& markers = Markers[size_t(list - 1)];
  if (mode == 0) {
    if (markers.Count >= int32_t(markers.Entries.size())) throw RangeError("marker list full");
    markers.Entries[size_t(markers.Count++)] = {1, value, x, y};
    return;
  }
  const int32_t at = FindMapMarker(list, x, y);
  if (at < 0) return;
  markers.Entries[size_t(at)] = markers.Entries[size_t(markers.Count - 1)];
  markers.Entries[size_t(--markers.Count)] = {};
}

void TLUMEK_Fight::Reset() {
  AfterPlayers = {};
  AfterPlayersByte = 0;
  BarText.clear();
  KillCountShown = 0;
  const uint8_t requestByteD = BattleScreen ? BattleScreen->RequestByteD : 0;
  GmOverlay = Reach<ShellPort>().IsGmRole() && requestByteD != 6 ? 1 : 0;
  Markers = {};
}
