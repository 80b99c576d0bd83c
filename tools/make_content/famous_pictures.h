// The famous-family battle's pictures: the body of the hireling and duel-role choosers
// ("merc02"); their buttons, arrows and the war-loot shop's body are other windows' pictures.
#pragma once

class MrgWriter;

void AddFamousPictures(MrgWriter& menu);
