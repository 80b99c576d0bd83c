// The picture slots of the special battles: the pictures arriving NPCs bring and the war
// mode's sets, each loaded by name from its archive.
#include <array>
#include <string>

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/archive_pictures.h"
#include "battle/stage/battle_screen.h"

namespace {

constexpr uint8_t kTwelveWarKind = 19;
constexpr int32_t kTwelveMaps[] = {1736603, 1739900};

// prefix + first .. prefix + first + N - 1, each followed by suffix.
template <size_t N>
std::array<std::string, N> NumberedNames(const std::string& prefix, int32_t first,
                                         const std::string& suffix = "") {
  // With N = 7, first = 1 and suffix "s", the prefix "Thirteen" gives Thirteen1s to Thirteen7s.
  std::array<std::string, N> names;
  for (size_t n = 0; n < N; ++n) names[n] = prefix + std::to_string(first + int32_t(n)) + suffix;
  return names;
}

template <size_t N>
void KeyColoured(std::array<std::unique_ptr<Twb_Mem8bit>, N>& slots) {
  for (auto& picture : slots)
    if (picture) picture->SetKeyFlag(1);
}

}  // namespace

void TLUMEK::LoadSnakePictures() {
  if (BattleState) BattleState->SnakeShown = 1;
  // The loader skips filled slots, so they are emptied first to make each call read the archive
  // afresh.
  for (auto& picture : SnakePictures) picture.reset();
  LoadArchivePictures(DataFolder + "pic\\twelve2.mrg", NumberedNames<4>("Snake", 1), SnakePictures,
                      "LoadSnakePictures");
  KeyColoured(SnakePictures);
  SnakeStep = 0;
}

void TLUMEK::LoadTwelveNine() {
  if (TwelveNine) return;
  // The loader works on a span of slots, so a one-element array stands in for the single picture.
  // TwelveNine and its loaded flag change only when the entry was read; otherwise the next call
  // tries again.
  std::array<std::unique_ptr<Twb_Mem8bit>, 1> slot;
  LoadArchivePictures(DataFolder + "pic\\twelve2.mrg", std::array<std::string, 1>{"twelve_9"}, slot,
                      "LoadTwelveNine");
  if (!slot[0]) return;
  TwelveNine = std::move(slot[0]);
  TwelveNine->SetKeyFlag(1);
  TwelveNineLoaded = 1;
}

// Filled slots are kept, so a repeated call reads only what is still absent; LeaveBattle empties
// them.
void TLUMEK::LoadThirteenPictures() {
  LoadArchivePictures(DataFolder + "pic\\Thirteen.mrg", NumberedNames<7>("Thirteen", 1, "s"),
                      ThirteenPictures, "LoadThirteenPictures");
  KeyColoured(ThirteenPictures);
}

void TLUMEK::LoadWarPictures() {
  if (!BattleState) return;
  // Either condition is enough: a battle of another kind still loads the sets on one of the two
  // maps.
  if (BattleState->BattleKind != kTwelveWarKind && !ListHas(kTwelveMaps, BattleState->MapId)) return;
  // 32 names from 31 on: twelve31 to twelve62.
  LoadArchivePictures(DataFolder + "pic\\twelve.mrg", NumberedNames<32>("twelve", 31), TwelveLarge,
                      "LoadWarPictures");
  LoadArchivePictures(DataFolder + "pic\\twelve2.mrg", NumberedNames<9>("twelve_", 1), TwelveSmall,
                      "LoadWarPictures");
  LoadArchivePictures(DataFolder + "pic\\Orbisk.mrg", NumberedNames<4>("Vaskerod", 1), Vaskerod,
                      "LoadWarPictures");
  // These come from no archive here: each empty slot gets a blank picture object, so later code
  // finds the slot non-null. LeaveBattle frees them.
  for (auto& picture : HeroPictures)
    if (!picture) picture = std::make_unique<Twb_Mem8bit>();
  KeyColoured(TwelveLarge);
  KeyColoured(TwelveSmall);
  KeyColoured(Vaskerod);
}
