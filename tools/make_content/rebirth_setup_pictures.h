// The picture of the third-rebirth practice set-up window: its light body.
#pragma once

class MrgWriter;

void AddRebirthSetupPictures(MrgWriter& menu);
