/*
 * Keeps a process-wide list of command ranges and their actions. Registering the same range again
 * replaces its action, and a command runs the action of the first range, in registration order,
 * that contains it.
 */
#include "app/menu_commands.h"

#include <vector>

namespace {

struct TRegistered {
    int First;
    int Last;
    TMenuAction Action;
};

std::vector<TRegistered>& Registered()
{
    // A function-local static is built on first use, so registration from other files' start-up
    // code finds it ready.
    static std::vector<TRegistered> registered;
    return registered;
}

} // namespace

void RegisterMenuCommands(int first, int last, TMenuAction action)
{
    for (TRegistered& entry : Registered()) {
        if (entry.First == first && entry.Last == last) {
            entry.Action = action;
            return;
        }
    }
    Registered().push_back({first, last, action});
}

bool RunMenuCommand(TCalcWindow& calculator, int command)
{
    for (const TRegistered& entry : Registered()) {
        if (command >= entry.First && command <= entry.Last) {
            entry.Action(calculator, command);
            return true;
        }
    }
    return false;
}
