/*
 * Hands the arguments after the program name to the backup command.
 */
#include "filetools/backup_command.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    return RunBackupCommand({argv + 1, argv + argc}, {std::cout, std::cerr, isatty(STDERR_FILENO) != 0});
}
