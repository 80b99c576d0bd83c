/*
 * Each call reads the text setting or asks the platform layer; nothing is cached here.
 */
#include "gfx/simplified_chinese.h"

#include "gfx/text_setting.h"
#include "platform/codepage.h"

bool IsSimplifiedChinese(uint8_t kind) {
  if (kind == 0) return TraditionalTextSetting == 0;
  return platform::SystemLocaleIsSimplifiedChinese();
}
