/*
 * Sends each message 184 to its topic's case function by looking up the sub-code in one range
 * table, which RunFamily walks and Misc184Rows also hands out.
 */
#include "handlers/families/misc_184.h"

#include "handlers/families/family_tables.h"
#include "handlers/families/misc_184_cases.h"

namespace {

// Both ends of a range are included, so a lone sub-code stands twice, as in 13, 13. Numbers such
// as 12 or 34 have no row.
constexpr SubCodeRow kMisc184Rows[] = {
    {1, 11, RunMisc184RoleCase},     {13, 13, RunMisc184RoleCase},
    {16, 19, RunMisc184RoleCase},    {20, 31, RunMisc184ObjectCase},
    {32, 33, RunMisc184TableCase},   {35, 42, RunMisc184TableCase},
    {43, 43, RunMisc184RoleCase},    {51, 65, RunMahjongCase},
    {70, 78, RunMisc184TableCase},   {90, 95, RunMisc184ObjectCase},
    {96, 99, RunMisc184RoleCase},    {100, 119, RunMisc184TableCase},
    {150, 154, RunMisc184RoleCase},  {160, 163, RunMisc184ObjectCase},
    {164, 164, RunMisc184RoleCase},  {170, 185, RunMisc184RoleCase},
    {186, 206, RunMisc184TableCase}, {210, 210, RunMisc184RoleCase},
};

}  // namespace

void DispatchMisc184(const std::string& payload) {
  RunFamily(payload, kMisc184Rows);
}

std::span<const SubCodeRow> Misc184Rows() {
  return kMisc184Rows;
}
