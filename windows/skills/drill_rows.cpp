/*
 * Turns the first line shown into a thumb position and back for nine-row lists, leaving a list
 * that fits where it is.
 */
#include "windows/skills/drill_rows.h"

int32_t DrillStep(int32_t first, int32_t count, int32_t by) {
  if (count <= kDrillShownRows) return first;
  if (by < 0) return first >= 1 ? first - 1 : first;
  return first < count - kDrillShownRows ? first + 1 : first;
}

int32_t DrillThumbTop(int32_t first, int32_t count) {
  if (count <= kDrillShownRows) return kDrillThumbTop;
  // With 20 lines and first at 5, 172 * 5 / 11 gives 78, so the thumb stands at 156.
  return kDrillThumbTop + (kDrillThumbBottom - kDrillThumbTop) * first / (count - kDrillShownRows);
}

int32_t DrillFirstOfThumb(int32_t first, int32_t thumbTop, int32_t count) {
  if (count <= kDrillShownRows) return first;
  return (count - kDrillShownRows) * (thumbTop - kDrillThumbTop) /
         (kDrillThumbBottom - kDrillThumbTop);
}
