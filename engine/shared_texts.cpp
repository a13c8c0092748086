/*
 * The one program-wide copy of each shared text, all starting empty.
 */
#include "engine/shared_texts.h"

std::string EntryDigits;
std::string WorkText;
std::string DisplayCopy;
