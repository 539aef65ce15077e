// Form1's controls, created back to front so that each lies over the ones before it.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

#include "window/form1.h"
#include "window/form1layout.h"
#include "window/form1place.h"
#include "engine/instrument.h"
#include "window/colours.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/shape.h"

using form1::CaptionOf;
using form1::Place;

namespace {

// Place sets the name and the table's rectangle first, and AutoSize runs after it, so the size
// AutoSize gives is not overwritten by the table's geometry.
QLabel* MakeLabel(QWidget* parent, Control control, const QString& caption) {
    auto* label = Place(new QLabel(caption, parent), control);
    AutoSize(label);
    return label;
}

// The caption comes from the controls' table, by the same Control that places the button.
QPushButton* MakeButton(QWidget* parent, Control control) {
    return Place(new QPushButton(CaptionOf(control), parent), control);
}

QSlider* MakeSlider(QWidget* parent) {
    auto* slider = Place(new QSlider(Qt::Horizontal, parent), Control::slider);
    // QSlider takes int bounds, hence the casts: the range runs from 0 to SLIDER_MAX, and the
    // handle starts at SLIDER_START.
    slider->setRange(0, static_cast<int>(SLIDER_MAX));
    slider->setValue(static_cast<int>(SLIDER_START));
    slider->setTickInterval(form1::SLIDER_TICK_FREQUENCY);
    slider->setTickPosition(QSlider::NoTicks);
    return slider;
}

QStatusBar* MakeStatusBar(QWidget* parent) {
    auto* bar = Place(new QStatusBar(parent), Control::status);
    bar->setSizeGripEnabled(false);  // the window cannot be resized
    return bar;
}

// A panel with a one-pixel raised bevel, filled with its own colour.
QFrame* MakePanel(QWidget* parent) {
    auto* panel = Place(new QFrame(parent), Control::panel);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    // Only the Window role of a copy of the palette changes before it is set back. Without
    // setAutoFillBackground the frame would not paint that colour, and the parent would show
    // through.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(clScrollBar));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

}  // namespace

void Form1::CreateFaceControls(const QImage& face) {
    // Qt stacks later siblings above earlier ones, so the face image comes first. The lamp and the
    // three hot spots made after it lie over it and take its clicks.
    Image2 = Place(new ImageBox(this), Control::face);
    Image2->SetPicture(face);
    Image2->SetSmoothScaling(true);  // the photograph-like face, unlike the LCD, may blur
    // Place set the table's rectangle; this keeps its position but sizes the box to the picture
    // itself.
    Image2->resize(face.size());
    // The slider's position from the start, not a "0" that nothing has measured.
    Label13 = MakeLabel(this, Control::caption, QString::fromLatin1(SliderCaption()));
    Shape1 = Place(new Shape(this), Control::lamp);
    Shape1->SetBrushColour(QColor::fromRgb(clMaroon));  // dark: the instrument is off
    Image3 = Place(new HotSpot(this), Control::f1);
    Image5 = Place(new HotSpot(this), Control::knob);
    Image6 = Place(new HotSpot(this), Control::f2);
}

void Form1::CreateSideControls() {
    Label1 = MakeLabel(this, Control::pulses, CaptionOf(Control::pulses));
    Button1 = MakeButton(this, Control::on);
    Button2 = MakeButton(this, Control::off);
    TrackBar1 = MakeSlider(this);
    StatusBar1 = MakeStatusBar(this);
    Panel1 = MakePanel(this);
    // Image1 is Panel1's child, so the panel must exist first, and its rectangle is in the panel's
    // coordinates.
    Image1 = Place(new ImageBox(Panel1), Control::lcd);  // no picture yet
    CheckBox3 = Place(new QCheckBox(CaptionOf(Control::keyFast), this), Control::keyFast);
    Button3 = MakeButton(this, Control::cw);
    Button4 = MakeButton(this, Control::ccw);
}

void Form1::SetTabOrder() {
    // Each call makes the second widget follow the first, chaining Tab from Button1 to TrackBar2,
    // so the run row's widgets must already exist. This must run before AddKeys; run after it, the
    // TrackBar1-to-Panel1 link here would pull the RPM field's widgets out from between them.
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, TrackBar1);
    QWidget::setTabOrder(TrackBar1, Panel1);
    QWidget::setTabOrder(Panel1, CheckBox3);
    QWidget::setTabOrder(CheckBox3, Button3);
    QWidget::setTabOrder(Button3, Button4);
    QWidget::setTabOrder(Button4, ComboBox1);
    QWidget::setTabOrder(ComboBox1, Button5);
    QWidget::setTabOrder(Button5, Button6);
    QWidget::setTabOrder(Button6, ComboBox2);
    QWidget::setTabOrder(ComboBox2, TrackBar2);
}
