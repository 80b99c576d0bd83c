// TVorn_OrgsNews: the own organisation's war as a two-column list, the organisations on the
// left and their state on the right: first the current war (who declared war on whom, who asked
// whom for help, when it ends), then the allied organisations. Read only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/society/org_column_list.h"
#include "ui/form_global.h"

// The game calendar value as "<month>月<day>日<double hour>时<quarter>刻"; empty for 0 and
// below.
std::string FormatGameTime(int32_t value);

class TVorn_OrgsNews : public TVorn_OrgColumnList {
 public:
  static constexpr size_t kRecordSize = 703;

  TVorn_OrgsNews();

  void Paint() override;
  void Close() override;

  // The news record; cut short, its whole allies are listed, and the war only with its three
  // names whole.
  void ShowNews(std::string_view news);

  int32_t TitlePicture = -1;

 protected:
  int32_t SecondColumnX(const std::string& text) const override;

 private:
  void AddWar(const std::string& own, const std::string& a, const std::string& b,
              const std::string& c, const std::string& tail);
};

inline FormGlobal<TVorn_OrgsNews> OrgsNews;
