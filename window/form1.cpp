// Form1: its handlers and its side of the seam. The instrument logic runs in the engine; the
// window only hands it clicks, ticks and the slider, and shows what it is given.
#include "window/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "core/screen.h"
#include "window/form1layout.h"
#include "engine/instrument.h"
#include "engine/lcdpanel.h"
#include "window/colours.h"
#include "window/facepicture.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/lcdrefresh.h"
#include "window/presenter.h"
#include "window/shape.h"

Form1::Form1(const unsigned char* faceJpeg, std::size_t faceJpegSize) {
    const QImage face = DecodeJpeg(faceJpeg, faceJpegSize);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Cirrovane Zenthar TQ-5"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(form1::CLIENT);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(form1::FONT_PIXELS);
    setFont(font);
    CreateFaceControls(face);
    CreateSideControls();
    CreateTimers();
    SetTabOrder();
    ConnectHandlers();
    AddControlHints();
    PlaceWindow();
    lcdRefresh_ = new LcdRefresh(Image1);
    WatchHooks();  // the LCD panel follows its contrast and backlight hooks
    constexpr uint8_t blank[LCD_BYTES] = {};
    lcdRefresh_->Present(blank, LcdPanelColours());  // an instrument that is off shows nothing
    Timer1->start();
    Timer2->start();
    AttachFrontEnd(this);
}

Form1::~Form1() {
    if (ShellWindow == this) AttachFrontEnd(nullptr);
}

void Form1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &Form1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Form1::Button2Click);
    connect(Image5, &HotSpot::clicked, this, &Form1::Image5Click);
    connect(Button3, &QPushButton::clicked, this, &Form1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Form1::Button4Click);
    connect(Image3, &HotSpot::clicked, this, &Form1::Image3Click);
    connect(Image6, &HotSpot::clicked, this, &Form1::Image6Click);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2Timer);
    // Label13 names the slider's position in every state; while the instrument runs, each
    // cycle's sample writes the same number.
    connect(TrackBar1, &QSlider::valueChanged, this, [] { SliderMoved(); });
}

void Form1::PlaceWindow() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// "ON" runs the whole power cycle from here; a second "ON" inside it only asks for a restart.
void Form1::Button1Click() {
    PowerOn();
    if (CloseRequested() && !PowerCycleActive()) QCoreApplication::quit();
}

void Form1::Button2Click() {
    PowerOff();
}
void Form1::Image5Click() {
    PressKey(keyPush);
}
void Form1::Button3Click() {
    PressKey(keyClockwise);
}
void Form1::Button4Click() {
    PressKey(keyAntiClockwise);
}
void Form1::Image3Click() {
    PressKey(keyF1);
}
void Form1::Image6Click() {
    PressKey(keyF2);
}
void Form1::Timer1Timer() {
    TimebaseTick();
}
void Form1::Timer2Timer() {
    ClosePulseWindow();
}

// Closing while the instrument is on ends its splash or loop after the current frame or cycle;
// the "ON" handler then quits. When it is off, the window simply closes and the program ends.
void Form1::closeEvent(QCloseEvent* event) {
    if (PowerCycleActive()) RequestClose();
    event->accept();
}

uint32_t Form1::SliderPosition() {
    return static_cast<uint32_t>(TrackBar1->value());
}

void AutoSize(QLabel* label) {
    label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->height());
}

// The loop samples the slider in every cycle; the caption and its measured width change only
// when the position does.
void Form1::ShowSliderCaption(const char* caption) {
    if (Label13->text() == QLatin1String(caption)) return;
    Label13->setText(QString::fromLatin1(caption));
    AutoSize(Label13);
}

void Form1::ShowLamp(Lamp colour) {
    Shape1->SetBrushColour(QColor::fromRgb(colour == Lamp::red ? clRed : clMaroon));
}

bool Form1::KeyFastChecked() {
    return CheckBox3->isChecked();
}
// The window paints only while it handles events, after the cycle has shown the image again, so
// the picture on the screen never shows a frame half-built; hiding and showing Image1 around the
// rebuild would only cost a repaint of the panel and the image in every cycle.
void Form1::HideLcdImage() {}
void Form1::ShowLcdImage() {}

void Form1::PresentLcd() {
    lcdRefresh_->Present(LcdBuffer, LcdPanelColours());
}

void Form1::PumpMessages() {
    ::PumpMessages();
}
