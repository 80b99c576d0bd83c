// What keeps the own role off a ship: the companions and goods a ship does not take.
#pragma once

// The refusal's notice text, tested in the order pet, mercenary, escort goods, horse; nullptr
// when the role may board.
const char* BoardingRefusal();
