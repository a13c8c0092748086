/*
 * Builds a Qt dialog from a dialog template. The constructor makes the optional menu bar, then a
 * client widget sized in dialog units, then each control through CreateControl. Each control's Qt
 * signals become TMessage notifications that DispatchChild hands to the owning TDialog object.
 * Windows join a process-wide list when constructed and leave it when destroyed; at that point the
 * object's HWindow is cleared, and the object is deleted if OwnsObject is set. ApplyColors later
 * asks the object for its colours and pushes them into palettes; closing goes through reject,
 * which only sends IDCANCEL.
 */
#include "platform/ui/qt/window_widget.h"

#include "platform/ui/application.h"
#include "platform/ui/qt/controls.h"
#include "platform/ui/resources_registry.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>

namespace {

// Every constructed TWindow, in construction order; LiveWindows hands it out, and each window's
// destructor removes its own entry.
std::vector<TWindow*> gLiveWindows;

// Passes the view's length explicitly, so the view need not be null-terminated.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Statics are labels plus the shade and black-frame widgets. ApplyColors gives them the static
// colours and a see-through background, and BuildControl lets mouse events pass through the
// non-label ones.
bool IsStatic(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || dynamic_cast<const TShadeWidget*>(widget) ||
           dynamic_cast<const TBlackFrameWidget*>(widget);
}

// The desktop's colours, each set outright so that none is taken from the
// window's scheme: the menu bar keeps them whatever the scheme.
QPalette DesktopPalette()
{
    const QPalette desktop = QApplication::palette();
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, static_cast<QPalette::ColorRole>(role),
                             desktop.color(group, static_cast<QPalette::ColorRole>(role)));
    return palette;
}

// Only the WindowText role changes; the widget's other colours stay as they were. COLORREF keeps
// red in the low byte, so RGB(255, 0, 0) is 0x0000FF and becomes QColor(255, 0, 0).
void SetTextColor(QWidget* widget, COLORREF color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    widget->setPalette(palette);
}

} // namespace

// Dialog units map to a fixed 2 pixels on both axes, so a 94 by 133 template becomes 188 by 266
// pixels.
int TWindow::DluX(int units) { return units * 2; }
int TWindow::DluY(int units) { return units * 2; }

TWindow::TWindow(TDialog* object, const TDialogTemplate& dialog, QWidget* parent)
    : QDialog(parent), Object(object)
{
    gLiveWindows.push_back(this);
    setObjectName(Text(dialog.Name));
    setWindowTitle(Text(dialog.Caption));
    // CustomizeWindowHint turns off the default title-bar buttons, so only the ones the template
    // asks for appear: DS_SYSMENU adds the system menu and close box, and DS_MINIMIZEBOX adds the
    // minimize button.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (dialog.Style & DS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialog.Style & DS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setSizeGripEnabled(false);

    // top is the menu bar's height, so the client starts below the bar; it stays 0 when there is
    // no menu name or the name is not found.
    int top = 0;
    if (!dialog.Menu.empty()) {
        if (const TMenuTemplate* menu = FindMenuTemplate(std::string(dialog.Menu))) {
            BuildMenu(*menu);
            top = Menu.Bar->sizeHint().height();
        }
    }
    Client = new QWidget(this);
    Client->setObjectName("client");
    Client->setGeometry(0, top, DluX(dialog.Width), DluY(dialog.Height));
    QString label;
    // A left or centred static's text, with its & markers removed, becomes the accessible name of
    // each later control that has no text and no accessible name yet. That label carries on until
    // the next such static replaces it.
    for (const TControlTemplate& control : dialog.Controls) {
        BuildControl(control);
        QWidget* widget = Controls.count(control.Id) ? Controls[control.Id] : nullptr;
        if (control.Kind == TControlKind::StaticLeft || control.Kind == TControlKind::StaticCenter)
            label = Text(control.Text).remove('&');
        else if (widget && control.Text.empty() && !label.isEmpty() && widget->accessibleName().isEmpty())
            widget->setAccessibleName(label);
    }
    // The window is the client plus the menu bar. DS_SIZEBOX leaves it resizable at that starting
    // size, and any other style fixes the size. For a 94 by 133 template this gives 188 by 266
    // plus the bar's height.
    const QSize size(DluX(dialog.Width), DluY(dialog.Height) + top);
    if (dialog.Style & DS_SIZEBOX)
        resize(size);
    else
        setFixedSize(size);
    move(DluX(dialog.X), DluY(dialog.Y));
}

TWindow::~TWindow()
{
    gLiveWindows.erase(std::remove(gLiveWindows.begin(), gLiveWindows.end(), this), gLiveWindows.end());
    // HWindow is cleared even when the object outlives the window because OwnsObject is false, so
    // the object never keeps the destroyed window's handle.
    if (Object) {
        Object->HWindow = nullptr;
        if (OwnsObject)
            delete Object;
    }
}

// The template lists menus flat, with begin and end markers. open is a stack of the popups being
// filled, so a PopupBegin nests under the innermost open popup, or goes on the bar when none is
// open. Items and separators outside any popup are dropped, and so is a PopupEnd with nothing
// open.
void TWindow::BuildMenu(const TMenuTemplate& menu)
{
    Menu.Bar = new QMenuBar(this);
    // Keeping the bar inside the window lets resizeEvent lay it out and the client sit under it.
    Menu.Bar->setNativeMenuBar(false);
    Menu.Bar->setAutoFillBackground(true);
    std::vector<QMenu*> open;
    for (const TMenuTemplateItem& item : menu.Items) {
        switch (item.Line) {
        case TMenuLine::PopupBegin: {
            QMenu* popup = open.empty() ? Menu.Bar->addMenu(Text(item.Text)) : open.back()->addMenu(Text(item.Text));
            open.push_back(popup);
            break;
        }
        case TMenuLine::PopupEnd:
            if (!open.empty())
                open.pop_back();
            break;
        case TMenuLine::Separator:
            if (!open.empty())
                open.back()->addSeparator();
            break;
        case TMenuLine::Item: {
            if (open.empty())
                break;
            BindMenuItem(open.back()->addAction(Text(item.Text)), item.Command);
            break;
        }
        }
    }
}

// When CreateControl gives no widget, the control is skipped entirely: no id entry, no signals,
// and LastWasRadio is left unchanged.
void TWindow::BuildControl(const TControlTemplate& control)
{
    QWidget* widget = CreateControl(control, Client);
    if (!widget)
        return;
    Controls.emplace(control.Id, widget);
    AllControls.push_back(widget);
    // The first control of a template lies on top, the last at the bottom, as
    // the old dialogs stacked them: a panel listed last stays behind its buttons.
    widget->lower();
    // Shades and black frames can lie above later controls, so they pass mouse events to whatever
    // is beneath them; labels keep theirs.
    if (IsStatic(widget) && !qobject_cast<QLabel*>(widget))
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int id = control.Id;
    const bool radio = control.Kind == TControlKind::RadioButton || control.Kind == TControlKind::CustomRadio;
    if (radio) {
        // A run of radio buttons in template order excludes each other; a group
        // style starts a new run.
        if (!RadioGroup || !LastWasRadio || (control.Style & CS_GROUP)) {
            // In the backup template the two custom radios follow each other without CS_GROUP, so
            // they share one group; any other control between them would start a new one.
            RadioGroup = new QButtonGroup(this);
            RadioGroup->setExclusive(true);
        }
        RadioGroup->addButton(static_cast<QAbstractButton*>(widget));
    }
    LastWasRadio = radio;
    // tc-sorted records the template's CS_SORT on the widget. Each notification captures the id by
    // value and is dropped once Object is null.
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->setProperty("tc-sorted", (control.Style & CS_SORT) != 0);
        // Double clicks notify whatever the style; selection changes notify only with CS_NOTIFY.
        connect(list, &QListWidget::itemDoubleClicked, this, [this, id] {
            TMessage msg{id, LBN_DBLCLK, nullptr};
            if (Object)
                DispatchChild(*Object, msg);
        });
        if (control.Style & CS_NOTIFY)
            connect(list, &QListWidget::currentRowChanged, this, [this, id] {
                TMessage msg{id, LBN_SELCHANGE, nullptr};
                if (Object)
                    DispatchChild(*Object, msg);
            });
    }
    // activated is emitted only for the user's choice, so selections made in code send no
    // CBN_SELCHANGE.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setProperty("tc-sorted", (control.Style & CS_SORT) != 0);
        connect(combo, &QComboBox::activated, this, [this, id] {
            TMessage msg{id, CBN_SELCHANGE, nullptr};
            if (Object)
                DispatchChild(*Object, msg);
        });
    }
    // Any button widget, radios included, reports BN_CLICKED with its template id.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            TMessage msg{id, BN_CLICKED, nullptr};
            if (Object)
                DispatchChild(*Object, msg);
        });
    }
}

void TWindow::BindMenuItem(QAction* action, int command)
{
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, action, command] {
        // Only CheckMenuItem sets or clears a mark; choosing the item does not.
        action->setChecked(action->property("tc-checked").toBool());
        SendCommand(this, command);
    });
}

// nullptr for an id that no built control has.
QWidget* TWindow::Control(int id) const
{
    const auto found = Controls.find(id);
    return found == Controls.end() ? nullptr : found->second;
}

// With no object, the palettes stay as they are. The dialog colour is used only when the answer is
// not default and carries a non-hollow brush; otherwise the existing Window colour stays.
void TWindow::ApplyColors()
{
    if (!Object)
        return;
    const TCtlColor dialog = Object->WMCtlColor(TCtlColorKind::Dialog);
    QPalette palette = this->palette();
    if (!dialog.Default && dialog.Brush && !dialog.Brush->Hollow) {
        const COLORREF c = dialog.Brush->Color;
        palette.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        setAutoFillBackground(true);
    }
    setPalette(palette);
    // The client gets the palette explicitly as well; the menu bar is then given desktop colours
    // over it.
    Client->setPalette(palette);
    if (Menu.Bar)
        Menu.Bar->setPalette(DesktopPalette());
    const TCtlColor statics = Object->WMCtlColor(TCtlColorKind::Static);
    for (QWidget* widget : AllControls) {
        // Radio buttons have no face of their own: their text is drawn as a static's.
        if (qobject_cast<QRadioButton*>(widget) && !statics.Default && statics.HasTextColor)
            SetTextColor(widget, statics.Text);
        if (!IsStatic(widget))
            continue;
        widget->setAutoFillBackground(false); // transparent: the dialog's brush shows through
        if (!statics.Default && statics.HasTextColor)
            SetTextColor(widget, statics.Text);
    }
    update();
}

// The menu bar spans the window, as the old menus did.
void TWindow::resizeEvent(QResizeEvent* event)
{
    // The bar is stretched to the new width at its preferred height; the client keeps its
    // geometry.
    QDialog::resizeEvent(event);
    if (Menu.Bar)
        Menu.Bar->setGeometry(0, 0, width(), Menu.Bar->sizeHint().height());
}

// QDialog's reject would close the dialog. Here Escape and the close box only send IDCANCEL as a
// button click, and the object's handler decides; with no object, nothing happens.
void TWindow::reject()
{
    TMessage msg{IDCANCEL, BN_CLICKED, nullptr};
    if (Object)
        DispatchChild(*Object, msg);
}

// A modeless window deletes itself once control returns to the event loop; a modal one is left to
// whoever ran it.
void TWindow::done(int result)
{
    QDialog::done(result);
    if (!Modal)
        deleteLater();
}

void TWindow::closeEvent(QCloseEvent* event)
{
    // The close box sends IDCANCEL; the response decides whether the window goes.
    event->ignore();
    reject();
}

// HWND is a TWindow pointer, so the handle is the window itself.
TWindow* WindowOf(HWND window) { return window; }

const std::vector<TWindow*>& LiveWindows() { return gLiveWindows; }
