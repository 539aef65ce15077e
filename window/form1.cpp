// Form1: its handlers, and the instrument run from the window's own event loop. The instrument
// logic runs in the engine; the window only hands it clicks and the slider, wakes it when its
// work falls due, and shows what it is given.
#include "window/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVariant>
#include <algorithm>

#include "core/screen.h"
#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "window/colours.h"
#include "window/facepicture.h"
#include "window/form1layout.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/lcdrefresh.h"
#include "window/presenter.h"
#include "window/shape.h"
#include "window/wallclock.h"

Form1::Form1(const unsigned char* faceJpeg, std::size_t faceJpegSize, WindowOptions options) {
    const QImage face = DecodeJpeg(faceJpeg, faceJpegSize);
    // The controls as the window creates them: the slider at its start, "KeyFast" unchecked.
    MoveSlider(SLIDER_START);
    SetKeyFast(false);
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
    CreateRunControls();
    CreateRpmControls();
    CreateMemoryControls();
    CreateSessionControls();
    SetTabOrder();
    AddKeys();
    AddControlHints();
    PlaceWindow();
    lcdRefresh_ = new LcdRefresh(Image1);
    live_ = std::make_unique<LiveRunner>(!options.unpaced, WallNow());
    deck_ = std::make_unique<RunDeck>(live_->Instrument());
    wake_ = new QTimer(this);
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
    connect(wake_, &QTimer::timeout, this, &Form1::Wake);
    if (options.unpaced) {
        spin_ = new QTimer(this);
        spin_->setInterval(0);
        connect(spin_, &QTimer::timeout, this, &Form1::SpinCycle);
    }
    StartMemory();
    StartRecording();
    StartFromOptions(options);  // before any time passes
    ConnectHandlers();
    Paint();  // an instrument that is off shows nothing
    Wake();
}

Form1::~Form1() {
    if (memory_) AttachMemory(nullptr);
}

void Form1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &Form1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Form1::Button2Click);
    connect(Image5, &HotSpot::clicked, this, &Form1::Image5Click);
    connect(Button3, &QPushButton::clicked, this, &Form1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Form1::Button4Click);
    connect(Image3, &HotSpot::clicked, this, &Form1::Image3Click);
    connect(Image6, &HotSpot::clicked, this, &Form1::Image6Click);
    // Label13 names the slider's position in every state.
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) {
        live_->Instrument().Slider(static_cast<uint32_t>(position));
        Wake();
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool checked) {
        live_->Instrument().KeyFast(checked);
        Wake();
    });
    // The run's row; the list and the seek bar hear only the user, never the row following the
    // run.
    connect(ComboBox1, &QComboBox::activated, this, &Form1::ComboBox1Change);
    connect(Button5, &QPushButton::clicked, this, &Form1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Form1::Button6Click);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &Form1::ComboBox2Change);
    connect(TrackBar2, &QSlider::valueChanged, this, &Form1::TrackBar2Change);
}

void Form1::closeEvent(QCloseEvent* event) {
    wake_->stop();
    if (spin_) spin_->stop();
    event->accept();
}

void Form1::PlaceWindow() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Form1::Button1Click() {
    live_->Instrument().On();
    Wake();
}
void Form1::Button2Click() {
    live_->Instrument().Off();
    Wake();
}
void Form1::Image5Click() {
    live_->Instrument().Key(keyPush);
    Wake();
}
void Form1::Button3Click() {
    live_->Instrument().Key(keyClockwise);
    Wake();
}
void Form1::Button4Click() {
    live_->Instrument().Key(keyAntiClockwise);
    Wake();
}
void Form1::Image3Click() {
    live_->Instrument().Key(keyF1);
    Wake();
}
void Form1::Image6Click() {
    live_->Instrument().Key(keyF2);
    Wake();
}

// The timer is set for the engine's next piece of work, never further ahead than a second, so
// that nothing waits long on a clock that jumped.
void Form1::Wake() {
    const std::chrono::milliseconds now = WallNow();
    live_->Update(now);
    Paint();
    const std::chrono::milliseconds due = live_->NextUpdate();
    const auto wait = std::clamp<int64_t>((due - now).count(), 0, 1000);
    wake_->start(static_cast<int>(wait));
    if (spin_ && PowerPhase() == Phase::loop && !spin_->isActive()) spin_->start();
}

void Form1::SpinCycle() {
    if (!live_->RunCycle()) {
        spin_->stop();
        return;
    }
    live_->Update(WallNow());
    Paint();
}

void AutoSize(QLabel* label) {
    label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->height());
}

// The caption and its measured width change only when the position does; the LCD picture only
// when its bytes or colours do.
void Form1::Paint() {
    // For measurements: the main-loop cycles run so far, and the 100 ms steps handed over and
    // merged away, readable from outside the window's code.
    const Runner& instrument = live_->Instrument();
    setProperty("cycles", QVariant::fromValue<qulonglong>(instrument.Cycles()));
    setProperty("steps",
                QVariant::fromValue<qulonglong>(instrument.Steps() - instrument.MergedSteps()));
    setProperty("stepsMerged", QVariant::fromValue<qulonglong>(instrument.MergedSteps()));
    const Frame frame = ShownFrame();
    if (!painted_ || frame.serial != paintedSerial_) {
        lcdRefresh_->Present(frame.lcd, frame.colours);
        painted_ = true;
        paintedSerial_ = frame.serial;
    }
    Shape1->SetBrushColour(QColor::fromRgb(frame.lampLit ? clRed : clMaroon));
    if (Label13->text() != QLatin1String(frame.caption)) {
        Label13->setText(QString::fromLatin1(frame.caption));
        AutoSize(Label13);
    }
    ShowRun();
    ShowRpm();
    ShowMemoryMessage();
}
