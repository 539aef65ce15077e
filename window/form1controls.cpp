// Form1's controls, created back to front so that each lies over the ones before it.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

#include "window/form1.h"
#include "window/form1layout.h"
#include "engine/instrument.h"
#include "window/colours.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/shape.h"

namespace {

template <typename Control> Control* Place(Control* control, const char* name, const QRect& where) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(where);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& where, const char* caption) {
    auto* label = Place(new QLabel(QString::fromLatin1(caption), parent), name, where);
    AutoSize(label);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& where,
                        const char* caption) {
    return Place(new QPushButton(QString::fromLatin1(caption), parent), name, where);
}

QSlider* MakeSlider(QWidget* parent) {
    auto* slider = Place(new QSlider(Qt::Horizontal, parent), "TrackBar1", form1::TRACKBAR1);
    slider->setRange(0, static_cast<int>(SLIDER_MAX));
    slider->setValue(static_cast<int>(SLIDER_START));
    slider->setTickInterval(form1::SLIDER_TICK_FREQUENCY);
    slider->setTickPosition(QSlider::NoTicks);
    return slider;
}

QStatusBar* MakeStatusBar(QWidget* parent) {
    auto* bar = Place(new QStatusBar(parent), "StatusBar1", form1::STATUSBAR1);
    bar->setSizeGripEnabled(false);  // the window cannot be resized
    return bar;
}

// A panel with a one-pixel raised bevel, filled with its own colour.
QFrame* MakePanel(QWidget* parent) {
    auto* panel = Place(new QFrame(parent), "Panel1", form1::PANEL1);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(clScrollBar));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

}  // namespace

void Form1::CreateFaceControls(const QImage& face) {
    Image2 = Place(new ImageBox(this), "Image2", form1::IMAGE2);
    Image2->SetPicture(face);
    Image2->SetSmoothScaling(true);  // the photograph-like face, unlike the LCD, may blur
    Image2->resize(face.size());
    // The slider's position from the start, not a "0" that nothing has measured.
    Label13 = MakeLabel(this, "Label13", form1::LABEL13, SliderCaption());
    Shape1 = Place(new Shape(this), "Shape1", form1::SHAPE1);
    Shape1->SetBrushColour(QColor::fromRgb(clMaroon));  // dark: the instrument is off
    Image3 = Place(new HotSpot(this), "Image3", form1::IMAGE3);
    Image5 = Place(new HotSpot(this), "Image5", form1::IMAGE5);
    Image6 = Place(new HotSpot(this), "Image6", form1::IMAGE6);
}

void Form1::CreateSideControls() {
    Label1 = MakeLabel(this, "Label1", form1::LABEL1, "Pulses");
    Button1 = MakeButton(this, "Button1", form1::BUTTON1, "ON");
    Button2 = MakeButton(this, "Button2", form1::BUTTON2, "OFF");
    TrackBar1 = MakeSlider(this);
    StatusBar1 = MakeStatusBar(this);
    Panel1 = MakePanel(this);
    Image1 = Place(new ImageBox(Panel1), "Image1", form1::IMAGE1);  // no picture yet
    CheckBox3 =
        Place(new QCheckBox(QStringLiteral("KeyFast"), this), "CheckBox3", form1::CHECKBOX3);
    Button3 = MakeButton(this, "Button3", form1::BUTTON3, "Clockwise");
    Button4 = MakeButton(this, "Button4", form1::BUTTON4, "AntiClockwise");
}

void Form1::SetTabOrder() {
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, TrackBar1);
    QWidget::setTabOrder(TrackBar1, Panel1);
    QWidget::setTabOrder(Panel1, CheckBox3);
    QWidget::setTabOrder(CheckBox3, Button3);
    QWidget::setTabOrder(Button3, Button4);
}
