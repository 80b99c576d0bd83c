// The flash pictures a man shows: three drawers, each one picture.
#pragma once

#include <cstdint>

class Twb_Man;
class TSingleFlashPicDraw;

// Starts the picture in the first drawer that is off or already shows it, for `seconds`
// (0: for good); false when all three are busy with others or the picture cannot be had.
bool ShowFlashPicture(Twb_Man& man, int32_t pictureId, int32_t seconds);
// Resets the first drawer that holds the picture; false when none does.
bool StopFlashPicture(Twb_Man& man, int32_t pictureId);
// The first drawer holding the picture; the third when none does.
TSingleFlashPicDraw& FindFlashDrawer(Twb_Man& man, int32_t pictureId);
// Every drawer at the man once a frame, less the view's origin.
void DrawFlashPictures(Twb_Man& man, int32_t viewX, int32_t viewY);
