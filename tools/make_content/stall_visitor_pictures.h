// The sales stall visitor's window: its body with the goods list, the purchase box beside it
// and the price column.
#pragma once

class MrgWriter;

void AddStallVisitorPictures(MrgWriter& menu);
