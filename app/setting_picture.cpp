#include "app/setting_picture.h"

#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"

int32_t FindSettingPicture(const char* traditionalName, const char* simplifiedName) {
  return FindKitPicture(IsSimplifiedChinese(0) ? simplifiedName : traditionalName);
}
