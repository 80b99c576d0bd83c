#include "battle/war/war_base_damage.h"

#include <array>
#include <string>

#include "base/errors.h"
#include "battle/engine/battle_state.h"
#include "world/scene/scene_handle.h"

namespace {

constexpr int32_t kFirstBaseKind = 60328, kSecondMapBaseKind = 60880;
constexpr int32_t kBaseTypes = 7, kBuildingBases = 4, kBuildings = 10;

// The three pictures of a base shown by one element: whole, damaged, ruined. The element is the
// one of the scene's layers that shows one of them.
struct WholeBaseBuilding {
  int32_t type;
  std::array<const char*, 3> pictures;
};
constexpr WholeBaseBuilding kWholeBaseBuildings[] = {
    {1, {"1700101", "1700102", "1700103"}},
    {6, {"1734026", "1734027", "1734028"}},
    {7, {"1734029", "1734030", "1734031"}}};

// Bases 2..5: ten buildings each, building k named by 1700205 + k, 1700215 + k, 1700225 + k.
constexpr std::array<int32_t, kBuildings> kBuildingLayers = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
constexpr std::array<std::array<int32_t, kBuildings>, kBuildingBases> kBuildingSlots = {{
    {2, 1, 5, 4, 0, 6, 5, 7, 8, 9},
    {7, 6, 9, 8, 3, 15, 16, 19, 18, 20},
    {2, 3, 5, 4, 0, 19, 14, 9, 7, 8},
    {6, 7, 9, 8, 1, 31, 27, 23, 18, 22},
}};
constexpr int32_t kBuildingPictureBase = 1700205, kBuildingStateStep = 10;

// 0 at or above two thirds of the maximum, 1 at or above a third, 2 below (and at 0).
int32_t DamageStage(int32_t life, int32_t maxLife) {
  if (life <= 0) return 2;
  if (life >= int64_t(maxLife) * 2 / 3) return 0;
  return life >= maxLife / 3 ? 1 : 2;
}

void ShowElementPicture(NQV_SceneHandle& scene, TElmHandle& element, const std::string& name) {
  if (element.pictureName == name) return;
  element.pictureName = name;
  scene.LoadElementPicture(element, name);
}

TElmHandle* FindWholeBaseElement(NQV_SceneHandle& scene, const WholeBaseBuilding& base) {
  for (int32_t layer = 2; layer <= 5; ++layer)
    for (int32_t slot = 0; slot < scene.LayerCount(layer); ++slot) {
      TElmHandle& element = scene.Element(layer, slot);
      for (const char* name : base.pictures)
        if (element.pictureName == name) return &element;
    }
  return nullptr;
}

// The base type an NPC kind stands for; 0 for other kinds.
int32_t BaseTypeOfKind(int32_t kind) {
  if (kind >= kFirstBaseKind && kind < kFirstBaseKind + 5) return kind - kFirstBaseKind + 1;
  if (kind == kSecondMapBaseKind || kind == kSecondMapBaseKind + 1)
    return kind - kSecondMapBaseKind + 6;
  return 0;
}

}  // namespace

void ShowBaseDamage(int32_t slot, int32_t life, int32_t type) {
  if (slot < 0 || slot >= BattleFighters::kSlots)
    throw RangeError("war base NPC slot " + std::to_string(slot));
  if (!BattleState || !SceneHandle) return;
  const Human& npc = BattleState->Npcs[size_t(slot)];
  if (type < 1 || type > kBaseTypes) type = BaseTypeOfKind(npc.NpcKind);
  if (type == 0) return;
  NQV_SceneHandle& scene = *SceneHandle;
  const int32_t stage = DamageStage(life, npc.MaxLife);
  for (const WholeBaseBuilding& base : kWholeBaseBuildings) {
    if (base.type != type) continue;
    if (TElmHandle* element = FindWholeBaseElement(scene, base))
      ShowElementPicture(scene, *element, base.pictures[size_t(stage)]);
    return;
  }
  const auto& slots = kBuildingSlots[size_t(type - 2)];
  for (size_t k = 0; k < kBuildings; ++k) {
    TElmHandle& element = scene.Element(kBuildingLayers[k], slots[k]);
    const int32_t number = kBuildingPictureBase + int32_t(k) + 1 + stage * kBuildingStateStep;
    ShowElementPicture(scene, element, std::to_string(number));
    if (life <= 0) element.state = kElementHidden;
  }
}
