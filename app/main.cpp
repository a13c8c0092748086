/*
 * Reads or creates the settings file, then exits without opening any window.
 */
#include "app/calc_config.h"

int main()
{
    LoadOrCreateConfig();
    return 0;
}
