// The controls that the old custom-control library drew: shades (recessed
// panels, etched lines, raised bumps), black frames, and buttons with faces.
#pragma once

#include "platform/ui/resource_types.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TShadeWidget : public QWidget {
  public:
    TShadeWidget(TControlKind kind, QWidget* parent) : QWidget(parent), Kind(kind) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TControlKind Kind;
};

// A static text with the old one-pixel black border.
class TBorderedLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class TBlackFrameWidget : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Creates the widget of one template line, its object name "id-NNNN" and its
// accessible name set; nullptr for a kind that has no widget.
QWidget* CreateControl(const TControlTemplate& control, QWidget* parent);
// The face of a custom button with a standard id and no text: "OK", "Cancel", "Help".
QString FaceButtonText(int id);
