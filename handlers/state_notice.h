// Message 20: a notice of the server's state, shown by its kind.
#pragma once

#include <string>

// [kind:1] then the notice text. Kinds 1, 3 and 13 go to the message log on channels 10, 12 and
// 14 (a system notice also carries the server's time and saving state); kinds 2 and 5 to 12 go
// to the second message window on channels 21 and 21 to 28; the daily stamp (kind 4) comes with
// its window. An empty message is logged and dropped.
void HandleStateNotice(const std::string& payload);
