/*
 * Solid brushes live on the heap; the one static hollow brush is never deleted.
 */
#include "platform/ui/win_types.h"

HBRUSH CreateSolidBrush(COLORREF color) { return new TBrush{color, false}; }

HBRUSH GetStockHollowBrush()
{
    static TBrush hollow{0, true};
    return &hollow;
}

void DeleteObject(HBRUSH brush)
{
    if (brush && brush != GetStockHollowBrush())
        delete brush;
}
