// The message loop's rule for exceptions: one that reaches the loop is dropped, a receive error
// with a line in the error log; the loop goes on with its next step.
#pragma once

#include "base/file_log.h"
#include "net/commute.h"

template <class Work>
void IgnoringExceptions(Work work) {
  try {
    work();
  } catch (const NetReceiveError& error) {
    WriteErrorLog(error.what());
  } catch (...) {
  }
}
