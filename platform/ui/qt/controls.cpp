/*
 * Turns one dialog template line into a placed Qt widget. CreateControl picks a builder by kind
 * through CreateWidget, names the widget "id-" plus its id, and gives it an accessible name
 * without '&' marks. It then places the widget by converting dialog units with TWindow::DluX and
 * DluY. The builders read the template's style bits for border, default, tab stop, read-only,
 * alignment, upper case and scroll bars. Shade, bordered-label and black-frame widgets draw
 * themselves in paintEvent with plain pens.
 */
#include "platform/ui/qt/controls.h"

#include "platform/ui/qt/icons.h"
#include "platform/ui/qt/window_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

namespace {

// Drops every '&', so a mnemonic text such as "&Open" gives the accessible name "Open".
QString Plain(std::string_view text)
{
    QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return plain.remove('&');
}

QWidget* CreateLabel(const TControlTemplate& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.Text.data(), static_cast<qsizetype>(control.Text.size()));
    // A CS_BORDER static becomes a TBorderedLabel, which paints a black rectangle over its QLabel
    // contents; the margins set below keep the text off that line.
    QLabel* label = control.Style & CS_BORDER ? new TBorderedLabel(text, parent) : new QLabel(text, parent);
    Qt::Alignment align = Qt::AlignTop | Qt::AlignLeft;
    // Left and centred statics sit at the top, but right-aligned ones are also centred vertically.
    if (control.Kind == TControlKind::StaticCenter)
        align = Qt::AlignTop | Qt::AlignHCenter;
    else if (control.Kind == TControlKind::StaticRight)
        align = Qt::AlignVCenter | Qt::AlignRight;
    label->setAlignment(align);
    // Plain text keeps any '<' in template text from being read as markup.
    label->setTextFormat(Qt::PlainText);
    if (control.Style & CS_BORDER)
        label->setContentsMargins(2, 1, 3, 1);
    return label;
}

QWidget* CreateButton(const TControlTemplate& control, QWidget* parent)
{
    QString text = QString::fromUtf8(control.Text.data(), static_cast<qsizetype>(control.Text.size()));
    auto* button = new QPushButton(parent);
    if (control.Kind == TControlKind::FaceButton) {
        // The standard ids show their own faces, whatever the template's text.
        if (control.Id == 1 || control.Id == 2 || control.Id == 998)
            text = FaceButtonText(control.Id);
        // Id 2 gets the cancel icon, 998 the help icon, and every other id, 1 included, the OK
        // icon.
        const QStyle::StandardPixmap face = control.Id == 2     ? QStyle::SP_DialogCancelButton
                                            : control.Id == 998 ? QStyle::SP_DialogHelpButton
                                                                : QStyle::SP_DialogOkButton;
        button->setIcon(button->style()->standardIcon(face));
    }
    button->setText(text);
    // A button is default when its kind is DefPushButton or its style carries CS_DEFAULT;
    // autoDefault is set to the same value.
    const bool isDefault = control.Kind == TControlKind::DefPushButton || (control.Style & CS_DEFAULT);
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    // Without CS_TABSTOP a button still takes focus on a click, but Tab skips it.
    button->setFocusPolicy(control.Style & CS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    return button;
}

QWidget* CreateEdit(const TControlTemplate& control, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(control.Style & CS_READONLY);
    edit->setEnabled(!(control.Style & CS_DISABLED));
    if (control.Style & CS_DISABLED) {
        // Result fields are disabled so nobody types into them, yet they must read
        // well: a white field with dark grey text, as the old disabled edits had.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
        edit->setPalette(palette);
    }
    if (control.Style & CS_RIGHT)
        edit->setAlignment(Qt::AlignRight);
    if (control.Style & CS_UPPERCASE)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const int at = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(at);
        });
    return edit;
}

QWidget* CreateList(const TControlTemplate& control, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSortingEnabled(false); // a sorted list box keeps its own order; see the list box calls
    list->setVerticalScrollBarPolicy(control.Style & CS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(control.Style & CS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return list;
}

QWidget* CreateIcon(const TControlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
    const QString name = QString::fromUtf8(control.Text.data(), static_cast<qsizetype>(control.Text.size()));
    // The icon is rendered at the control's pixel size, converted from its size in dialog units.
    label->setPixmap(LoadIcon(name).pixmap(TWindow::DluX(control.Width), TWindow::DluY(control.Height)));
    return label;
}

// Returns nullptr for a kind not listed here, and CreateControl then returns nullptr too.
QWidget* CreateWidget(const TControlTemplate& control, QWidget* parent)
{
    switch (control.Kind) {
    case TControlKind::PushButton:
    case TControlKind::DefPushButton:
    case TControlKind::FaceButton:
        return CreateButton(control, parent);
    case TControlKind::StaticLeft:
    case TControlKind::StaticCenter:
    case TControlKind::StaticRight:
        return CreateLabel(control, parent);
    case TControlKind::BlackFrame:
        return new TBlackFrameWidget(parent);
    case TControlKind::StaticIcon:
        return CreateIcon(control, parent);
    case TControlKind::Edit:
        return CreateEdit(control, parent);
    case TControlKind::ListBox:
        return CreateList(control, parent);
    case TControlKind::ComboBox:
        // A combo box starts empty; its items arrive through the list calls.
        return new QComboBox(parent);
    case TControlKind::RadioButton:
    // CustomRadio gets the same plain radio button as RadioButton.
    case TControlKind::CustomRadio:
        return new QRadioButton(QString::fromUtf8(control.Text.data(), static_cast<qsizetype>(control.Text.size())), parent);
    case TControlKind::Panel:
    case TControlKind::Line:
    case TControlKind::Bump:
        // Panel, Line and Bump share one widget class that branches on its kind when painting.
        return new TShadeWidget(control.Kind, parent);
    }
    return nullptr;
}

} // namespace

// Any id other than 2 and 998 gives "OK".
QString FaceButtonText(int id)
{
    switch (id) {
    case 2:
        return "Cancel";
    case 998:
        return "Help";
    default:
        return "OK";
    }
}

void TShadeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor dark(128, 128, 128);
    const QColor light(255, 255, 255);
    // For example, a 100 by 20 widget gives right() 98 and bottom() 18.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    switch (Kind) {
    // An etched line is a dark row at the top with a light row under it; any height beyond two
    // rows is left unpainted.
    case TControlKind::Line:
        painter.setPen(dark);
        painter.drawLine(0, 0, r.right(), 0);
        painter.setPen(light);
        painter.drawLine(0, 1, r.right(), 1);
        break;
    // A bump is the same pairing turned vertical: a light column 0, then a dark column 1.
    case TControlKind::Bump:
        painter.setPen(light);
        painter.drawLine(0, 0, 0, r.bottom());
        painter.setPen(dark);
        painter.drawLine(1, 0, 1, r.bottom());
        break;
    default: // a recessed panel
        painter.setPen(dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
    }
}

void TBorderedLabel::paintEvent(QPaintEvent* event)
{
    // The label paints its text first so that the frame is drawn on top of it.
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle in each direction, so
    // the -1 adjustment keeps the frame inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TBlackFrameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QWidget* CreateControl(const TControlTemplate& control, QWidget* parent)
{
    QWidget* widget = CreateWidget(control, parent);
    if (!widget)
        return nullptr;
    // The name carries the template id, so id 1001 gives "id-1001".
    widget->setObjectName(QString("id-%1").arg(control.Id));
    QString name = Plain(control.Text);
    // Standard face buttons take the same fixed name that CreateButton gave them as text.
    if (control.Kind == TControlKind::FaceButton && (control.Id == 1 || control.Id == 2 || control.Id == 998))
        name = FaceButtonText(control.Id);
    widget->setAccessibleName(name);
    // A combo box's template height is that of its open list; closed it is one line.
    const int height = control.Kind == TControlKind::ComboBox ? widget->sizeHint().height()
                                                              : TWindow::DluY(control.Height);
    widget->setGeometry(TWindow::DluX(control.X), TWindow::DluY(control.Y), TWindow::DluX(control.Width), height);
    // This is applied after the kind-specific builders, so a disabled label, button or list is
    // disabled as well, not only an edit.
    if (control.Style & CS_DISABLED)
        widget->setEnabled(false);
    return widget;
}
