/*
 * Answers questions about item and skill numbers from constant lists: which items form a gear row,
 * which book an item requires, whether a number belongs to a group. Most answers come from a
 * linear search or plain arithmetic on the argument. Only GearItemRow builds something, a table of
 * rows made from the flat pair list on its first call and kept for the rest of the run.
 */
#include "base/item_numbers.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace {

// The pair list fills rows 1 to 16 only; the rows above them exist and give empty spans.
constexpr int32_t kGearRows = 19;

// (row, item) in the order the rows are filled.
constexpr std::pair<int32_t, int32_t> kGearItems[] = {
    {1, 24064},  {1, 24116},  {2, 24067},  {2, 24119},  {3, 24069},  {3, 24121},  {4, 24070},
    {4, 24122},  {4, 24127},  {5, 24068},  {5, 24120},  {6, 24108},  {6, 24123},  {7, 24109},
    {7, 24124},  {8, 24060},  {8, 24112},  {9, 24061},  {9, 24113},  {10, 24062}, {10, 24114},
    {11, 24065}, {11, 24117}, {12, 24066}, {12, 24118}, {13, 24063}, {13, 24115}, {14, 24110},
    {14, 24125}, {15, 24111}, {15, 24126}, {16, 24128}, {16, 24129},
};

constexpr int32_t kExcludedBooks[] = {
    57003, 57027, 57031, 57032, 57034, 57035, 57037, 57038, 57039,
    57055, 57056, 57057, 57058, 57059, 57060, 57087, 57088, 57089,
    57092, 57093, 57113, 57122, 57130, 57137, 57159, 57160, 57163,
};

// Items first..last require the books target..target + (last - first).
struct BookRun {
  int32_t first, last;
  uint16_t target;
};
// The runs do not overlap, so their order does not affect the result. Items 57857 and 57861 lie
// between runs and require no book.
constexpr BookRun kRequiredBooks[] = {
    {33553, 33557, 57237}, {33624, 33635, 57242}, {33742, 33742, 57254}, {33788, 33813, 57255},
    {57701, 57701, 57001}, {57702, 57702, 57004}, {57703, 57714, 57007}, {57715, 57720, 57021},
    {57721, 57721, 57040}, {57722, 57722, 57043}, {57723, 57724, 57045}, {57725, 57726, 57048},
    {57727, 57729, 57051}, {57730, 57730, 57062}, {57731, 57732, 57065}, {57733, 57734, 57068},
    {57735, 57735, 57071}, {57736, 57736, 57074}, {57737, 57737, 57169}, {57738, 57745, 57075},
    {57746, 57748, 57084}, {57749, 57750, 57094}, {57751, 57752, 57097}, {57753, 57754, 57101},
    {57755, 57759, 57104}, {57760, 57761, 57111}, {57762, 57765, 57114}, {57766, 57768, 57119},
    {57769, 57769, 57123}, {57770, 57772, 57170}, {57773, 57777, 57124}, {57778, 57781, 57131},
    {57782, 57782, 57136}, {57783, 57783, 57138}, {57784, 57785, 57140}, {57786, 57791, 57143},
    {57792, 57792, 57150}, {57793, 57797, 57152}, {57798, 57798, 57158}, {57799, 57800, 57161},
    {57801, 57802, 57164}, {57803, 57803, 57168}, {57804, 57804, 57002}, {57805, 57806, 57005},
    {57807, 57808, 57019}, {57809, 57811, 57028}, {57812, 57812, 57033}, {57813, 57813, 57036},
    {57814, 57815, 57041}, {57816, 57816, 57044}, {57817, 57817, 57047}, {57818, 57818, 57050},
    {57819, 57819, 57064}, {57820, 57820, 57067}, {57821, 57821, 57070}, {57822, 57823, 57072},
    {57824, 57825, 57090}, {57826, 57826, 57173}, {57827, 57827, 57096}, {57828, 57828, 57103},
    {57829, 57830, 57109}, {57831, 57835, 57174}, {57836, 57836, 57129}, {57837, 57837, 57139},
    {57838, 57838, 57142}, {57839, 57839, 57149}, {57840, 57854, 57179}, {57855, 57855, 57151},
    {57856, 57856, 57157}, {57858, 57860, 57194}, {57862, 57900, 57198},
};

// Closed ranges of skill numbers.
constexpr std::pair<int32_t, int32_t> kBookModeSkills[] = {
    {5500, 5505},
    {5507, 5507},
    {5509, 5510},
    {5521, 5532},
};

}  // namespace

// The rows are built once, by the initializer of a local static, and not changed afterwards, so a
// returned span stays valid. Items keep their list order: row 4 gives 24070, 24122, 24127.
std::span<const int32_t> GearItemRow(int32_t row) {
  static const std::array<std::vector<int32_t>, kGearRows> rows = [] {
    std::array<std::vector<int32_t>, kGearRows> filled;
    for (const auto& [r, item] : kGearItems) filled[size_t(r) - 1].push_back(item);
    return filled;
  }();
  // Rows count from 1 and the array from 0, so row 0 has to be refused before the subtraction
  // below.
  if (row < 1 || row > kGearRows) throw RangeError("GearItemRow: no row " + std::to_string(row));
  return rows[size_t(row) - 1];
}

bool IsExcludedBook(int32_t item) {
  return std::ranges::find(kExcludedBooks, item) != std::end(kExcludedBooks);
}

// Keeps the item's distance from the start of its run: 33626 is 2 past 33624, so it gives 57242 +
// 2 = 57244.
uint16_t RequiredBookOf(int32_t item) {
  for (const BookRun& run : kRequiredBooks)
    if (item >= run.first && item <= run.last) return uint16_t(run.target + (item - run.first));
  return 0;
}

bool IsEquipSlot(int32_t number) {
  return number >= 1 && number <= 9;
}

// The upper half is dropped: 65537 gives 1, and -1 gives 65535.
uint16_t LowWord(int32_t number) {
  return uint16_t(uint32_t(number) & 0xFFFF);
}

int32_t LevelBand(int32_t number) {
  if (number < 1 || number > 400) return 0;
  // Subtracting 1 first keeps each full hundred in the lower band: 100 gives 99 / 100 + 1 = 1, and
  // 101 gives 2.
  return (number - 1) / 100 + 1;
}

// Both ends of a range count. 5506, 5508 and 5511 to 5520 fall into the gaps.
bool IsBookModeSkill(int32_t skill) {
  return std::ranges::any_of(
      kBookModeSkills, [skill](const auto& r) { return skill >= r.first && skill <= r.second; });
}
