/*
 * Keeps a process-wide set of factory pointers, so a repeated install request does nothing.
 */
#include "qtui/accessibility_factories.h"

#include <set>

namespace qtui {

void installFactoryOnce(QAccessible::InterfaceFactory factory) {
    static std::set<QAccessible::InterfaceFactory> installed;
    if (installed.insert(factory).second) QAccessible::installFactory(factory);
}

}  // namespace qtui
