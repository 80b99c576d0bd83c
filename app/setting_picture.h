// The account windows draw a picture in two forms, one for each text setting; the choice is
// made when a window is created and holds for its life.
#pragma once

#include <cstdint>

// The picture of the simplified-text form when traditional texts are off, else the other.
int32_t FindSettingPicture(const char* traditionalName, const char* simplifiedName);
