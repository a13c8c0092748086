/*
 * Carries the window, dialog item, menu, message box, cursor, clipboard, string and program-start
 * calls over to Qt widgets and actions. Controls are found by id through TWindow::Control. Menu
 * items are QActions found by the command id stored in their data, searching through submenus.
 * When a TUiSeam is installed, MessageBox and MessageBeep go to it instead of Qt, WinExec asks it
 * first, and WinHelp tells it before the real viewer opens.
 */
#include "platform/ui/window_api.h"

#include "platform/dos/dos_paths.h"
#include "platform/system/program_start.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/controls.h"
#include "platform/ui/qt/help_window.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/resources_registry.h"
#include "platform/ui/test_seam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace {

QWidget* ControlOf(HWND window, int id) { return window ? window->Control(id) : nullptr; }

QAction* FindAction(const QList<QAction*>& actions, int command, QMenu** holder, QMenu* in)
{
    for (QAction* action : actions) {
        // Submenus are searched depth first; holder receives the menu that directly contains the
        // match, and nullptr for an item on the bar itself.
        if (action->menu()) {
            if (QAction* found = FindAction(action->menu()->actions(), command, holder, action->menu()))
                return found;
        } else if (action->data().isValid() && action->data().toInt() == command) {
            if (holder)
                *holder = in;
            return action;
        }
    }
    return nullptr;
}

QAction* FindMenuItem(HMENU menu, int command, QMenu** holder = nullptr)
{
    return menu && menu->Bar ? FindAction(menu->Bar->actions(), command, holder, nullptr) : nullptr;
}

QMessageBox::Icon IconOf(unsigned flags)
{
    // Only one icon is chosen, and a value that is not exactly one of these four shows no icon.
    switch (flags & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

void SetWindowText(HWND window, const std::string& text)
{
    if (window)
        window->setWindowTitle(QString::fromStdString(text));
}

void SetDlgItemText(HWND window, int id, const std::string& text)
{
    QWidget* control = ControlOf(window, id);
    const QString value = QString::fromStdString(text);
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(value);
    // Edits keep their accessible name when their text changes; other controls take the new text
    // without '&' as their name, and an empty text leaves the old name in place.
    if (control && !value.isEmpty() && !qobject_cast<QLineEdit*>(control)) {
        const QString name = QString(value).remove('&');
        if (control->accessibleName() != name)
            control->setAccessibleName(name);
    }
}

std::string GetDlgItemText(HWND window, int id, int limit)
{
    QWidget* control = ControlOf(window, id);
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        text = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        text = combo->currentText();
    // At most limit - 1 characters are returned: limit 5 on "Hello" gives "Hell", and a limit of 0
    // or less gives an empty string.
    return limit <= 0 ? std::string() : text.left(limit - 1).toStdString();
}

bool HasDlgItem(HWND window, int id) { return ControlOf(window, id) != nullptr; }

void SetButtonState(HWND window, int id, bool pushed)
{
    if (auto* button = qobject_cast<QAbstractButton*>(ControlOf(window, id)))
        button->setDown(pushed);
}

void CheckDlgButton(HWND window, int id, int check)
{
    if (auto* button = qobject_cast<QAbstractButton*>(ControlOf(window, id))) {
        // The button is made checkable first, because setChecked has no effect on a button that is
        // not checkable.
        button->setCheckable(true);
        button->setChecked(check != 0);
    }
}

int IsDlgButtonChecked(HWND window, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(window, id));
    // A missing control or one that is not a button reads as unchecked, 0.
    return button && button->isChecked() ? 1 : 0;
}

void UpdateWindow(HWND window)
{
    // Repaints at once only when the window is visible; a hidden window is left alone.
    if (window && window->isVisible())
        window->repaint();
}

void ShowWindow(HWND window, int command)
{
    if (!window)
        return;
    switch (command) {
    case SW_HIDE:
        window->hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        window->showMinimized();
        break;
    case SW_SHOWNORMAL:
        window->showNormal();
        break;
    // Every other command, maximised ones included, just shows the window in its current state.
    default:
        window->show();
        break;
    }
}

bool IsIconic(HWND window) { return window && window->isMinimized(); }

void SetWindowTopmost(HWND window, bool topmost)
{
    // Nothing happens when the flag already has the wanted value, so the window is not hidden and
    // shown again for no change.
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // Visibility and state are saved first because changing the flag hides the window; a window
    // that was shown comes back in its old state, for example still maximised.
    const bool visible = window->isVisible();
    const Qt::WindowStates state = window->windowState();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost); // this hides the window
    if (visible) {
        window->setWindowState(state);
        window->show();
    }
}

bool IsWindowTopmost(HWND window)
{
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void InvalidateRect(HWND window)
{
    if (window)
        window->ApplyColors();
}

HWND FindWindow(const std::string& className, const std::string& caption)
{
    for (TWindow* window : LiveWindows())
        if (QString::fromStdString(window->ClassName).compare(QString::fromStdString(className), Qt::CaseInsensitive) == 0 &&
            window->windowTitle() == QString::fromStdString(caption) && window->Object)
            return window;
    return nullptr;
}

TDialog* ObjectOf(HWND window) { return window ? window->Object : nullptr; }

HMENU GetMenu(HWND window) { return window && window->Menu.Bar ? &window->Menu : nullptr; }

void CheckMenuItem(HMENU menu, int command, unsigned flags)
{
    if (QAction* action = FindMenuItem(menu, command)) {
        // An item without its mark shows no box either, as the old menus drew it.
        const bool checked = (flags & MF_CHECKED) != 0;
        // GetMenuState reads this property, not isChecked.
        action->setProperty("tc-checked", checked);
        action->setCheckable(checked);
        action->setChecked(checked);
    }
}

bool InsertMenu(HMENU menu, int before, int command, const std::string& text)
{
    QMenu* holder = nullptr;
    // The new item goes in front of the item with command before, inside that item's own menu; an
    // item on the bar itself has no holder, so the call fails.
    QAction* anchor = FindMenuItem(menu, before, &holder);
    if (!anchor || !holder)
        return false;
    auto* action = new QAction(QString::fromStdString(text), holder);
    holder->insertAction(anchor, action);
    // BindMenuItem on the bar's parent, the owning TWindow, links the new action to command.
    static_cast<TWindow*>(menu->Bar->parentWidget())->BindMenuItem(action, command);
    return true;
}

bool InsertMenuSeparator(HMENU menu, int before, int command)
{
    QMenu* holder = nullptr;
    QAction* anchor = FindMenuItem(menu, before, &holder);
    if (!anchor || !holder)
        return false;
    auto* separator = new QAction(holder);
    separator->setSeparator(true);
    // The separator keeps a command id so that DeleteMenu can find and remove it later.
    separator->setData(command);
    holder->insertAction(anchor, separator);
    return true;
}

bool DeleteMenu(HMENU menu, int command)
{
    QMenu* holder = nullptr;
    QAction* action = FindMenuItem(menu, command, &holder);
    if (!action || !holder)
        return false;
    holder->removeAction(action);
    // The action is freed once control returns to the event loop.
    action->deleteLater();
    return true;
}

int GetMenuState(HMENU menu, int command)
{
    QAction* action = FindMenuItem(menu, command);
    // Returns -1 for an unknown command, otherwise MF_CHECKED or 0.
    if (!action)
        return -1;
    return action->property("tc-checked").toBool() ? static_cast<int>(MF_CHECKED) : 0;
}

std::string GetMenuString(HMENU menu, int command)
{
    QAction* action = FindMenuItem(menu, command);
    return action ? action->text().toStdString() : "";
}

int MessageBox(HWND owner, const std::string& text, const std::string& title, unsigned flags)
{
    // With a seam installed no dialog is shown, and the seam's answer is returned as it is.
    if (TUiSeam* seam = InstalledUiSeam())
        return seam->MessageBox(owner, text, title, flags);
    QMessageBox box(IconOf(flags), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, owner);
    // Any other button setting gets a lone OK button.
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    // Ok, and any result not listed above, map to IDOK.
    default:
        return IDOK;
    }
}

void MessageBeep(unsigned type)
{
    if (TUiSeam* seam = InstalledUiSeam())
        seam->Beep(type);
    else
        QApplication::beep();
}

void SetCursor(TCursor cursor)
{
    // waiting keeps the override cursor pushed at most once, because Qt stacks override cursors
    // and each one needs its own restore.
    static bool waiting = false;
    if (cursor == TCursor::Wait && !waiting) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waiting = true;
        // Back to the arrow once the loop runs again, as the old system set it
        // at the next mouse move.
        QTimer::singleShot(0, [] { SetCursor(TCursor::Arrow); });
    } else if (cursor == TCursor::Arrow && waiting) {
        QApplication::restoreOverrideCursor();
        waiting = false;
    }
}

void SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

std::string GetClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

std::string LoadString(int id, int maxChars)
{
    const TStringEntry* entry = FindString(id);
    if (!entry || maxChars <= 0)
        return "";
    // maxChars counts bytes of the stored text, so maxChars 3 on "Hello" gives "Hel".
    return std::string(entry->Text.substr(0, static_cast<std::size_t>(maxChars)));
}

int WinExec(const std::string& commandLine, int)
{
    if (TUiSeam* seam = InstalledUiSeam()) {
        // The seam gets the host path of the current directory, or an empty string when that
        // cannot be resolved.
        const auto here = dos::Resolve(".");
        // A seam that refuses the launch makes the call return 33 without starting anything.
        if (!seam->WinExec(commandLine, here ? here->Host : ""))
            return 33;
    }
    // Reached with no seam installed, or with one that agreed; the program is then started.
    return StartProgram(commandLine);
}

void WinHelp(HWND owner, const std::string& file, unsigned command, const std::string& keyword)
{
    if (TUiSeam* seam = InstalledUiSeam())
        seam->WinHelp(owner, file, command, keyword);
    // The viewer opens even when a seam is installed; the seam only hears of the call.
    ShowHelp(file, command, keyword);
}
