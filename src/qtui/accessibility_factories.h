#pragma once
// Our widgets' accessibility interfaces come from factories that Qt asks, in
// turn, for every widget; each one is installed once per process.
#include <QAccessible>

namespace qtui {

void installFactoryOnce(QAccessible::InterfaceFactory factory);

}  // namespace qtui
