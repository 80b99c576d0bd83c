#include "windows/chat/lists/list_options.h"

#include "ui/ports/items_port.h"

namespace {

void RunOption(ListOption option, int32_t line) {
  if (Answers<ItemsPort> && SelectionList) Reach<ItemsPort>().Run(option, *SelectionList, line);
}

}  // namespace

ListProcedure ListOptionProcedure(ListOption option) {
  return [option](int32_t line) { RunOption(option, line); };
}

TNotifyEvent ListOptionButton(ListOption option) {
  return [option] { RunOption(option, 0); };
}
