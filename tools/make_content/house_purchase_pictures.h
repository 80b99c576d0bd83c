// The house picture sheet of the house purchase view: the twenty house kinds, seven to a row.
#pragma once

class MrgWriter;

void AddHousePurchasePictures(MrgWriter& menu);
