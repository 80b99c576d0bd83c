// What the self-created art suites share: a role able to create an art, and the yes button of
// the question the creation asks.
#pragma once

#include <string>

// A role that meets the first set (combat experience, fame, world experience, insight, study
// points and basic inner force), holds 玄铁剑法 (1042) at 60 as its sword art in use, basic sword
// at 60 and the sword in hand.
inline const std::string kCreatorWorld =
    "enter-world 51 9001 300 400 attr:43:5000000 attr:61:2000 attr:68:2000 attr:32:45 "
    "attr:40:65200 basic:5:60 basic:2:60 skill:0:1042:60 slot:2:1042 worn:6:11001/0/200\n"
    "arrive\n";

inline const std::string kQuestionYes = "362 307";
