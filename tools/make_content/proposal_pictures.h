// The pictures of the marriage proposal's answer and the wedding invitation card.
#pragma once

class MrgWriter;

void AddProposalPictures(MrgWriter& menu);
