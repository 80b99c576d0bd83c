// The automatic re-login's decision at a lost connection: with the per-role resume option on,
// whether the role was busy with an action worth taking up again (the capture also records it).
// The shell installs the capture (Twb_PendingAction); until it does, no action is resumable.
#pragma once

#include "base/globals.h"

class ResumeCapture {
 public:
  virtual ~ResumeCapture() = default;
  virtual bool CaptureResumableAction() { return false; }
  // Once the role has arrived on a map: the captured action is taken up again.
  virtual void ResumeOnArrival() {}
};

inline Global<ResumeCapture> ResumeCaptureLink;

// The resume test of every lost-connection path: the re-login is not yet under way, the
// per-role option is on and an action was captured. When it holds, the re-login is marked under
// way and the caller quits at once, without a message.
bool TryResume();
