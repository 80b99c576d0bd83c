// The seam listing as text: a paragraph per interface with its waiting operations, then the
// totals, the interfaces nobody implements and the operation names several interfaces declare.
#pragma once

#include <string>
#include <vector>

#include "tools/seam_listing/seam_listing.h"

std::string ListingReport(const std::vector<InterfaceSeams>& interfaces);
