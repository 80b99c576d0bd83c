// The item exchange's recipes and the card collection's sets and bonuses.
#pragma once

class OutputFolder;

void WriteExchangeAndCardFiles(const OutputFolder& data);
