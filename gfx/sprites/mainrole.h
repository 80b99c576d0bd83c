// The sprite repository: the role archives, costume palettes, the costume codes of every item,
// the three frame caches and the shared canvas from which every character and NPC figure is
// drawn. One instance lives for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "gfx/sprites/sprite_cache.h"
#include "gfx/sprites/sprite_canvas.h"
#include "platform/rect.h"

class Twb_MrgFile;
namespace platform {
class Surface;
}

inline constexpr int32_t kCostumePaletteCapacity = 561;
inline constexpr int32_t kCostumePaletteRecordSize = 3079;
inline constexpr int32_t kCanvasSize = 700;
inline constexpr uint16_t kDefaultCostumeItem = 65535;  // worn when the first item layer is empty

// One costume on one model in its six colour variants.
struct TCostumePalette {
  std::string Name;  // palette prefix + costume code, upper case
  std::array<TStampedPalette, 6> Colours;
};

// A costume code as the item table gives it: two letters, two digits, two digits of colour.
struct TSpriteCode {
  uint8_t Length = 0;
  char Chars[6] = {};
  std::string_view View() const { return {Chars, Length}; }
};
// Element 0 for female models, 1 for male ones.
using TItemSpriteCodes = std::array<TSpriteCode, 2>;

class Tmainrole {
 public:
  // Fills the colour tables, sizes the canvas, reads the palette files and the item codes and
  // opens the archives. Throws InOutError when a mandatory palette file cannot be read.
  Tmainrole();
  ~Tmainrole();
  Tmainrole(const Tmainrole&) = delete;
  Tmainrole& operator=(const Tmainrole&) = delete;

  void LoadItemSpriteCodes();

  // The costume code (four characters, empty when none) and colour variant (0 to 5) an item
  // shows on a body of the model; the code is a view of the item codes (or of a family code).
  std::string_view GetItemSpriteCode(uint16_t ItemId, int32_t Model, int32_t& ColourVariant) const;
  // Points the costume slot at the first palette record of that name, or record 0.
  void FindCostumePalette(int32_t Slot, std::string_view Name);
  // Colour variant v of palette record i; variants outside 0 to 5 give variant 0.
  const TStampedPalette& CostumeColours(int32_t i, int32_t v) const;

  // Loaders: the slot holding the set's frames for the direction (loading it when needed), or
  // -1. A slot stays valid until the next load into the same cache.
  int32_t LoadBodyFrames(int32_t Model, int32_t Action, int32_t Direction, int32_t Under);
  int32_t LoadCostumeFrames(int32_t Model, int32_t Action, int32_t Direction, uint16_t ItemId,
                            int32_t& ColourVariant);
  int32_t LoadNpcFrames(int32_t Sprite, int32_t Action, int32_t Direction);
  void FreeNpcSlot(int32_t i);
  void TrimBodyCache();
  void TrimCostumeCache();
  void TrimNpcCache();

  // One frame of an NPC set at full or three-quarter size, falling back to actions 1 and 2
  // when the requested one is missing. (x, y) receives the frame's stored offsets; the reduced
  // drawer lifts it by 39 and applies the sprite rules itself.
  void DrawNpcFrame(int32_t x, int32_t y, void* hitObject, int32_t sprite, int32_t action,
                    int32_t direction, int32_t frame, Twb_PlainPic& target, int32_t effect,
                    int32_t checker);
  void DrawNpcFrame2(int32_t x, int32_t y, void* hitObject, int32_t sprite, int32_t action,
                     int32_t direction, int32_t frame, Twb_PlainPic& target, int32_t effect,
                     int32_t checker);
  // A cart of the map, checkered, at three quarters, with its shadow when asked.
  void DrawCartSprite(int32_t x, int32_t y, void* hitObject, int32_t sprite, int32_t action,
                      int32_t direction, int32_t frame, Twb_PlainPic& target, int32_t effect,
                      uint8_t drawBody, uint8_t drawShadow);

  // A figure by sprite number with its shadow, foot mark or extra layers; (x, y) is its foot
  // point. Full size and three quarters.
  void DrawSpritePart(int32_t x, int32_t y, void* hitObject, int32_t sprite, int32_t action,
                      int32_t direction, int32_t frame, Twb_PlainPic& target, int32_t effect,
                      int32_t checker, uint8_t drawBody, uint8_t drawShadow, uint8_t footMark,
                      uint8_t shadowDy);
  void DrawSpritePart2(int32_t x, int32_t y, void* hitObject, int32_t sprite, int32_t action,
                       int32_t direction, int32_t frame, Twb_PlainPic& target, int32_t effect,
                       int32_t checker, uint8_t drawBody, uint8_t drawShadow, uint8_t footMark,
                       uint8_t shadowDy);

  // A character of body and costume layers at its foot point (x, y); items[0] is normalised in
  // place (0 becomes the default costume, 65534 none).
  void DrawManFrame(int32_t x, int32_t y, void* hitObject, int32_t model, int32_t action,
                    int32_t direction, int32_t frame, std::array<uint16_t, 3>& items,
                    Twb_PlainPic& target, int32_t effect, bool noBody, uint8_t withUnder,
                    bool withItems, uint8_t underKind, uint8_t underShift);
  void DrawManFrame2(int32_t x, int32_t y, void* hitObject, int32_t model, int32_t action,
                     int32_t direction, int32_t frame, std::array<uint16_t, 3>& items,
                     Twb_PlainPic& target, int32_t effect, bool noBody, uint8_t withUnder,
                     bool withItems, uint8_t underKind, uint8_t underShift);
  // Replaces the model codes that stand for single figures by their sprite numbers.
  static void MapSpecialModel(int32_t& Model);

  // Window figures straight onto the display surface; clipRect with zero width clips nothing.
  void DrawRoleInRect(int32_t x, int32_t y, int32_t model, int32_t action, int32_t direction,
                      int32_t frame, std::array<uint16_t, 3>& items, platform::Surface& display,
                      const Rect& clipRect, int32_t effect, bool noBody);
  void DrawRoleOnCanvas(int32_t x, int32_t y, int32_t sprite, int32_t action, int32_t direction,
                        int32_t frame, platform::Surface& display, const Rect& clipRect,
                        int32_t effect);

  std::array<TBodySlot, kBodySlotCount> BodySlots;
  std::array<TCostumeSlot, kCostumeSlotCount> CostumeSlots;
  std::array<TNpcSlot, kNpcSlotCount> NpcSlots;
  int32_t BodyCursor = 0;
  int32_t CostumeCursor = 0;
  int32_t NpcCursor = 0;
  std::vector<TCostumePalette> CostumePalettes;  // kCostumePaletteCapacity records
  Tquilmem8bit Canvas;
  std::vector<std::unique_ptr<Twb_MrgFile>> Archives;  // kRoleArchiveCount, by index
  int32_t NpcBytes = 0;
  int32_t NpcBudget = 0;
  int32_t BodyBytes = 0;
  int32_t BodyBudget = 0;
  int32_t CostumeBytes = 0;
  int32_t CostumeBudget = 0;
  int32_t CostumePaletteCount = 0;
  std::vector<TItemSpriteCodes> ItemSpriteCodes;  // by item id, 65,536 entries

 private:
  TSlotRing<TBodySlot> BodyRing() { return {BodySlots, bodyTags_, BodyCursor, BodyBytes}; }
  TSlotRing<TCostumeSlot> CostumeRing() {
    return {CostumeSlots, costumeTags_, CostumeCursor, CostumeBytes};
  }
  TSlotRing<TNpcSlot> NpcRing() { return {NpcSlots, npcTags_, NpcCursor, NpcBytes}; }
  // The slots' tags, changed only by the rings.
  std::array<uint64_t, kBodySlotCount> bodyTags_{};
  std::array<uint64_t, kCostumeSlotCount> costumeTags_{};
  std::array<uint64_t, kNpcSlotCount> npcTags_{};
  // The NPC sets (sprite and action) no archive holds, which the fallback of the NPC drawers
  // asks for every frame: the archives stay the same for the object's life.
  std::vector<std::pair<int32_t, int32_t>> missingNpcSets_;
  void ReadCostumePalettes();
  // What every layer of one sprite figure shares.
  struct LayerTarget {
    bool reduced;  // three quarters
    void* hitObject;
    Twb_PlainPic& target;
    int32_t effect;
  };
  void DrawLayer(const LayerTarget& t, int32_t sprite, int32_t x, int32_t y, int32_t action,
                 int32_t direction, int32_t frame, int32_t checker);
  void DrawFigure(const LayerTarget& t, int32_t x, int32_t y, int32_t sprite, int32_t action,
                  int32_t direction, int32_t frame, int32_t checker, uint8_t drawBody,
                  uint8_t drawShadow, uint8_t footMark, uint8_t shadowDy);
  void DrawExtraLayers(const LayerTarget& t, int32_t x, int32_t& y, int32_t y0, int32_t sprite,
                       int32_t action, int32_t direction, int32_t frame, int32_t checker);
  // The frame of an NPC set found by the fallback of the NPC drawers, or nullptr.
  const TRoleFrameInfo* FindNpcFrame(int32_t sprite, int32_t action, int32_t direction,
                                     int32_t& frame, int32_t& slot);

  // A character layer: the body (0) or the costume of item (1 to 3) with its palette.
  bool LoadLayer(int32_t layer, int32_t model, int32_t action, int32_t direction, uint16_t item,
                 TSpriteFrames*& set, const TStampedPalette*& palette);
  // The byte count and budget of the frame cache a set lives in.
  struct FrameRoom {
    int32_t* bytes;
    int32_t budget;
  };
  FrameRoom BodyRoom() { return {&BodyBytes, BodyBudget}; }
  FrameRoom CostumeRoom() { return {&CostumeBytes, CostumeBudget}; }
  FrameRoom NpcRoom() { return {&NpcBytes, NpcBudget}; }
  // Renders frame k of a set and draws it onto the display surface with its top-left corner at
  // (rx, ry) + its offsets.
  void DrawOnDisplay(TSpriteFrames& set, FrameRoom room, int32_t k, const TStampedPalette& palette,
                     int32_t rx, int32_t ry, int32_t effect, platform::Surface& display,
                     const Rect& clipRect);
  // Puts frame k of a set into the canvas, from its kept 16-bit form or rendered from its palette
  // indices; false when the frame cannot be unpacked, which leaves nothing to draw.
  bool PutOnCanvas(TSpriteFrames& set, int32_t k, const TStampedPalette& palette, int32_t x,
                   int32_t y, int32_t checker, int32_t effect, FrameRoom room, bool small);
  // Puts frame k of a set, at full size or three quarters (small) and drawn at (x, y), into the
  // canvas from its 16-bit form kept with the set (made now when the cache's budget has room);
  // false when the frame must be rendered instead (a frame the canvas cannot hold, one with
  // nothing to draw, or no room) or cannot be unpacked.
  bool ShowColouredFrame(TSpriteFrames& set, int32_t k, const TStampedPalette& palette, int32_t x,
                         int32_t y, int32_t checker, int32_t effect, FrameRoom room, bool small);
  // Frame k of a set with its top-left corner at (rx, ry) + its offsets (three quarters of them
  // when small) + (0, dy), onto target.
  void DrawSetFrame(TSpriteFrames& set, FrameRoom room, int32_t k, const TStampedPalette& palette,
                    int32_t rx, int32_t ry, int32_t dy, bool small, int32_t checker, int32_t effect,
                    void* hitObject, Twb_PlainPic& target);
  void DrawUnderLayer(bool small, int32_t x, int32_t ry, void* hitObject, int32_t model,
                      int32_t action, int32_t direction, int32_t frame, Twb_PlainPic& target,
                      int32_t effect, uint8_t kind, uint8_t shift);
  void DrawCharacter(bool small, int32_t x, int32_t y, void* hitObject, int32_t model,
                     int32_t action, int32_t direction, int32_t frame,
                     std::array<uint16_t, 3>& items, Twb_PlainPic& target, int32_t effect,
                     bool noBody, uint8_t withUnder, bool withItems, uint8_t underKind,
                     uint8_t underShift);
};

inline Global<Tmainrole> MainRole;
