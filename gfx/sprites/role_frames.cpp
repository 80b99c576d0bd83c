// Characters composed of an under-layer, the body and up to three costume parts, at full size
// or three quarters onto a picture, or onto the display surface for windows.
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_names.h"

namespace {

// Must list the same models as the table in MapSpecialModel: one accepted here without an entry
// there would be drawn with its model number as the sprite number.
bool IsSpecialModel(int32_t model) {
  return (model >= 11 && model <= 18) || (model >= 138 && model <= 145) || model == 250;
}

// DrawCharacter tests this before IsSpecialModel, so the special models have to be included here
// too, or they would not be drawn.
bool DrawsAsCharacter(int32_t model) {
  return (model >= 1 && model <= 18) || (model >= 20 && model <= 25) ||
         (model >= 128 && model <= 151) || model == 250;
}

// Actions a model has no set of are drawn with one it has.
int32_t CharacterAction(int32_t model, int32_t action) {
  // Models 1, 2 and 128 keep actions 3, 5 and 6 as they are. Elsewhere model 7 asked for 3 gets 2,
  // and model 21 asked for 3 or 5 gets 4.
  if (model != 1 && model != 2 && model != 128) {
    const bool noAttack = (model >= 6 && model <= 8) || (model >= 132 && model <= 134);
    if (action == 3 && noAttack) action = 2;
    if (action == 5 || action == 6) action = 4;
  }
  const bool standsOnly = (model >= 20 && model <= 25) || (model >= 146 && model <= 151);
  if (standsOnly && (action == 2 || action == 3)) action = 4;
  return action;
}

// An empty first item layer shows the default costume; 65534 asks for none.
void NormaliseFirstItem(std::array<uint16_t, 3>& items) {
  // The order of the two tests matters: the other way round, 65534 would become 0 and then the
  // default costume.
  if (items[0] == 0) items[0] = kDefaultCostumeItem;
  if (items[0] == 65534) items[0] = 0;
}

// Turns the caller's y into the line that frame offsets are counted from. The small lift of 42 is
// three quarters of 56, but the drop is stored separately for each size. With y = 300 and a drop
// of 6 the full-size result is 250. An unknown model gets no drop.
int32_t ReferenceY(int32_t model, int32_t y, bool small) {
  const TRoleModel* m = FindRoleModel(model);
  const int32_t drop = m ? (small ? m->drop2 : m->drop) : 0;
  return y - (small ? 42 : 56) + drop;
}

}  // namespace

// Replaces the model number with its sprite number in place; a number not in the table is left
// alone.
void Tmainrole::MapSpecialModel(int32_t& Model) {
  struct Special {
    int32_t model, sprite;
  };
  static constexpr Special kSpecials[] = {
      {11, 10598},  {12, 10599},  {13, 10602},  {14, 10603},  {15, 10604},  {16, 10605},
      {17, 10606},  {18, 10607},  {138, 10600}, {139, 10601}, {140, 10608}, {141, 10609},
      {142, 10610}, {143, 10611}, {144, 10612}, {145, 10613}, {250, 10571}};
  for (const Special& s : kSpecials) {
    if (s.model == Model) {
      Model = s.sprite;
      return;
    }
  }
}

// On success set and palette point into the caches, where a later load may overwrite or move the
// slot, so each layer is drawn before the next one is loaded. On false they are not assigned.
bool Tmainrole::LoadLayer(int32_t layer, int32_t model, int32_t action, int32_t direction,
                          uint16_t item, TSpriteFrames*& set, const TStampedPalette*& palette) {
  if (layer == 0) {
    const int32_t slot = LoadBodyFrames(model, action, direction, 0);
    if (slot < 0) return false;
    set = &BodySlots[slot];
    palette = &BodySlots[slot].Palette;
    return true;
  }
  int32_t variant = 0;
  const int32_t slot = LoadCostumeFrames(model, action, direction, item, variant);
  if (slot < 0) return false;
  set = &CostumeSlots[slot];
  // The variant is not part of the cache key, so one cached costume set serves several colourings,
  // and the palette has to be picked anew on each call.
  palette = &CostumeColours(CostumeSlots[slot].PaletteIndex, variant);
  return true;
}

void Tmainrole::DrawSetFrame(TSpriteFrames& set, FrameRoom room, int32_t k,
                             const TStampedPalette& palette, int32_t rx, int32_t ry, int32_t dy,
                             bool small, int32_t checker, int32_t effect, void* hitObject,
                             Twb_PlainPic& target) {
  const TRoleFrameInfo* f = set.Frame(k);
  if (!f) return;
  // Only the frame's offset is scaled; dy is added as it stands. A small frame with OffsetY 20 and
  // dy 15 lands 15 + 15 = 30 below ry.
  const int32_t px = rx + (small ? 3 * f->OffsetX / 4 : f->OffsetX);
  const int32_t py = ry + (small ? 3 * f->OffsetY / 4 : f->OffsetY) + dy;
  if (PutOnCanvas(set, k, palette, px, py, checker, effect, room, small))
    Canvas.Draw(px, py, hitObject, 1, target);
}

// The under-layer set, checkered, or a foot mark placed by the figure's own body frame.
void Tmainrole::DrawUnderLayer(bool small, int32_t x, int32_t ry, void* hitObject, int32_t model,
                               int32_t action, int32_t direction, int32_t frame,
                               Twb_PlainPic& target, int32_t effect, uint8_t kind, uint8_t shift) {
  // The checkerboard is always asked for here, whatever the effect number.
  auto underSet = [&](int32_t dy) {
    const int32_t slot = LoadBodyFrames(model, action, direction, 1);
    if (slot < 0) return;
    DrawSetFrame(BodySlots[slot], BodyRoom(), frame, BodySlots[slot].Palette, x, ry, dy, small, 1,
                 effect, hitObject, target);
  };
  // The body frame is loaded only for its vertical offset, which makes the mark follow the
  // figure's feet from frame to frame. The mark itself goes through DrawNpcFrame and so stays full
  // size even under a small figure; scaled affects the offset alone.
  auto footMark = [&](int32_t sprite, bool scaled, int32_t dy, int32_t checker) {
    const int32_t slot = LoadBodyFrames(model, action, direction, 0);
    const TRoleFrameInfo* f = slot < 0 ? nullptr : BodySlots[slot].Frame(frame);
    if (!f) return;
    const int32_t offsetY = scaled ? 3 * f->OffsetY / 4 : f->OffsetY;
    DrawNpcFrame(x, ry + offsetY + dy, hitObject, sprite, 4, 0, 0, target, effect, checker);
  };
  // Kinds do not mean the same at both sizes. The shifted under-layer is kind 5 at full size but
  // kind 4 at three quarters, where 5 draws nothing. Kinds 1 to 3 pick marks 66002 to 66004 at
  // full size. Full-size kind 4 sits a fixed 51 below ry, needing no body frame.
  if (!small) {
    if (kind == 0) underSet(0);
    if (kind >= 1 && kind <= 3) footMark(66001 + kind, false, 15, 0);
    if (kind == 4) DrawNpcFrame(x, ry + 51, hitObject, 66002, 4, 0, 0, target, effect, 0);
    if (kind == 5) underSet(shift);
  } else {
    if (kind == 0) underSet(0);
    if (kind == 1) footMark(66002, true, 0, 1);
    if (kind == 2 || kind == 3) footMark(66001 + kind, false, 15, 0);
    if (kind == 4) underSet(shift);
  }
}

// Draws from back to front: the under-layer, then body and costume parts in the order
// GetRoleLayerOrder gives. Parts that cannot be loaded are left out without stopping the others.
void Tmainrole::DrawCharacter(bool small, int32_t x, int32_t y, void* hitObject, int32_t model,
                              int32_t action, int32_t direction, int32_t frame,
                              std::array<uint16_t, 3>& items, Twb_PlainPic& target, int32_t effect,
                              bool noBody, uint8_t withUnder, bool withItems, uint8_t underKind,
                              uint8_t underShift) {
  if (!DrawsAsCharacter(model)) return;
  // Special models are drawn as sprites instead: the items, the effect and the under-layer
  // arguments are not passed on, and the function ends here.
  if (IsSpecialModel(model)) {
    MapSpecialModel(model);
    if (action == 7) action = 2;
    if (small)
      DrawSpritePart2(x, y, hitObject, model, action, direction, frame, target, 0, 0, 1, 1, 0, 0);
    else
      DrawSpritePart(x, y, hitObject, model, action, direction, frame, target, 0, 0, 1, 1, 0, 0);
    return;
  }
  action = CharacterAction(model, action);
  if (direction < 0 || direction > 7) direction = 4;
  const int32_t ry = ReferenceY(model, y, small);
  NormaliseFirstItem(items);
  // At three quarters any nonzero withUnder counts, at full size only 1.
  if (small ? withUnder != 0 : withUnder == 1)
    DrawUnderLayer(small, x, ry, hitObject, model, action, direction, frame, target, effect,
                   underKind, underShift);
  std::array<uint16_t, 4> order{0, 1, 2, 3};
  GetRoleLayerOrder(model, direction, order);
  for (uint16_t layer : order) {
    // noBody governs layer 0 and withItems the three costume layers, so either can be drawn
    // without the other.
    if (layer == 0 ? noBody : !withItems) continue;
    TSpriteFrames* set;
    const TStampedPalette* palette;
    // Layer n above 0 wears items[n - 1]; layer 0 has no item and is given 0.
    if (!LoadLayer(layer, model, action, direction, layer ? items[layer - 1] : 0, set, palette))
      continue;
    DrawSetFrame(*set, layer == 0 ? BodyRoom() : CostumeRoom(), frame, *palette, x, ry, 0, small, 0,
                 effect, hitObject, target);
  }
}

void Tmainrole::DrawManFrame(int32_t x, int32_t y, void* hitObject, int32_t model, int32_t action,
                             int32_t direction, int32_t frame, std::array<uint16_t, 3>& items,
                             Twb_PlainPic& target, int32_t effect, bool noBody, uint8_t withUnder,
                             bool withItems, uint8_t underKind, uint8_t underShift) {
  DrawCharacter(false, x, y, hitObject, model, action, direction, frame, items, target, effect,
                noBody, withUnder, withItems, underKind, underShift);
}

void Tmainrole::DrawManFrame2(int32_t x, int32_t y, void* hitObject, int32_t model, int32_t action,
                              int32_t direction, int32_t frame, std::array<uint16_t, 3>& items,
                              Twb_PlainPic& target, int32_t effect, bool noBody, uint8_t withUnder,
                              bool withItems, uint8_t underKind, uint8_t underShift) {
  DrawCharacter(true, x, y, hitObject, model, action, direction, frame, items, target, effect,
                noBody, withUnder, withItems, underKind, underShift);
}

// Follows the full-size path of DrawCharacter with no under-layer and no switch for the items.
// There is no DrawsAsCharacter test: a model without a record fails in LoadLayer for every layer,
// and nothing is drawn.
void Tmainrole::DrawRoleInRect(int32_t x, int32_t y, int32_t model, int32_t action,
                               int32_t direction, int32_t frame, std::array<uint16_t, 3>& items,
                               platform::Surface& display, const Rect& clipRect, int32_t effect,
                               bool noBody) {
  if (IsSpecialModel(model)) {
    MapSpecialModel(model);
    if (action == 7) action = 2;
    DrawRoleOnCanvas(x, y, model, action, direction, frame, display, Rect{}, 0);
    return;
  }
  action = CharacterAction(model, action);
  if (direction < 0 || direction > 7) direction = 4;
  // Windows show the figure at full size only, hence the fixed false.
  const int32_t ry = ReferenceY(model, y, false);
  NormaliseFirstItem(items);
  std::array<uint16_t, 4> order{0, 1, 2, 3};
  GetRoleLayerOrder(model, direction, order);
  for (uint16_t layer : order) {
    if (layer == 0 && noBody) continue;
    TSpriteFrames* set;
    const TStampedPalette* palette;
    if (!LoadLayer(layer, model, action, direction, layer ? items[layer - 1] : 0, set, palette))
      continue;
    // Goes straight to the surface and is confined to clipRect, without the hit object that
    // DrawSetFrame carries.
    DrawOnDisplay(*set, layer == 0 ? BodyRoom() : CostumeRoom(), frame, *palette, x, ry, effect,
                  display, clipRect);
  }
}
