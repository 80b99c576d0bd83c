// What the sea-zone editor asks of the building window beside it. The window implements this and
// registers itself while it exists; the editor does nothing of it while none is registered.
#pragma once

#include <cstdint>
#include <string>

class SeaBuildLink {
 public:
  virtual ~SeaBuildLink() = default;
  // One device of the editor kind leaves the stock (after a facility is added) or comes back
  // (after an undamaged facility is removed).
  virtual void TakeDevice(uint8_t kind) = 0;
  virtual void ReturnDevice(uint8_t kind) = 0;
  // The window shown again (after a placement, a cancelled choice or the gate question).
  virtual void ShowForm() = 0;
  // The selected line becomes -1.
  virtual void ClearSelection() = 0;
};

// The registered window, or none.
SeaBuildLink* SeaBuildWindow();
void SetSeaBuildWindow(SeaBuildLink* window);
