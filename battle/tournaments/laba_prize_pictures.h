// The slot machine's prize pictures: the named picture each prize item is shown with.
#pragma once

#include <cstdint>
#include <string>

// The picture name of a prize item; empty for an item that is not a prize.
std::string LabaPrizePictureName(uint16_t itemNumber);
