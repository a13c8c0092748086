/*
 * Keeps the program's resources in one global copy and answers lookups by name, ignoring case, or
 * by string id. Dialog templates passed to AddDialogTemplate are stored by address, so each must
 * outlive its lookups. They are searched only after the program's own dialogs.
 */
#include "platform/ui/resources_registry.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace {

TResources gResources;
std::vector<const TDialogTemplate*> gExtraDialogs;

bool SameName(std::string_view a, const std::string& b)
{
    // The comparison runs on QString so that case folding reaches beyond ASCII; "MainDlg" matches
    // "MAINDLG".
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

template <class T> const T* FindNamed(std::span<const T* const> items, const std::string& name)
{
    for (const T* item : items)
        if (SameName(item->Name, name))
            return item;
    return nullptr;
}

} // namespace

void SetProgramResources(const TResources& resources) { gResources = resources; }

void AddDialogTemplate(const TDialogTemplate& dialog)
{
    // A template added twice is kept only once.
    if (std::find(gExtraDialogs.begin(), gExtraDialogs.end(), &dialog) == gExtraDialogs.end())
        gExtraDialogs.push_back(&dialog);
}

const TDialogTemplate* FindDialogTemplate(const std::string& name)
{
    if (const TDialogTemplate* found = FindNamed(gResources.Dialogs, name))
        return found;
    return FindNamed(std::span<const TDialogTemplate* const>(gExtraDialogs), name);
}

const TMenuTemplate* FindMenuTemplate(const std::string& name) { return FindNamed(gResources.Menus, name); }

const TAcceleratorTable* LoadAccelerators(const std::string& name)
{
    return FindNamed(gResources.Accelerators, name);
}

const TStringEntry* FindString(int id)
{
    for (const TStringEntry& entry : gResources.Strings)
        if (entry.Id == id)
            return &entry;
    return nullptr;
}
