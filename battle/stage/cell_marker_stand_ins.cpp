// Waiting for the cells' marks and the cursor cell: each logs its wait once.
#include "base/port.h"
#include "battle/stage/my_image.h"

void TMyImage::DrawCellMarkers() { NotBuilt("DrawCellMarkers"); }
void TMyImage::DrawCursorCell() { NotBuilt("DrawCursorCell"); }
