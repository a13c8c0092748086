// Opens a window of the calculator's menu beside the calculator, modeless, with
// the calculator as its parent.
#pragma once

#include "app/calc_window.h"
#include "platform/ui/application.h"

template <class TWindowClass> void OpenModeless(TCalcWindow& calculator, const char* resourceName)
{
    if (TApplication* app = GetApplication())
        app->MakeWindow(new TWindowClass(&calculator, resourceName));
}
