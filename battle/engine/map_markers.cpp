/*
 * Looks up, adds and removes markers in the three lists. Removal finds its entry through the same
 * lookup that callers use, and both methods ignore a list number outside 1 to 3.
 */
#include "base/file_log.h"
#include "battle/engine/battle_state.h"

int32_t TLUMEK_Fight::FindMapMarker(int32_t list, int32_t column, int32_t row) const {
  if (list < 1 || list > 3) return -1;
  const MarkerList& markers = Markers[size_t(list - 1)];
  for (int32_t i = 0; i < kMarkersPerList; ++i) {
    const MapMarker& m = markers.Entries[size_t(i)];
    // An unused entry holds zeros and would answer for cell (0, 0).
    if (m.Used == 1 && m.Column == column && m.Row == row) return i;
  }
  return -1;
}

void TLUMEK_Fight::EditMapMarker(uint8_t column, uint8_t row, bool remove, uint16_t value,
                                 int32_t list) {
  if (list < 1 || list > 3) return;
  MarkerList& markers = Markers[size_t(list - 1)];
  if (!remove) {
    // A full list refuses: the server's surplus marker is not drawn rather than overwriting.
    if (markers.Count >= kMarkersPerList) {
      WriteClientLog("map marker list " + std::to_string(list) + " full: marker at " +
                     std::to_string(column) + "," + std::to_string(row) + " skipped");
      return;
    }
    // The entry goes in at the old Count. No lookup comes first, so a cell marked twice holds two
    // entries.
    markers.Entries[size_t(markers.Count++)] = {1, value, column, row};
    return;
  }
  const int32_t at = FindMapMarker(list, column, row);
  if (at < 0 || at >= markers.Count) return;
  // The last used entry fills the gap, which keeps the list packed but not in order: removing
  // index 1 of 4 moves entry 3 there, clears index 3 and leaves Count at 3.
  markers.Entries[size_t(at)] = markers.Entries[size_t(markers.Count - 1)];
  markers.Entries[size_t(--markers.Count)] = {};
}
