/*
 * Carries the list box calls over to Qt. Each call wraps the control named by id in a TItems,
 * which serves a QListWidget or a QComboBox with the same item operations and makes its changes
 * with signals blocked. Controls whose "tc-sorted" property is set take new entries at
 * SortedInsertIndex. The find calls, the sorted insert and ListDir's merge use the shared list
 * rules.
 */
#include "platform/ui/list_rules.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

// The items of a list box or a combo box, whichever the control is.
class TItems {
  public:
    TItems(HWND window, int id)
        : Control(window ? window->Control(id) : nullptr), List(qobject_cast<QListWidget*>(Control)),
          Combo(qobject_cast<QComboBox*>(Control))
    {
    }
    bool Valid() const { return List || Combo; }
    bool Sorted() const { return Control && Control->property("tc-sorted").toBool(); }
    int Count() const { return List ? List->count() : Combo ? Combo->count() : 0; }
    std::string Text(int i) const
    {
        // Out-of-range indexes, negative ones included, give an empty string.
        if (i < 0 || i >= Count())
            return {};
        return (List ? List->item(i)->text() : Combo->itemText(i)).toStdString();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Count(); ++i)
            texts.push_back(Text(i));
        return texts;
    }
    void Insert(int i, const std::string& text)
    {
        // Signals are blocked so that changes made by the program raise no selection or edit
        // notifications.
        const QSignalBlocker block(Control);
        if (List) {
            List->insertItem(i, QString::fromStdString(text));
        } else {
            // A new item selects nothing, as in the old combo boxes.
            const int current = Combo->currentIndex();
            Combo->insertItem(i, QString::fromStdString(text));
            // Qt makes the first item current when it fills an empty combo box; this undoes that.
            if (current < 0)
                Combo->setCurrentIndex(-1);
        }
    }
    void Remove(int i)
    {
        const QSignalBlocker block(Control);
        // takeItem hands the item over to the caller, so it is deleted here.
        if (List)
            delete List->takeItem(i);
        else
            Combo->removeItem(i);
    }
    void Replace(const QStringList& texts)
    {
        const QSignalBlocker block(Control);
        if (List) {
            List->clear();
            List->addItems(texts);
        } else if (Combo) {
            Combo->clear();
            Combo->addItems(texts);
            // As in Insert, a refilled combo box starts with nothing selected.
            Combo->setCurrentIndex(-1);
        }
    }
    void Clear()
    {
        const QSignalBlocker block(Control);
        if (List)
            List->clear();
        else if (Combo)
            Combo->clear();
    }
    int Current() const
    {
        const int i = List ? List->currentRow() : Combo ? Combo->currentIndex() : -1;
        // A list's current row counts only while that row is selected, because a QListWidget can
        // have a current row with no selection.
        if (List && (i < 0 || !List->item(i)->isSelected()))
            return LB_ERR;
        return i < 0 ? LB_ERR : i;
    }
    void SetCurrent(int i)
    {
        const QSignalBlocker block(Control);
        if (List) {
            List->setCurrentRow(i);
            // A negative index also clears the selection, so Current then reports LB_ERR.
            if (i < 0)
                List->clearSelection();
        } else if (Combo) {
            Combo->setCurrentIndex(i);
        }
    }

    QWidget* Control;
    QListWidget* List;
    QComboBox* Combo;
};

} // namespace

int ListAddString(HWND window, int id, const std::string& text)
{
    TItems items(window, id);
    if (!items.Valid())
        return LB_ERR;
    // An unsorted control appends, so with 3 items the new one gets index 3; the index where the
    // text went is returned.
    const int at = items.Sorted() ? SortedInsertIndex(items.Texts(), text) : items.Count();
    items.Insert(at, text);
    return at;
}

int ListDeleteString(HWND window, int id, int index)
{
    TItems items(window, id);
    if (!items.Valid() || index < 0 || index >= items.Count())
        return LB_ERR;
    items.Remove(index);
    // Returns the count left after removal, so 4 items give 3.
    return items.Count();
}

void ListResetContent(HWND window, int id) { TItems(window, id).Clear(); }

int ListGetCount(HWND window, int id) { return TItems(window, id).Count(); }

int ListGetCurSel(HWND window, int id) { return TItems(window, id).Current(); }

int ListSetCurSel(HWND window, int id, int index)
{
    TItems items(window, id);
    // A negative index is accepted and clears the current item, yet the call still reports LB_ERR.
    if (!items.Valid() || index >= items.Count())
        return LB_ERR;
    items.SetCurrent(index);
    return index < 0 ? LB_ERR : index;
}

std::string ListGetText(HWND window, int id, int index) { return TItems(window, id).Text(index); }

int ListFindString(HWND window, int id, int start, const std::string& text)
{
    // Texts copies every item, so each find makes a pass over the whole list.
    return FindListItem(TItems(window, id).Texts(), start, text, false);
}

int ListFindStringExact(HWND window, int id, int start, const std::string& text)
{
    return FindListItem(TItems(window, id).Texts(), start, text, true);
}

// All entries go in at once: a sorted list is merged and set anew, so a folder
// of many thousand files costs one sort, not a search per entry.
int ListDir(HWND window, int id, unsigned attrib, const std::string& pattern)
{
    TItems items(window, id);
    const std::vector<std::string> entries = DirectoryListing(pattern, attrib);
    if (!items.Valid() || entries.empty())
        return LB_ERR;
    // An unsorted control gets the entries appended in listing order and returns the index of the
    // last one: 2 old items plus 3 new ones gives 4.
    if (!items.Sorted()) {
        for (const std::string& entry : entries)
            items.Insert(items.Count(), entry);
        return items.Count() - 1;
    }
    std::vector<std::string> all = items.Texts();
    all.insert(all.end(), entries.begin(), entries.end());
    // Sorting indexes instead of strings lets the loop below find where the final new entry
    // landed; stable_sort keeps equal keys in order, with existing items before new ones.
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::vector<std::string> keys;
    keys.reserve(all.size());
    for (const std::string& text : all)
        keys.push_back(FoldedListKey(text));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(order.size()));
    int last = LB_ERR;
    for (std::size_t i = 0; i < order.size(); ++i) {
        texts.push_back(QString::fromStdString(all[order[i]]));
        // all.size() - 1 is the last directory entry, so last becomes its position in the merged
        // list.
        if (order[i] == all.size() - 1)
            last = static_cast<int>(i);
    }
    // One Replace swaps in the whole content instead of inserting entry by entry.
    items.Replace(texts);
    return last;
}

// Lines wider than the list may be scrolled to; Qt measures the lines itself.
void ListSetHorizontalExtent(HWND window, int id, int pixels)
{
    // Only whether pixels is positive matters, since Qt sizes the scroll range from the items.
    if (auto* list = qobject_cast<QListWidget*>(window ? window->Control(id) : nullptr))
        list->setHorizontalScrollBarPolicy(pixels > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void SetFixedPitchFont(HWND window, int id, int height)
{
    if (QWidget* control = window ? window->Control(id) : nullptr) {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // height is a pixel size applied to the system's fixed-width font.
        font.setPixelSize(height);
        control->setFont(font);
    }
}

void SetRedraw(HWND window, int id, bool redraw)
{
    if (QWidget* control = window ? window->Control(id) : nullptr) {
        // While updates are off the control does not repaint; turning them back on asks for one
        // repaint that shows the changes made meanwhile.
        control->setUpdatesEnabled(redraw);
        if (redraw)
            control->update();
    }
}

void SetFocusTo(HWND window, int id)
{
    if (QWidget* control = window ? window->Control(id) : nullptr)
        control->setFocus();
}

void SetEditLimit(HWND window, int id, int characters)
{
    if (auto* edit = qobject_cast<QLineEdit*>(window ? window->Control(id) : nullptr))
        edit->setMaxLength(characters > 0 ? characters : 0);
}
