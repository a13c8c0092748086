/*
 * Joins the typed destination and the entry name only when the destination ends in a backslash or
 * colon, or contains a backslash.
 */
#include "filetools/copy_target.h"

std::string CopyTargetPath(const std::string& destination, const std::string& name)
{
    if (destination.ends_with('\\'))
        return destination + name;
    if (destination.ends_with(':') || destination.find('\\') != std::string::npos)
        return destination + "\\" + name;
    return destination;
}
