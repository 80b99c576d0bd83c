/*
 * Maps attribute codes and deity kinds to names by range-checked table lookup. Attribute codes use
 * two tables, so 12 reads index 1 of the second, and an unknown code gives an empty text.
 */
#include "windows/chat/lists/choice_tables.h"

namespace choice {

const char* AttributeName(int32_t code) {
  static constexpr const char* kNames[] = {"视", "隐", "召", "唤"};
  static constexpr const char* kHighNames[] = {"爆", "回", "吸", "补", "攻", "防", "反"};
  if (code >= 1 && code <= 4) return kNames[code - 1];
  if (code >= 11 && code <= 17) return kHighNames[code - 11];
  return "";
}

const char* DeityName(int32_t kind) {
  static constexpr const char* kNames[] = {"二郎神", "水  神", "哪  咤",
                                           "雷震子", "花  神", "土地公"};
  return kind >= 1 && kind <= 6 ? kNames[kind - 1] : nullptr;
}

}  // namespace choice
