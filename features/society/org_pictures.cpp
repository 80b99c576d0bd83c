/*
 * Resolves a picture name to its kit picture number, "org007" becoming "org007s" under the
 * simplified setting.
 */
#include "features/society/org_pictures.h"

#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"

int32_t OrgPicture(const std::string& name, const std::string& simplified) {
  if (!IsSimplifiedChinese(0)) return FindKitPicture(name);
  return FindKitPicture(simplified.empty() ? name + "s" : simplified);
}
