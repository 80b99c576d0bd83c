/*
 * Sorts item ids into kinds by looking them up in fixed tables of closed id ranges. Find does the
 * search for both tables, and the callers turn its null result into their own "none" values: -1
 * for gear, 0 for materials. The functions keep no state, so the order of calls does not matter.
 */
#include "base/item_classes.h"

#include <cstddef>

namespace {

// One range of ids with what it maps to: a gear kind, or a material kind and its grade.
struct KindRange {
  uint16_t first, last;
  // Gear rows leave the grade out and get 0.
  int32_t kind, grade = 0;
};

// The four ids of kind 6 are also the cases of GetSpecialGearIndex, so a change to one list needs
// the same change in the other.
constexpr KindRange kGear[] = {
    {11178, 11178, 1}, {12179, 12179, 1}, {13103, 13103, 1}, {14093, 14093, 1}, {15117, 15117, 1},
    {18118, 18118, 1}, {23053, 23053, 1}, {24045, 24045, 1}, {24086, 24086, 1}, {26098, 26099, 1},
    {11186, 11186, 2}, {12187, 12187, 2}, {13111, 13111, 2}, {14101, 14101, 2}, {15125, 15125, 2},
    {18126, 18126, 2}, {11180, 11184, 3}, {12181, 12185, 3}, {13105, 13109, 3}, {14095, 14099, 3},
    {15119, 15123, 3}, {18120, 18124, 3}, {61811, 61812, 4}, {61831, 61832, 4}, {61851, 61855, 4},
    {44119, 44121, 5}, {22097, 22097, 6}, {25086, 25086, 6}, {26103, 26103, 6}, {27176, 27176, 6},
};

// The grade follows the kind: kinds 1 to 3 have grade 1, 4 to 6 grade 2, 7 and 8 grade 3. For
// example, 34705 lies in 34701 to 34708 and gives kind 4, grade 2, while 34709 lies in a gap and
// gives 0.
constexpr KindRange kMaterials[] = {
    {34481, 34488, 1, 1}, {34501, 34508, 1, 1}, {34521, 34528, 1, 1}, {34908, 34913, 1, 1},
    {34956, 34961, 1, 1}, {34541, 34548, 2, 1}, {34561, 34568, 2, 1}, {34581, 34588, 2, 1},
    {34914, 34919, 2, 1}, {34962, 34967, 2, 1}, {34601, 34608, 3, 1}, {34621, 34628, 3, 1},
    {34641, 34648, 3, 1}, {34920, 34925, 3, 1}, {34968, 34973, 3, 1}, {34661, 34668, 4, 2},
    {34681, 34688, 4, 2}, {34701, 34708, 4, 2}, {34926, 34931, 4, 2}, {34974, 34979, 4, 2},
    {34721, 34728, 5, 2}, {34741, 34748, 5, 2}, {34761, 34768, 5, 2}, {34932, 34937, 5, 2},
    {34980, 34985, 5, 2}, {34781, 34788, 6, 2}, {34801, 34808, 6, 2}, {34821, 34828, 6, 2},
    {34938, 34943, 6, 2}, {34986, 34991, 6, 2}, {34841, 34848, 7, 3}, {34861, 34868, 7, 3},
    {34881, 34888, 7, 3}, {34944, 34949, 7, 3}, {34992, 34997, 7, 3}, {34361, 34363, 8, 3},
    {34381, 34383, 8, 3}, {34401, 34403, 8, 3}, {34421, 34423, 8, 3}, {34441, 34443, 8, 3},
    {34461, 34463, 8, 3}, {34950, 34955, 8, 3},
};

// Returns the first row that holds the id, or null. The pointer leads into a constant table and
// stays valid.
template <size_t N>
const KindRange* Find(const KindRange (&table)[N], uint16_t id) {
  for (const KindRange& r : table) {
    if (id >= r.first && id <= r.last) return &r;
  }
  return nullptr;
}

}  // namespace

int32_t GetSpecialGearKind(uint16_t id) {
  const KindRange* found = Find(kGear, id);
  return found ? found->kind : -1;
}

uint8_t GetSpecialGearIndex(uint16_t id) {
  switch (id) {
    case 25086:
      return 1;
    case 26103:
      return 2;
    case 22097:
      return 3;
    case 27176:
      return 4;
    default:
      return 0;
  }
}

uint8_t GetMaterialKind(uint16_t id, int32_t& grade) {
  const KindRange* found = Find(kMaterials, id);
  // Written on a miss too, so the caller never keeps a grade from an earlier call.
  grade = found ? found->grade : 0;
  return found ? uint8_t(found->kind) : 0;
}

bool IsRecordedItem(uint16_t /*id*/, int32_t& kind) {
  kind = 0;
  return false;
}

bool HasItemRecord(uint16_t /*id*/) {
  return false;
}
