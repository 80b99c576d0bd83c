/*
 * The re-login is marked requested only after a successful capture, so a failed one leaves it
 * unmarked.
 */
#include "handlers/core/resumable_action.h"

#include "handlers/core/login_state.h"

bool TryResume() {
  if (!LoginState || LoginState->resumeRequested || !LoginState->resumeOption) return false;
  if (!ResumeCaptureLink || !ResumeCaptureLink->CaptureResumableAction()) return false;
  LoginState->resumeRequested = true;
  return true;
}
