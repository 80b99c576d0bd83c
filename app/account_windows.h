// The windows of the login and role stages. Stand-ins until the login road is built: each is an
// empty window that the stage controller creates, registers and frees as its stage says.
#pragma once

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_LoginForm : public Twb_Form {};
class Twb_DarkCodeForm : public Twb_Form {};
class Twb_NewRoleForm : public Twb_Form {};
class Twb_MonthPop : public Twb_Form {};
class Twb_DatePop : public Twb_Form {};

inline Global<Twb_LoginForm> LoginForm;
inline Global<Twb_DarkCodeForm> DarkCodeForm;
inline Global<Twb_NewRoleForm> NewRoleForm;
inline Global<Twb_MonthPop> MonthPop;
inline Global<Twb_DatePop> DatePop;
