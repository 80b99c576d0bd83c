// The war shop's content: the six shop tables "dat\dthing.tbl" .. "dat\dthing6.tbl" (500 records
// of 96 bytes: item, count, price) and the shop's own pictures (the own items' well "Dota115" and
// the buy and sell tabs "Buy004(s)" and "Buy005(s)").
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

void AddWarShopPictures(MrgWriter& menu, FontFace& face);
void WriteWarShopTables(const OutputFolder& data);
