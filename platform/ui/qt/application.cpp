/*
 * Implements the application, window creation and key routing on Qt. TImpl owns the QApplication,
 * the key filter installed on it, and the registered window classes. Free functions reach these
 * through two globals that the constructor sets and the destructor clears. Each key pressed
 * outside a modal dialog reaches ProcessAppMsg, which tries accelerators, sent to the main window,
 * then button mnemonics. Modeless windows own their object, while ExecDialog deletes both window
 * and object itself. Destroying the main window ends QApplication::exec.
 */
#include "platform/ui/application.h"

#include "platform/ui/input_dialog.h"
#include "platform/ui/qt/icons.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/resources_registry.h"
#include "platform/ui/test_seam.h"
#include "platform/ui/window_api.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <map>

namespace {

TApplication* gApplication = nullptr;
// Window classes live as long as the application that registered them.
std::map<QString, TWndClass>* gRegisteredClasses = nullptr;

// Numeric keypad keys as the old virtual-key codes.
int KeypadVirtualKey(int key)
{
    // Keypad digits map to 96 to 105, so Key_7 gives 103. Period and comma both give 110.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return 0;
    }
}

// Character is set only for one printable ASCII character (32 to 126). Letter comes from the key
// code, so Ctrl+A still gives 'A'. VirtualKey is set only with the keypad modifier.
TKeyMessage KeyMessageOf(const QKeyEvent& event, TWindow* window)
{
    TKeyMessage key;
    key.Window = window;
    key.Alt = event.modifiers() & Qt::AltModifier;
    key.Control = event.modifiers() & Qt::ControlModifier;
    if (event.modifiers() & Qt::KeypadModifier)
        key.VirtualKey = KeypadVirtualKey(event.key());
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        key.Letter = 'A' + (event.key() - Qt::Key_A);
    const QString text = event.text();
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127)
        key.Character = text[0].unicode();
    return key;
}

TWindow* OurWindowOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? dynamic_cast<TWindow*>(widget->window()) : nullptr;
}

// Every key pressed in one of our windows passes ProcessAppMsg first.
class TKeyRoute : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true swallows the key. While any modal widget is up, nothing is intercepted,
        // so modal dialogs get no accelerators.
        if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget() || !gApplication)
            return false;
        TWindow* window = OurWindowOf(watched);
        // Only a press delivered to the focus widget or to the top-level window itself is routed.
        // Other widgets that see the same press are passed over.
        if (!window || (watched != QApplication::focusWidget() && watched != window))
            return false;
        return gApplication->ProcessAppMsg(KeyMessageOf(*static_cast<QKeyEvent*>(event), window));
    }
};

QChar MnemonicOf(const QString& text)
{
    const int at = text.indexOf('&');
    // "Sa&ve" gives 'V'. No '&', or one at the end, gives a null QChar.
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
}

// Returns null when no template has the object's ResourceName. Class attributes are fetched on the
// first use of a class name, compared in upper case, and reused for every later object of that
// class. HWindow is set before SetupWindow, so set-up can address the window's controls.
TWindow* CreateWindowFor(TDialog* object, bool modal)
{
    const TDialogTemplate* dialog = FindDialogTemplate(object->ResourceName);
    if (!dialog)
        return nullptr;
    const QString className = QString::fromStdString(object->GetClassName()).toUpper();
    auto& classes = *gRegisteredClasses;
    if (!classes.count(className)) {
        TWndClass wndClass;
        object->GetWindowClass(wndClass);
        classes[className] = wndClass;
    }
    TWindow* parent = object->Parent ? object->Parent->HWindow : nullptr;
    auto* window = new TWindow(object, *dialog, parent);
    // A dialog's position counts from its owner's client area.
    if (parent)
        window->move(parent->Client->mapToGlobal(QPoint(TWindow::DluX(dialog->X), TWindow::DluY(dialog->Y))));
    window->ClassName = object->GetClassName();
    window->Modal = modal;
    // A modal window does not own its object, because ExecDialog deletes the object after the
    // window.
    window->OwnsObject = !modal;
    const std::string& icon = classes[className].Icon;
    if (!icon.empty())
        window->setWindowIcon(LoadIcon(QString::fromStdString(icon)));
    object->HWindow = window;
    window->ApplyColors();
    object->SetupWindow();
    window->ApplyColors();
    return window;
}

} // namespace

// App is declared first, so the QApplication is built before the key filter and destroyed after
// it.
struct TApplication::TImpl {
    TImpl(int& argc, char** argv) : App(argc, argv) {}
    QApplication App;
    TKeyRoute Keys;
    std::map<QString, TWndClass> Classes;
};

TApplication::TApplication(std::string name, int& argc, char** argv, const TResources& resources)
    : Name(std::move(name)), Impl(std::make_unique<TImpl>(argc, argv))
{
    gApplication = this;
    gRegisteredClasses = &Impl->Classes;
    SetProgramResources(resources);
    // Registering the input dialog template here lets TInputDialog be made in any program.
    AddDialogTemplate(InputDialogTemplate());
    QApplication::setApplicationName(QString::fromStdString(Name).toLower());
    QApplication::setStyle("Fusion");
    // Closing the last window does not quit; only the main window's destroyed connection in
    // MakeWindow ends the loop.
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
    Impl->App.installEventFilter(&Impl->Keys);
}

TApplication::~TApplication()
{
    if (MainWindow && MainWindow->HWindow)
        delete MainWindow->HWindow; // deletes the object too
    gApplication = nullptr;
    gRegisteredClasses = nullptr;
}

TApplication* GetApplication() { return gApplication; }

void TApplication::InitInstance()
{
    InitMainWindow();
    HWND window = MakeWindow(MainWindow);
    // MakeWindow has already deleted the object, so MainWindow is cleared, and Status -1 makes Run
    // return without entering the loop.
    if (!window) {
        MainWindow = nullptr;
        Status = -1;
        return;
    }
    // The main window's set-up may have shown it already (minimized, say); that show stands.
    if (!window->isVisible())
        ShowWindow(window, CmdShow);
}

int TApplication::Run()
{
    InitInstance();
    if (Status != 0)
        return Status;
    return QApplication::exec();
}

HWND TApplication::MakeWindow(TDialog* object)
{
    TWindow* window = CreateWindowFor(object, false);
    if (!window) {
        delete object;
        return nullptr;
    }
    // Only the object that is MainWindow at creation time gets the quit connection.
    if (object == MainWindow)
        QObject::connect(window, &QObject::destroyed, [this] {
            MainWindow = nullptr;
            QApplication::exit(0);
        });
    return window;
}

int TApplication::ExecDialog(TDialog* dialog)
{
    TWindow* window = CreateWindowFor(dialog, true);
    if (!window) {
        delete dialog;
        return -1;
    }
    window->setWindowModality(Qt::ApplicationModal);
    if (TUiSeam* seam = InstalledUiSeam())
        QTimer::singleShot(0, window, [seam, window] { seam->ModalDialogRunning(window); });
    const int result = window->exec();
    // The window goes first; it does not own the dialog, so the dialog is deleted separately.
    delete window;
    delete dialog;
    return result;
}

bool TApplication::ProcessAppMsg(const TKeyMessage& key) { return ProcessAccels(key) || ProcessDlgMsg(key); }

bool TApplication::ProcessAccels(const TKeyMessage& key)
{
    // A key with Alt or Control never matches, even when the main window is inactive.
    if (!HAccTable || !MainWindow || !MainWindow->HWindow || key.Alt || key.Control)
        return false;
    // Entries are tried in table order, and the first match wins. Keypad 5 has VirtualKey 101 and
    // Character '5', so either kind of entry can take it.
    for (const TAccelerator& entry : HAccTable->Entries) {
        const bool match = entry.Kind == TAccelKind::VirtualKey ? key.VirtualKey == entry.Key
                                                                : key.Character == entry.Key;
        if (match) {
            SendCommand(MainWindow->HWindow, entry.Command);
            return true;
        }
    }
    return false;
}

bool TApplication::ProcessDlgMsg(const TKeyMessage& key)
{
    // A bare letter presses the button whose mnemonic it is, unless text is being typed.
    if (!key.Window || key.Alt || key.Control || !QChar(key.Character).isLetter())
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus))
        return false;
    const QChar letter = QChar(key.Character).toUpper();
    // The first enabled, visible button in Controls' order whose mnemonic matches is clicked.
    for (const auto& [id, widget] : key.Window->Controls) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->isEnabled() && button->isVisible() && MnemonicOf(button->text()) == letter) {
            button->click();
            return true;
        }
    }
    return false;
}

void SendCommand(HWND receiver, int command)
{
    TDialog* target = ObjectOf(receiver);
    if (!target)
        return;
    // The command goes first to the object of the focus widget's window, else the active window's,
    // else the receiver. Receiver travels in the message so a default command response can hand it
    // on.
    TDialog* focused = nullptr;
    if (QWidget* focus = QApplication::focusWidget())
        focused = ObjectOf(dynamic_cast<TWindow*>(focus->window()));
    if (QWidget* active = QApplication::activeWindow(); !focused && active)
        focused = ObjectOf(dynamic_cast<TWindow*>(active));
    TMessage msg{command, 0, target};
    DispatchCommand(focused ? *focused : *target, msg);
}
