// Message 185, the family of masters, training, the strong box, coaches and the event pack:
// [sub-code:1][fields]. Sub-codes 0 to 11 are the coaches' with the whole payload; from 12 on
// the sub-code is taken off and the rest goes on by it. The event pack's steps (41 to 44) are
// handled here, and the teaching, master, strong-box and man-state cases beside it.
#pragma once

#include <string>

// An empty payload is a RangeError.
void HandleMasterAndTraining(const std::string& payload);
