/*
 * Keeps one installed UI seam, null until InstallUiSeam sets it.
 */
#include "platform/ui/test_seam.h"

namespace {
TUiSeam* gSeam = nullptr;
}

void InstallUiSeam(TUiSeam* seam) { gSeam = seam; }

TUiSeam* InstalledUiSeam() { return gSeam; }
