// What Assistant answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/port.h"

class Twb_Form;
class Twb_GrBasic;

class AssistantPort {
 public:
  virtual ~AssistantPort() = default;
  // While it runs, its check box is cleared, which stops it.
  virtual void StopAutoCompose() { NotBuilt("StopAutoCompose"); }
  // While it runs, its success count gains one and its label shows "成功：" and the count.
  virtual void CountComposeSuccess() { NotBuilt("CountComposeSuccess"); }
  // While it runs, its failure count gains one and its label shows "失败：" and the count.
  virtual void CountComposeFailure() { NotBuilt("CountComposeFailure"); }

  // The assistant's window shown or hidden (the F12 key).
  virtual void ToggleAssistant() { NotBuilt("ToggleAssistant"); }

  // The play assistant's window is hidden after the role record.
  virtual void HideAssistant() { NotBuilt("HideAssistant"); }
};
