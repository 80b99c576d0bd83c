// The pictures of the item mall: the full-screen background with its cart and information
// wells, the bulletin and side panels, the bulletin bar, the checkout, clear, tab and buy
// buttons, the arrows and the cart scroll's arrows (its thumb is the inventory's).
#pragma once

class FontFace;
class MrgWriter;

void AddMallPictures(MrgWriter& menu, FontFace& face);
