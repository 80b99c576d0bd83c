// Message 20: a notice of the server's state, shown by its kind.
#pragma once

#include <string>

// [kind:1] then the notice text. Kinds 2 and 5 to 12 go to the second message window on
// channels 21 and 21 to 28; the kinds of the main log and the daily stamp come with their
// windows. An empty message is logged and dropped.
void HandleStateNotice(const std::string& payload);
