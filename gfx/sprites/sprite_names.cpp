/*
 * Turns numbers for archives, body models, actions and costumes into file names, set names and
 * lookup orders. An archive index from 0 to 64 ties the tables together: each body model carries
 * one, the open and search orders list them, and RoleArchiveName turns one into a name. The name
 * and model tables are built on first use and not changed afterwards, so a pointer from
 * FindRoleModel stays valid while the program runs. Moving an archive to another index means
 * changing the index runs and model rows as well.
 */
#include "gfx/sprites/sprite_names.h"

#include <cstdio>

namespace {

// format holds one %d or %02d.
std::string Numbered(const char* format, int32_t n) {
  // The longest name made here, such as "role\girl14.mrg", has 15 characters; snprintf would cut a
  // text of 32 or more.
  char text[32];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

std::array<std::string, kRoleArchiveCount> BuildArchiveNames() {
  std::array<std::string, kRoleArchiveCount> names;
  for (int32_t i = 0; i < 15; ++i) names[i] = Numbered("role\\boy%02d.mrg", i + 1);
  names[15] = "role\\girl.mrg";
  // Index 15 is the unnumbered first girl archive, so numbering resumes at 02: index 16 gives
  // girl02 and index 28 gives girl14.
  for (int32_t i = 16; i < 29; ++i) names[i] = Numbered("role\\girl%02d.mrg", i - 14);
  const char* npc[] = {"role\\NPC.mrg",   "role\\NPC02.mrg", "role\\NPC03.mrg", "role\\NPC04.mrg",
                       "role\\NPC05.mrg", "role\\NPC06.mrg", "role\\npc07.mrg", "role\\NPC08.mrg",
                       "role\\npc09.mrg", "role\\npc10.mrg", "role\\npc11.mrg", "role\\npc12.mrg",
                       "role\\npc13.mrg", "pic\\npc14.mrg"};
  for (int32_t i = 0; i < 14; ++i) names[29 + i] = npc[i];
  for (int32_t i = 43; i < 51; ++i) names[i] = Numbered("role\\npc%d.mrg", i - 28);
  names[51] = "role\\npc101.mrg";
  names[52] = "role\\npc102.mrg";
  // The two archives 101 and 102 take indices 51 and 52, so the offset changes from 28 to 30:
  // index 50 is npc22 and index 53 is npc23.
  for (int32_t i = 53; i < 64; ++i) names[i] = Numbered("role\\npc%d.mrg", i - 30);
  names[kHorseArchive] = "role\\Horse.mrg";
  return names;
}

template <size_t N>
constexpr std::array<int32_t, N> Sequence(std::initializer_list<std::pair<int32_t, int32_t>> runs) {
  // The run lengths must add up to N. Too many entries fail to compile, but too few leave zeros at
  // the end, which would read as archive 0.
  std::array<int32_t, N> out{};
  size_t k = 0;
  for (auto [first, last] : runs)
    for (int32_t i = first; i <= last; ++i) out[k++] = i;
  return out;
}

// girl, girl02-08, boy01-15, girl09-14, the NPC archives, riding.
constexpr auto kOpenOrder = Sequence<kRoleArchiveCount>({{15, 22}, {0, 14}, {23, 28}, {29, 64}});
// npc11, NPC08, NPC06, npc09, npc07, NPC05 ... NPC, npc12, npc10, npc13, npc14 onward.
constexpr auto kNpcSearchOrder = Sequence<35>({{39, 39},
                                               {36, 36},
                                               {34, 34},
                                               {37, 37},
                                               {35, 35},
                                               {33, 33},
                                               {32, 32},
                                               {31, 31},
                                               {30, 30},
                                               {29, 29},
                                               {40, 40},
                                               {38, 38},
                                               {41, 41},
                                               {42, 63}});

std::array<TRoleModel, 256> BuildModels() {
  std::array<TRoleModel, 256> models;
  // One row of models: codes from first on, archives from archive on, names numbered from 1;
  // without an under-layer letter the row shares one under-layer set.
  auto row = [&](int32_t first, int32_t count, int32_t archive, bool male, char bodyLetter,
                 char underLetter, char costumeLetter, char paletteLetter) {
    for (int32_t k = 1; k <= count; ++k) {
      // With first 20 and archive 9, k = 3 fills model 22 with archive 11 and the number 3 in its
      // names.
      TRoleModel& m = models[first + k - 1];
      const std::string number = std::to_string(k);
      m.archive = archive + k - 1;
      m.male = male;
      m.bodyName = std::string("role\\") + bodyLetter + number + "0000.cp";
      m.underName = underLetter ? std::string("role\\") + underLetter + number + "0s.cp"
                                : std::string("role\\b100s.cp");
      m.costumePrefix = std::string("role\\") + costumeLetter + number;
      m.palettePrefix = paletteLetter + number;
    }
  };
  row(1, 9, 0, true, 'm', 'b', 'm', 'M');
  row(20, 6, 9, true, 'b', 0, 'B', 'B');
  row(128, 8, 15, false, 'g', 'g', 'g', 'G');
  row(146, 5, 23, false, 'f', 0, 'F', 'F');
  // The last female model skips the number 6.
  TRoleModel& last = models[151];
  // Copying model 146 brings over the sex and the shared under-layer; the archive and the three
  // names that contain the number are then replaced.
  last = models[146];
  last.archive = 28;
  last.bodyName = "role\\f70000.cp";
  last.costumePrefix = "role\\F7";
  last.palettePrefix = "F7";

  // In these four models drop2 is three quarters of drop, rounded down: 10 gives 7. The other
  // models keep zero.
  models[3].drop = 6, models[3].drop2 = 4;
  models[4].drop = 9, models[4].drop2 = 6;
  models[129].drop = 9, models[129].drop2 = 6;
  models[130].drop = 10, models[130].drop2 = 7;
  return models;
}

}  // namespace

std::string RoleArchiveName(int32_t i) {
  static const std::array<std::string, kRoleArchiveCount> names = BuildArchiveNames();
  return i >= 0 && i < kRoleArchiveCount ? names[i] : std::string();
}

std::span<const int32_t> RoleArchiveOpenOrder() {
  return kOpenOrder;
}
std::span<const int32_t> NpcArchiveSearchOrder() {
  return kNpcSearchOrder;
}

const TRoleModel* FindRoleModel(int32_t model) {
  static const std::array<TRoleModel, 256> models = BuildModels();
  // Unfilled entries keep archive -1, so gaps such as 10 to 19 give nullptr just like codes
  // outside the table.
  if (model < 0 || model > 255 || models[model].archive < 0) return nullptr;
  return &models[model];
}

int32_t RoleSetArchive(int32_t model, int32_t action) {
  const TRoleModel* m = FindRoleModel(model);
  if (!m) return -1;
  const bool riding = action == 8 || action == 9;
  const bool ridesInHorse = (model >= 1 && model <= 5) || (model >= 128 && model <= 131);
  // Model 3 with action 8 gives archive 64, while model 6 with action 8 stays in its own archive
  // 5.
  return riding && ridesInHorse ? kHorseArchive : m->archive;
}

std::string PadSpriteNumber(int32_t n) {
  const char* pad = n <= 9 ? "000" : n <= 99 ? "00" : n <= 999 ? "0" : "";
  return pad + std::to_string(n);
}

bool HasNpcSetName(int32_t action) {
  return action >= 1 && action <= 6;
}

std::string NpcSetName(int32_t sprite, int32_t action) {
  static const char* const suffixes[] = {"w", "s", "a", "", "w-s", "s-s"};
  // This check keeps the suffix index within 0 to 5. Sprite 20500 with action 5 gives
  // "role\20500w-s.cp", and action 4 adds no suffix.
  if (!HasNpcSetName(action)) return {};
  return "role\\" + PadSpriteNumber(sprite) + suffixes[action - 1] + ".cp";
}

void GetRoleLayerOrder(int32_t Model, int32_t Direction, std::array<uint16_t, 4>& Order) {
  // The direction is only checked for range; the order itself depends on the model alone.
  if (Direction < 0 || Direction > 7) return;
  const bool costumeSwapped = (Model >= 3 && Model <= 9) || (Model >= 128 && Model <= 135);
  Order =
      costumeSwapped ? std::array<uint16_t, 4>{0, 2, 1, 3} : std::array<uint16_t, 4>{0, 1, 2, 3};
}

std::string_view NormalizeCostumeCode(std::string_view Code) {
  struct Family {
    std::string_view prefix, result;
  };
  static constexpr Family kFamilies[] = {
      {"MA", "MA0100"}, {"MB", "MA0100"}, {"MC", "MA0100"}, {"PA", "PA0100"}, {"PB", "PA0100"},
      {"PC", "PA0100"}, {"PD", "PA0100"}, {"WA", "WA0100"}, {"WB", "WB0100"}, {"WC", "WC0100"},
      {"WD", "WD0100"}, {"WE", "WE0100"}, {"WF", "WF0100"}};
  // A code shorter than two characters matches no family and comes back unchanged. That result
  // still points into the caller's text, so it must not outlive it.
  for (const Family& f : kFamilies)
    if (Code.substr(0, 2) == f.prefix) return f.result;
  return Code;
}
