// The scene's elements: their pictures, animation, part rectangles and tints, the layers drawn
// around the characters, the server's switching of depth-layer elements and the gates.
#include <algorithm>
#include <string>

#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "world/men/man_manager.h"
#include "world/scene/gate_flags.h"
#include "world/scene/map/ground_handle.h"
#include "world/scene/scene_handle.h"

namespace {

// The frame widths of the kind-1 pictures whose entries claim another.
int32_t FixedFrameWidth(const std::string& name, int32_t width) {
  if (name == "21032") return 76;
  if (name == "21033" || name == "21034") return 68;
  if (name == "21035" || name == "21036") return 72;
  if (name == "21031") return 120;
  return width;
}

// A still picture on a home map is shifted by dx, dy when its name, read as a number, equals
// number. The shift applies to the drawing only and leaves the element's own x, y alone.
struct HomeOffset {
  int32_t number, dx, dy;
};
constexpr HomeOffset kHomeElementOffsets[] = {
    {2100602, 5, 2},  {2100603, 10, 0},  {2100604, 10, 0}, {2100606, 10, 0},
    {2200608, 10, 0}, {2100605, 34, -6}, {2200607, 18, 0}, {2200609, 17, -8},
};

// Without an own man the number is 0, which is neither a home map nor a gate layout, so elements
// then draw without offsets or gate checks.
uint16_t OwnMapNumber() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->map : 0;
}

// The integer division takes whole thousands, so this covers maps 21000 to 24999.
bool OnHomeMap(uint16_t map) {
  const int32_t group = map / 1000;
  return group >= 21 && group <= 24;
}

bool OnGateLayout(uint16_t map) {
  return (map >= 17152 && map <= 17158) || (map >= 17176 && map <= 17315);
}

// The fixed placements of the depth elements the server names on the home maps.
struct DepthPlacement {
  int32_t slot, value, x, y;
};
// Slot 17 appears four times because its place depends on the picture sent: 2200606 goes to (126,
// 461), 2200607 to (108, 460).
constexpr DepthPlacement kDepthPlacements[] = {
    {55, 2100608, 250, 1192}, {45, 2100008, 320, 880},  {48, 2100608, 683, 1072},
    {17, 2200606, 126, 461},  {17, 2200607, 108, 460},  {17, 2200608, 118, 462},
    {17, 2200609, 108, 460},  {52, 2200008, 1260, 990}, {54, 2200608, 1638, 1328},
};

// One kind of gate of the gate layouts.
struct GateKind {
  uint16_t layout;  // the layout's own scene number; its instances alias to it
  // A picture numbered first to last belongs to this kind. Its last digit is the slot, and (number
  // - base) / step, rounded down, is the gate.
  int64_t first, last, base, step;
  // Gates depthFrom to depthTo get the depth row gate + depthOffset; the others keep the row they
  // had.
  int32_t depthFrom, depthTo, depthOffset;
  std::array<std::pair<uint16_t, uint16_t>, 5> slots;  // x, y of slots 1 .. 5; (0, 0) none
};
// Layout 17158 has two entries with separate number ranges. The search stops at the first match,
// so ranges within one layout must not overlap.
constexpr GateKind kGateKinds[] = {
    {17152,
     17152011,
     17152204,
     17152000,
     10,
     5,
     20,
     75,
     {{{516, 1059}, {766, 1059}, {1016, 1059}, {1266, 1059}, {0, 0}}}},
    {17153,
     171530101,
     171532004,
     171530000,
     100,
     5,
     20,
     74,
     {{{586, 901}, {836, 901}, {1083, 900}, {1333, 900}, {0, 0}}}},
    {17154,
     171540101,
     171541203,
     171540000,
     100,
     4,
     12,
     58,
     {{{1170, 708}, {1420, 708}, {1670, 708}, {0, 0}, {0, 0}}}},
    {17155,
     171550101,
     171552004,
     171550000,
     100,
     5,
     20,
     67,
     {{{787, 686}, {1037, 686}, {1287, 684}, {1520, 684}, {0, 0}}}},
    {17156,
     171560101,
     171562004,
     171560000,
     100,
     1,
     20,
     67,
     {{{678, 738}, {928, 738}, {1178, 738}, {1428, 738}, {0, 0}}}},
    {17157,
     17157011,
     17157204,
     17157000,
     10,
     5,
     20,
     66,
     {{{659, 698}, {909, 698}, {1159, 698}, {1409, 698}, {0, 0}}}},
    {17158,
     17158031,
     17158103,
     17158000,
     10,
     3,
     10,
     67,
     {{{155, 1155}, {405, 1155}, {655, 1155}, {0, 0}, {0, 0}}}},
    {17158,
     17158111,
     17158225,
     17158000,
     10,
     5,
     20,
     67,
     {{{483, 826}, {733, 826}, {983, 826}, {1233, 826}, {1483, 826}}}},
};

}  // namespace

std::optional<uint16_t> TintColour(uint8_t tint) {
  static constexpr uint16_t kColours[] = {0,     20480, 1600,  20,    22080,
                                          20500, 6474,  21140, 20480, 3200};
  if (tint > 9) return std::nullopt;
  return kColours[tint];
}

// Copies the record only. The picture, state, frame and partHeight stay as they were, so a reused
// slot also needs ResetElements and a picture load.
void TElmHandle::Fill(const SceneElementRecord& record) {
  filled = 1;
  interval = record.interval;
  pictureName = record.pictureName;
  frameWidth = record.frameWidth;
  frameHeight = record.frameHeight;
  x = record.x;
  y = record.y;
  spare = record.spare;
  depthRow = record.depthRow;
  animation = record.animation;
  frameCount = record.frameCount;
}

void TElmHandle::Draw(int32_t sx, int32_t sy, uint8_t partMode, uint8_t tint, uint16_t ownMap) {
  if (animation == 1 || animation == 2) {
    DrawFrames(sx, sy);
  } else if (animation == 0 && FramePic && picture->Pixels) {
    DrawStill(sx, sy, partMode, tint, ownMap);
  }
}

void TElmHandle::DrawFrames(int32_t sx, int32_t sy) {
  if (state == kElementHidden) return;
  // The frame number survives a refill of the slot, so it may lie past the end of a shorter new
  // animation.
  if (frame >= frameCount) frame = 0;
  if (FramePic && picture->Pixels) {
    const int32_t w = animation == 1 ? FixedFrameWidth(pictureName, frameWidth) : frameWidth;
    // Frames are stacked downwards in one picture: with a height of 100, frame 2 is rows 200 to
    // 300.
    const Rect source{0, frame * frameHeight, w, frame * frameHeight + frameHeight};
    if (animation == 1) {
      FramePic->DrawRectTo(sx, sy, *picture, source, 1);
    } else {
      FramePic->DrawAdditiveRectTo(sx, sy, *picture, source, 1);
    }
  }
  stopwatch.Start();
  // Drawing drives the animation, by one frame at most per call; a hidden element, or one not
  // drawn, stands still. A frameCount of 0 stays on frame 0.
  if (stopwatch.Passed(interval)) ++frame;
  if (frame >= frameCount) frame = 0;
}

void TElmHandle::DrawStill(int32_t sx, int32_t sy, uint8_t partMode, uint8_t tint,
                           uint16_t ownMap) {
  const std::optional<uint16_t> colour = TintColour(tint);
  const auto draw = [&](const Rect& source) {
    if (!colour) return;
    if (*colour == 0) {
      FramePic->DrawRectTo(sx, sy, *picture, source, 1);
    } else {
      FramePic->DrawBrightRectTo(sx, sy, *picture, source, *colour);
    }
  };
  // Modes 1 to 4 pick one strip of partHeight rows: with partHeight 200, mode 2 draws rows 200 to
  // 400. Mode 6 is the top strip and 7 all below it; other values draw nothing. Each part lands at
  // the same sx, sy, whatever its row in the picture.
  if (partMode != 0) {
    const int32_t h = partHeight, H = frameHeight, W = frameWidth;
    if (partMode <= 4) draw(Rect{0, (partMode - 1) * h, W, partMode * h});
    if (partMode == 6) draw(Rect{0, 0, W, h});
    if (partMode == 7) draw(Rect{0, h, W, H});
    return;
  }
  if (state == kElementHidden) return;
  const Rect whole{0, 0, picture->Width, picture->Height};
  // Home maps draw the whole picture plain, whatever the tint.
  if (OnHomeMap(ownMap)) {
    const std::optional<int32_t> n = SceneNumber(pictureName);
    int32_t dx = 0, dy = 0;
    for (const HomeOffset& o : kHomeElementOffsets) {
      if (n && *n == o.number) {
        dx = o.dx;
        dy = o.dy;
      }
    }
    FramePic->DrawRectTo(sx + dx, sy + dy, *picture, whole, 1);
    return;
  }
  draw(whole);
}

void NQV_SceneHandle::ResetElements() {
  for (auto& layer : elements_) {
    for (TElmHandle& e : layer) {
      e.state = 0;
      e.ResetPicture();
    }
  }
}

// The first archive that holds the name wins, so the archive order matters. When none does, the
// element keeps the picture it had.
void NQV_SceneHandle::LoadElementPicture(TElmHandle& element, std::string_view name) {
  for (const auto& archive : elementArchives_) {
    const int index = archive->IndexOf(name);
    if (index < 0) continue;
    archive->Seek(index, 0);
    element.picture->LoadFromMrg(*archive, index);
    return;
  }
}

// Uses partMode and tint as the last DrawScene or DrawDepthElement left them.
void NQV_SceneHandle::DrawLayer(int32_t layer, int32_t viewX, int32_t viewY) {
  const uint16_t ownMap = OwnMapNumber();
  for (int32_t i = 0; i < LayerCount(layer); ++i) {
    TElmHandle& e = Element(layer, i);
    e.Draw(e.x - viewX, e.y - viewY, partMode, tint, ownMap);
  }
}

// Draws the ground and layer 2, but only lists layer 3: each pair is an index for DrawDepthElement
// and a depth key, so the caller can mix these elements with the characters.
void NQV_SceneHandle::DrawScene(int32_t viewX, int32_t viewY,
                                std::vector<std::pair<int32_t, int32_t>>& depth) {
  depth.clear();
  if (loaded) {
    ground_->Draw(viewX, viewY);
    const uint16_t ownMap = OwnMapNumber();
    for (int32_t i = 0; i < LayerCount(2); ++i) {
      partMode = tint = 0;
      TElmHandle& e = Element(2, i);
      e.Draw(e.x - viewX, e.y - viewY, partMode, tint, ownMap);
    }
  }
  if (!depthLayerOn) return;
  for (int32_t i = 0; i < LayerCount(3); ++i) {
    const TElmHandle& e = Element(3, i);
    // Tests the top left corner only. The 1000 to the left and above keeps elements whose picture
    // reaches into the view from there; a larger picture would vanish too early.
    if (e.x >= viewX - 1000 && e.x <= viewX + 810 && e.y >= viewY - 1000 && e.y <= viewY + 610)
      depth.emplace_back(i, e.depthRow * 20 + 20);
  }
}

void NQV_SceneHandle::DrawDepthElement(int32_t viewX, int32_t viewY, int32_t index,
                                       uint8_t partModeNow, uint8_t tintNow) {
  partMode = partModeNow;
  tint = tintNow;
  if (index < 0 || index >= kLayerSlots) return;
  TElmHandle& e = Element(3, index);
  const uint16_t ownMap = OwnMapNumber();
  if (OnGateLayout(ownMap)) {
    const std::optional<int32_t> n = SceneNumber(e.pictureName);
    if (n && !IsGateShown(index, *n)) return;
  }
  e.Draw(e.x - viewX, e.y - viewY, partMode, tint, ownMap);
}

void NQV_SceneHandle::DrawUpperLayers(int32_t viewX, int32_t viewY) {
  if (depthLayerOn) DrawLayer(4, viewX, viewY);
  DrawLayer(5, viewX, viewY);
}

NQV_SceneHandle::DepthElementInfo NQV_SceneHandle::GetDepthElementInfo(int32_t viewX, int32_t viewY,
                                                                       int32_t index) const {
  DepthElementInfo info;
  // Set before the index test, so a bad index still yields the count.
  info.count = layerCounts_[1];
  if (index < 0 || index >= kLayerSlots) return info;
  const TElmHandle& e = elements_[1][size_t(index)];
  info.dx = e.x - viewX;
  info.dy = e.y - viewY;
  info.name = e.pictureName.empty() ? "0" : e.pictureName;
  info.width = e.frameWidth;
  info.frameHeight = e.frameHeight;
  return info;
}

// values must hold last + 1 entries; those beyond the layer's slots are ignored.
void NQV_SceneHandle::SetDepthElements(const int32_t* values, int32_t last) {
  const int32_t end = std::min(last, kLayerSlots - 1);
  for (int32_t i = 0; i <= end; ++i) {
    const int32_t v = values[i];
    if (v >= kFirstNamedPicture && v <= kLastNamedPicture) {
      for (const DepthPlacement& p : kDepthPlacements) {
        // The slot test comes first, as it keeps the read inside values.
        if (p.slot <= last && values[p.slot] == p.value) {
          Element(3, p.slot).x = uint16_t(p.x);
          Element(3, p.slot).y = uint16_t(p.y);
        }
      }
      ShowDepthPicture(i, v);
    } else if (v == 2) {
      TElmHandle& e = Element(3, i);
      e.state = kElementShown;
      LoadElementPicture(e, e.pictureName);
    } else {
      HideDepthElement(i);
    }
  }
}

void NQV_SceneHandle::ShowDepthPicture(int32_t slot, int32_t number) {
  if (slot < 0 || slot >= kLayerSlots) return;
  TElmHandle& e = Element(3, slot);
  e.pictureName = std::to_string(number);
  e.state = kElementShown;
  LoadElementPicture(e, e.pictureName);
}

// The name is kept, so value 2 can load the picture again.
void NQV_SceneHandle::HideDepthElement(int32_t slot) {
  if (slot < 0 || slot >= kLayerSlots) return;
  TElmHandle& e = Element(3, slot);
  e.state = kElementHidden;
  e.ResetPicture();
}

// Also moves the element, even when the gate is not shown. On layout 17153, number 171531203 gives
// slot 3 and gate 1203 / 100 = 12: place (1083, 900), depth row 12 + 74 = 86. The place counts for
// this drawing, the row from the next DrawScene, whose key becomes 1740.
bool NQV_SceneHandle::IsGateShown(int32_t index, int64_t number) {
  int32_t layout = OwnMapNumber();
  // Instances of a layout carry their own map numbers, while the table knows only the layout's.
  MapAlias(layout);
  for (const GateKind& g : kGateKinds) {
    if (g.layout != layout || number < g.first || number > g.last) continue;
    const int32_t slot = int32_t(number % 10);
    const int32_t gate = int32_t((number - g.base) / g.step);
    TElmHandle& e = Element(3, index);
    if (slot >= 1 && slot <= 5 && g.slots[size_t(slot - 1)].first != 0) {
      e.x = g.slots[size_t(slot - 1)].first;
      e.y = g.slots[size_t(slot - 1)].second;
    }
    if (gate >= g.depthFrom && gate <= g.depthTo) e.depthRow = int16_t(gate + g.depthOffset);
    // Without the gate flags, gates stay undrawn.
    return GateFlags && GateFlags->Get(gate);
  }
  // A picture that is no gate of this layout is drawn as usual.
  return true;
}
