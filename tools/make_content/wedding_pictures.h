// The pictures of the wedding booking calendar and the wedding prize window.
#pragma once

class MrgWriter;

void AddWeddingPictures(MrgWriter& menu);
