// TDialog: a window object made from a dialog template, in place of the old
// application framework's dialog class. Responses are bound by number through
// Respond (a window's response table); what no table takes reaches DefChildProc
// (control notifications) or DefCommandProc (commands), whose default hands a
// command that was sent to another window on to the parent.
// A command without a control goes first to the object of the window with the
// focus: a digit typed while a module window is active is offered to the module,
// then to the calculator, and handled once.
#pragma once

#include "platform/ui/win_types.h"

#include <string>

class TDialog;

struct TMessage {
    int Id = 0;                  // command number, or the id of the control
    int NotifyCode = 0;          // of a control notification
    TDialog* Receiver = nullptr; // the object a command was sent to
};

enum class TResponseKind { Command, Child };

// What a window answers to WM_CTLCOLOR: the default processing, or a brush
// (its colour, or hollow) with a text colour on a transparent background.
struct TCtlColor {
    bool Default = true;
    HBRUSH Brush = nullptr;
    bool HasTextColor = false;
    COLORREF Text = 0;
};

// Class attributes asked for when a window class is registered.
struct TWndClass {
    std::string Icon; // name of an icon resource, "" for none
};

class TDialog {
  public:
    TDialog(TDialog* parent, std::string resourceName);
    virtual ~TDialog();
    TDialog(const TDialog&) = delete;
    TDialog& operator=(const TDialog&) = delete;

    virtual void SetupWindow();
    virtual std::string GetClassName();
    virtual void GetWindowClass(TWndClass& wndClass);
    virtual bool Respond(TResponseKind kind, TMessage& msg);
    virtual void DefChildProc(TMessage& msg);
    virtual void DefCommandProc(TMessage& msg);
    virtual TCtlColor WMCtlColor(TCtlColorKind kind);
    // Ends a modal dialog with result, or destroys a modeless window.
    virtual void CloseWindow(int result = IDCANCEL);

    HWND HWindow = nullptr;
    TDialog* Parent;
    std::string ResourceName;
};

// Offers a notification or a command to a window object: its response table,
// else its default response.
void DispatchChild(TDialog& window, TMessage& msg);
void DispatchCommand(TDialog& window, TMessage& msg);

// One line of a response table: a number (or a range of numbers up to Last)
// and the member function that answers it.
template <class T> struct TResponse {
    TResponseKind Kind;
    int Number;
    void (T::*Handler)(TMessage&);
    int Last = 0; // 0: Number alone
};

// Looks msg up in table and calls the member function it names; false when absent.
template <class T, std::size_t N>
bool RespondFrom(T& self, const TResponse<T> (&table)[N], TResponseKind kind, TMessage& msg)
{
    for (const TResponse<T>& line : table) {
        const int last = line.Last ? line.Last : line.Number;
        if (line.Kind == kind && msg.Id >= line.Number && msg.Id <= last) {
            (self.*line.Handler)(msg);
            return true;
        }
    }
    return false;
}
