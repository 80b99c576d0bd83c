// What the home and headquarters layout editors share: footprints on the cell grid, the view
// they scroll over a layout drawn alone, the "Mark12" cell markers, and the routing of the
// window manager's input to an editor.
#pragma once

#include <cstdint>

#include "platform/keys.h"
#include "ui/kit_records.h"

class Twb_Mem8bit;

// The cells an object covers: its anchor is the corner with the largest x and y.
struct FootprintArea {
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // inclusive cells
};

inline FootprintArea FootprintOf(int32_t x, int32_t y, int32_t width, int32_t depth) {
  return {x - width + 1, y - depth + 1, x, y};
}

inline bool Intersects(const FootprintArea& a, const FootprintArea& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

inline bool Holds(const FootprintArea& area, int32_t x, int32_t y) {
  return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

// The view over a layout drawn alone: it stays on the grid, 800 pixels across and 512 down.
struct EditorView {
  int32_t& x;
  int32_t& y;
  int32_t gridW = 0, gridH = 0;

  void Clamp();
  // A pointer within 5 pixels of an edge moves the view a cell (96 across, 32 down).
  void EdgeScroll(int32_t pointerX, int32_t pointerY);
  void ScrollByKey(int32_t direction);  // 1 up, 2 down, 3 left, 4 right
};

// Marker rows of the "Mark12" picture, each 96 x 33 pixels.
enum class EditorMarker : int32_t { kBlocked = 1, kRemove = 2, kMove = 3 };

// The marker drawn over a cell whose screen point is (x, y): its corner 48 left and 16 up.
void DrawEditorMarker(const Twb_Mem8bit* picture, EditorMarker marker, int32_t x, int32_t y);
// Whether a marker over the screen point would show at all.
bool EditorMarkerShows(int32_t x, int32_t y);

// The scroll direction of an arrow key (1 up, 2 down, 3 left, 4 right); 0 for other keys.
int32_t ArrowScrollDirection(int32_t key);

// The editors' tools while the button is held: 0 place, 1 remove, 2 lift, 3 put the lifted
// object down (once per press).
enum EditorTool : uint8_t { kToolPlace = 0, kToolRemove = 1, kToolMove = 2, kToolPutDown = 3 };

// The input a layout editor takes: pointer moves in its scene modes with men and alone; in the
// mode alone, the left press, the release and the arrow keys. True when taken.
template <class Layout>
bool RouteEditorInput(Layout& layout, uint8_t mode, uint8_t withMen, uint8_t alone,
                      const KitInput& input) {
  if (input.kind == InputKind::kMouseMove) {
    if (mode != withMen && mode != alone) return false;
    layout.SetPointer(input.x, input.y);
    return true;
  }
  if (mode != alone) return false;
  switch (input.kind) {
    case InputKind::kMouseDown:
      if (input.button == platform::kButtonLeft) layout.PressScene();
      return true;
    case InputKind::kMouseUp:
      layout.ReleaseScene();
      return true;
    case InputKind::kKeyDown: {
      const int32_t direction = ArrowScrollDirection(input.key);
      if (direction == 0) return false;
      layout.ScrollByKey(direction);
      return true;
    }
    default:
      return false;
  }
}

// The editor's own input, or, for its window, the right press while a tool is active: the
// current kind's next variant. True when taken.
template <class Layout, class Window>
bool ForwardEditorInput(Layout* layout, Window* window, bool toWindow, uint8_t mode,
                        uint8_t withMen, uint8_t alone, const KitInput& input) {
  if (!layout) return false;
  if (!toWindow) return RouteEditorInput(*layout, mode, withMen, alone, input);
  const bool rightPress =
      input.kind == InputKind::kMouseDown && input.button == platform::kButtonRight;
  if (!rightPress || !layout->editing || !window) return false;
  window->NextVariant();
  return true;
}

// A left press on the layout while a tool is active keeps the copy an undo brings back and
// holds the button; the release lets it go.
template <class Layout>
void PressEditorScene(Layout& layout) {
  if (!layout.editing) return;
  layout.SaveLayoutCopy();
  layout.buttonHeld = 1;
}
template <class Layout>
void ReleaseEditorScene(Layout& layout) {
  layout.buttonHeld = 0;
  layout.buttonReleased = 1;
}

// The tool at the cell under the pointer, each tick while the button is held; a lifted object
// goes down at the first tick of a press only, and then nothing is current.
template <class Layout>
void RunEditorTool(Layout& layout, uint8_t tool) {
  if (!layout.buttonHeld) return;
  const auto cell = layout.ScreenToCell(layout.pointerX, layout.pointerY);
  switch (tool) {
    case kToolPlace:
      layout.PlaceAt(cell.a, cell.b);
      break;
    case kToolRemove:
      layout.RemoveAt(cell.a, cell.b);
      break;
    case kToolMove:
      layout.PickUpAt(cell.a, cell.b);
      break;
    case kToolPutDown:
      if (layout.buttonReleased) {
        layout.PlaceAt(cell.a, cell.b);
        layout.LoadModel(0);
      }
      break;
    default:
      break;
  }
  layout.buttonReleased = 0;
}
