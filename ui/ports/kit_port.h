// What Kit answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/port.h"
#include "ui/kit_records.h"

class Twb_Form;
class Twb_GrBasic;

class KitPort {
 public:
  virtual ~KitPort() = default;
  // The cursor's love flag, set while the own man is paired.
  virtual void SetLoveFlag(bool /*on*/) {}

  // ---- Beside the ships ----
  // The cursor's last ground point.
  virtual std::pair<int32_t, int32_t> LastGroundPoint() const { return {0, 0}; }

  // The man the escape is fought against: the window manager's current target.
  virtual int32_t EscapeTarget() const { return 0; }

  // The cursor: whether it carries something; carrying, and whether it draws the carried item's
  // icon at the mouse (a dragged item picture) or leaves that to the carrier.
  virtual bool CursorCarries() const { return false; }
  virtual void SetCursorCarrying(bool /*carrying*/, bool /*showIcon*/) {}

  // Ends the cursor's tool modes before the amusement hall opens.
  virtual void EndToolModes() {}
  // The window manager keeps a game-master order for the server's answer and the repeat key.
  virtual void KeepGmOrder(const GmOrder& /*order*/) {}
};
