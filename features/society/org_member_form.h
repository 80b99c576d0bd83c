// The organisation's member list: the large list pop-up under a spaced title, made once and
// refilled with one line per member ("第n位阶  name", ordered by rank) each time it is asked for.
#pragma once

#include <string>
#include <vector>

#include "base/globals.h"
#include "features/society/air_light_list.h"

class Tvwo_OrgMemberForm : public Tvwo_AirLightList {
 public:
  Tvwo_OrgMemberForm() : Tvwo_AirLightList("alf001") {}
  void Draw(Twb_MenuHandler& handler) override;
};

inline Global<Tvwo_OrgMemberForm> OrgMemberForm;

// Made and registered on first use, placed, filled and shown.
void ShowOrgMemberList(const std::vector<std::string>& lines);
