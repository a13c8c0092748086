/*
 * Copies a file with CopyWithStamp under a wait cursor, using a buffer allocated for this call
 * alone, and shows any result other than Copied in an error box.
 */
#include "filetools/stamped_copy.h"

#include "filetools/copy_routine.h"
#include "platform/ui/window_api.h"

void StampedCopy(HWND owner, const std::string& source, const std::string& target)
{
    SetCursor(TCursor::Wait);
    TCopyBuffer buffer;
    buffer.Allocate();
    const TCopyResult result = CopyWithStamp(source, target, buffer);
    SetCursor(TCursor::Arrow);
    if (result != TCopyResult::Copied)
        MessageBox(owner, CopyResultText(result), "Derav Copy File", MB_ICONERROR);
}
