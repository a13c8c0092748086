// The Qt side of our windows: a TWindow is the QDialog that a TDialog object
// shows, with its controls by id and its menu bar. Only platform/ui sees this.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/resource_types.h"

#include <QDialog>
#include <QPointer>

#include <map>

class QMenuBar;
class QAction;

struct TMenu {
    QMenuBar* Bar = nullptr;
};

struct TWindow : public QDialog {
  public:
    TWindow(TDialog* object, const TDialogTemplate& dialog, QWidget* parent);
    ~TWindow() override;

    QWidget* Control(int id) const;
    // Makes a menu item send its command to this window.
    void BindMenuItem(QAction* action, int command);
    // Asks the object for its colours (WM_CTLCOLOR) and applies them.
    void ApplyColors();
    // The pixel size of dialog units.
    static int DluX(int units);
    static int DluY(int units);

    TDialog* Object;
    std::string ClassName;
    QWidget* Client = nullptr;
    TMenu Menu;
    std::map<int, QWidget*> Controls; // the first control of each id
    std::vector<QWidget*> AllControls;  // every control, in template order
    bool Modal = false;
    bool OwnsObject = true; // the object is deleted with the window

    void done(int result) override;

  protected:
    void reject() override; // Escape and the close box: IDCANCEL
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    class QButtonGroup* RadioGroup = nullptr;
    bool LastWasRadio = false;
    void BuildMenu(const TMenuTemplate& menu);
    void BuildControl(const TControlTemplate& control);
};

TWindow* WindowOf(HWND window);
// Every window of ours that exists now.
const std::vector<TWindow*>& LiveWindows();
