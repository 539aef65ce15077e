// The simulator's one window: the face picture with its overlays, the controls beside it, the two
// timers, and the window side of the seam the power cycle talks through.
#pragma once
#include <QWidget>
#include <cstddef>

#include "engine/instrument.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QStatusBar;
class QTimer;
class HotSpot;
class ImageBox;
class LcdRefresh;
class Shape;

// Labels size themselves to their caption, as auto-sized labels do: the table's widths are those
// of MS Sans Serif, and a caption in the font used here must not be cut off. The left edge and the
// height stay.
void AutoSize(QLabel* label);

// The pulse slider's tooltip: what it stands for, and the RPM its position 2250 gives at these
// pulses per revolution (the factory's while the setting still holds its program-start 0).
QString SliderHint(uint32_t pulsesPerRev100);

class Form1 : public QWidget, public WindowSeam {
    Q_OBJECT
public:
    // Decodes the face picture first; a damaged one throws FacePictureError before anything exists.
    Form1(const unsigned char* faceJpeg, std::size_t faceJpegSize);
    ~Form1() override;

    // The controls, back to front.
    ImageBox* Image2;
    QLabel* Label13;
    Shape* Shape1;
    HotSpot* Image3;
    HotSpot* Image5;
    HotSpot* Image6;
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QSlider* TrackBar1;
    QStatusBar* StatusBar1;
    QFrame* Panel1;
    ImageBox* Image1;
    QCheckBox* CheckBox3;
    QPushButton* Button3;
    QPushButton* Button4;
    QTimer* Timer1;
    QTimer* Timer2;

    // The handlers.
    void Button1Click();
    void Button2Click();
    void Image5Click();
    void Button3Click();
    void Button4Click();
    void Image3Click();
    void Image6Click();
    void Timer1Timer();
    void Timer2Timer();

    // WindowSeam.
    uint32_t SliderPosition() override;
    void ShowSliderCaption(const char* caption) override;  // Label13
    void ShowLamp(Lamp colour) override;                   // Shape1's brush
    bool KeyFastChecked() override;
    void HideLcdImage() override;
    void ShowLcdImage() override;
    void PresentLcd() override;
    void PumpMessages() override;
    // The paced splash (form1splash.cpp).
    std::chrono::nanoseconds MonotonicNow() override;
    void WaitForEvents(std::chrono::nanoseconds deadline) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Writes the slider's tooltip afresh as it is about to show (form1hints.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateFaceControls(const QImage& face);
    void CreateSideControls();
    void CreateTimers();
    void SetTabOrder();
    void ConnectHandlers();
    void AddControlHints();  // form1hints.cpp
    void PlaceWindow();

    LcdRefresh* lcdRefresh_ = nullptr;  // Image1's repaints
};
