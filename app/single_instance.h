// One copy of the program at a time: the running copy holds a lock on a file in
// $XDG_RUNTIME_DIR (else the Windows directory) until it ends.
#pragma once

// True when this is the only copy; the lock is held for the rest of the process.
bool AcquireSingleInstanceLock();
