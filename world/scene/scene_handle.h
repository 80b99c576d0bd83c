// The scene of a scene map (and of home interiors and battle grounds): its walk grid of 20-pixel
// cells, its pixel size, its ground picture, its elements in four layers and its battle places,
// read from one entry of the scene archives. Characters ask IsBlocked before they step; the map
// controller draws the scene each frame (scene_elements.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "world/scene/scene_element.h"

class Twb_MrgFile;
class TGroundHandle;

// One battle ground of the scene: an anchor, a second point and a square of 4-byte cells that
// the battle engine copies as they stand.
struct SceneBattlePlace {
  static constexpr std::array<uint8_t, 4> kUnreadCell{0, 0, 0, 1};
  int16_t anchorX = 0, anchorY = 0;
  int16_t secondX = 0, secondY = 0;
  uint8_t side = 0;
  std::vector<std::array<uint8_t, 4>> cells;  // side x side, row after row
};

// A scene entry as read, before it replaces the shown scene.
struct SceneEntry {
  std::string groundName;
  uint16_t mapWidth = 0, mapHeight = 0;
  uint16_t rows = 0, columns = 0;
  std::vector<uint8_t> walkBits;                          // rows x (columns / 8 + 1)
  std::array<std::vector<SceneElementRecord>, 4> layers;  // layers 2 .. 5
  std::vector<SceneBattlePlace> places;
};

// Reads an entry, or nothing (with the reason) when it is cut short or exceeds the limits of
// the scene: 350 rows, 343 columns, 200 elements a layer, 10 places, 251 cells a side.
std::optional<SceneEntry> ParseSceneEntry(std::string_view bytes, std::string& why);

// The decimal number a name spells (digits only, fitting 32 bits); none otherwise.
std::optional<int32_t> SceneNumber(std::string_view name);

class NQV_SceneHandle {
 public:
  static constexpr int32_t kCell = 20;
  static constexpr int32_t kGridSide = 350;
  static constexpr int32_t kMaxRows = 350, kMaxColumns = 343;
  static constexpr int32_t kLayerSlots = 200;
  static constexpr int32_t kMaxPlaces = 10;
  static constexpr int32_t kMaxPlaceSide = 251;

  // The element and scene archives, the ground handler and the 4 x 200 element slots; nothing
  // loaded, every cell blocked.
  NQV_SceneHandle();
  ~NQV_SceneHandle();
  NQV_SceneHandle(const NQV_SceneHandle&) = delete;
  NQV_SceneHandle& operator=(const NQV_SceneHandle&) = delete;

  // The scene of a map number ("105"), an interior ("23001") or a battle ground ("g..."). The
  // same name as the scene shown reads nothing; a name no archive holds resets the elements
  // and keeps the rest; an entry that is damaged is logged and keeps the previous scene. True
  // when the scene of the name is the one shown afterwards.
  bool LoadScene(std::string_view name);
  // True outside the grid, else for a blocked cell.
  bool IsBlocked(int32_t row, int32_t column) const;
  // The scene number a map uses: maps sharing a layout read one entry.
  static void MapAlias(int32_t& number);
  // Moves a pixel position onto a free cell near it.
  void FindFreeSpot(int32_t& x, int32_t& y) const;
  // The battle place nearest to a pixel position; 0 without places. A tie goes to the later.
  int32_t NearestBattlePlace(int32_t x, int32_t y) const;
  // The blocked footprint under the NPCs whose picture lies in 41378 .. 41390.
  void BlockFootprint(uint16_t pictureId, uint16_t x, uint16_t y);

  // ---- Drawing (scene_elements.cpp) ----
  // The ground and layer 2; the layer-3 elements near the view as (slot, depth key) pairs.
  void DrawScene(int32_t viewX, int32_t viewY, std::vector<std::pair<int32_t, int32_t>>& depth);
  void DrawDepthElement(int32_t viewX, int32_t viewY, int32_t index, uint8_t partMode,
                        uint8_t tintNumber);
  void DrawUpperLayers(int32_t viewX, int32_t viewY);
  // A layer-3 element as seen from the view: its place, name, picture width and the height of
  // one of its frames, and the layer's element count.
  struct DepthElementInfo {
    int32_t dx = 0, dy = 0;
    std::string name;
    int32_t count = 0;
    uint16_t width = 0, frameHeight = 0;
  };
  DepthElementInfo GetDepthElementInfo(int32_t viewX, int32_t viewY, int32_t index) const;
  // The server's states of the layer-3 elements, values[0 .. last]; entries past slot 199 are
  // ignored.
  void SetDepthElements(const int32_t* values, int32_t last);
  // Values in this range name the picture a layer-3 element shows.
  static constexpr int32_t kFirstNamedPicture = 21002, kLastNamedPicture = 2200806;
  // One layer-3 element shows the picture named by the number, or hides.
  void ShowDepthPicture(int32_t slot, int32_t number);
  void HideDepthElement(int32_t slot);
  // Places a gate element of the gate layouts and tells whether its gate is open.
  bool IsGateShown(int32_t index, int64_t number);
  void ResetElements();
  // Finds the picture by entry name, newest element archive first; absent keeps the picture.
  void LoadElementPicture(TElmHandle& element, std::string_view name);

  TElmHandle& Element(int32_t layer, int32_t slot) {
    return elements_[size_t(layer - 2)][size_t(slot)];
  }
  int32_t LayerCount(int32_t layer) const { return layerCounts_[size_t(layer - 2)]; }
  const SceneBattlePlace& Place(int32_t i) const { return places_[size_t(i)]; }
  // "pic\ScenePic.mrg", open for the whole run; null when it was left out.
  Twb_MrgFile* ScenePictureArchive() const { return scenePictures_; }

  std::string groundName;
  uint16_t rows = 0, columns = 0;
  bool loaded = false;
  std::string sceneName;  // the entry last read
  int32_t placeCount = 0;
  uint16_t mapWidth = 0, mapHeight = 0;
  bool depthLayerOn = true;
  uint8_t partMode = 0;
  uint8_t tint = 0;
  // Entries read since creation; tests see whether a load read anything.
  int32_t readCount = 0;

 private:
  void Apply(SceneEntry& entry, const std::string& name);
  void ExpandWalkBits(const SceneEntry& entry);
  void ResetBattlePlaces();
  void FixUpElements();
  void DrawLayer(int32_t layer, int32_t viewX, int32_t viewY);
  uint8_t& Cell(int32_t row, int32_t column) {
    return grid_[size_t(row) * kGridSide + size_t(column)];
  }

  std::unique_ptr<TGroundHandle> ground_;
  std::vector<uint8_t> grid_;
  // The damaged archives are left out.
  std::vector<std::unique_ptr<Twb_MrgFile>> sceneArchives_;    // WSG99 first
  std::vector<std::unique_ptr<Twb_MrgFile>> elementArchives_;  // Scene12 first, ScenePic last
  Twb_MrgFile* scenePictures_ = nullptr;
  std::array<std::array<TElmHandle, kLayerSlots>, 4> elements_;
  std::array<int32_t, 4> layerCounts_{};
  std::array<SceneBattlePlace, kMaxPlaces> places_;
};

inline Global<NQV_SceneHandle> SceneHandle;
