// TVorn_OrgCompetePrice: the bids of the organisations for one headquarters, numbered, with
// their prices right-aligned; read only.
#pragma once

#include <string>
#include <vector>

#include "features/society/org_column_list.h"
#include "ui/form_global.h"
#include "ui/ports/society_port.h"

class TVorn_OrgCompetePrice : public TVorn_OrgColumnList {
 public:
  void Paint() override;
  void Close() override;

  // The title, then the n-th bid as "n_name" with its price.
  void ShowBids(const std::string& title, const std::vector<HeadquartersBid>& bids);

  std::string Title;

 protected:
  int32_t SecondColumnX(const std::string& text) const override;
};

inline FormGlobal<TVorn_OrgCompetePrice> OrgCompetePrice;
