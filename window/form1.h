// The simulator's one window: the face picture with its overlays and the controls beside it. The
// window hands the engine its clicks and the slider, wakes it when its work falls due, and paints
// what it reads back; the engine never calls the window.
#pragma once
#include <QWidget>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/liverunner.h"
#include "engine/memoryfile.h"
#include "engine/recording.h"
#include "engine/rundeck.h"
#include "engine/runfile.h"
#include "engine/timespeed.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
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

// How a saved session's script names the run file at `path`: its absolute path, so the script
// plays from any folder on this computer; empty for a path no script line can hold.
std::string RunNameInScript(const QString& path);

// How the window runs the instrument.
struct WindowOptions {
    // Main-loop cycles back to back while on, as the instrument's own loop never waits, in place
    // of cycles only when something happened.
    bool unpaced = false;
    // For demos: "ON" pressed as the window opens, then a run played from its start (read before
    // the window opens; the runs' list names it `runName`, its file `runPath`), at this speed.
    bool on = false;
    std::optional<RunFile> run;
    std::string runName;
    std::string runPath;
    uint32_t speed = TIME_SPEED_DEFAULT;
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    // Decodes the face picture first; a damaged one throws FacePictureError before anything exists.
    Form1(const unsigned char* faceJpeg, std::size_t faceJpegSize, WindowOptions options = {});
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
    QComboBox* ComboBox1;
    QPushButton* Button5;
    QPushButton* Button6;
    QComboBox* ComboBox2;
    QSlider* TrackBar2;
    QLabel* Label2;
    // The RPM the slider gives, to read or type (rpmfield.cpp), with a pulse less and more.
    QLabel* Label3;
    QLineEdit* Edit1;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QCheckBox* CheckBox4;
    QPushButton* Button7;
    QPushButton* Button8;
    QPushButton* Button9;

    // The handlers.
    void Button1Click();
    void Button2Click();
    void Image5Click();
    void Button3Click();
    void Button4Click();
    void Image3Click();
    void Image6Click();
    // The run's row (form1runs.cpp): a run chosen from the list, the dialog that opens a file,
    // play or pause, the speed chosen, and the seek bar moved.
    void ComboBox1Change(int index);
    void Button5Click();
    void Button6Click();
    void ComboBox2Change(int index);
    void TrackBar2Change(int step);
    // The RPM field (rpmfield.cpp): the RPM typed, taken when Enter is pressed or the field is
    // left, and the slider stepped by pulses, by the field's keys and the two buttons.
    void Edit1Done();
    void StepSlider(int32_t pulses);

    // The memory (form1memory.cpp): the choice to keep it, taken from the next program start, and
    // "Forget the memory", which asks first.
    void CheckBox4Change(bool checked);
    void Button7Click();
    // The session (form1session.cpp): "Save session as script..." asks where, then saves; "New
    // recording" starts the recording again from here.
    void Button8Click();
    void Button9Click();

    // The session so far written as the script at `path` and, beside it, the picture its `match`
    // line names (the script's name with .png). False, with nothing lost and the recording going
    // on, when either cannot be written; the status bar says what happened.
    bool SaveSession(const QString& path);
    // The memory in use, after the program start took it; nullptr when it is not kept.
    const MemoryFile* Memory() const { return memory_.get(); }
    // Where the window keeps the memory, and its settings.
    static QString MemoryFilePath();

    // The run file at `path`, named by its file name, as the dialog opens it: played from its
    // start and listed, or, refused, nothing changed but the status bar, which says why.
    bool OpenRunFile(const QString& path);

    // The instrument's time and work, as the window runs it, and the run's controls.
    LiveRunner& Live() { return *live_; }
    RunDeck& Deck() { return *deck_; }

protected:
    // Closing the window stops the instrument after the frame or cycle it is in: nothing more is
    // run, and the program ends with its event loop.
    void closeEvent(QCloseEvent* event) override;
    // Writes the slider's tooltip afresh as it is about to show (form1hints.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateFaceControls(const QImage& face);
    void CreateSideControls();
    void CreateRunControls();  // form1runs.cpp
    void CreateRpmControls();  // rpmfield.cpp
    // The keyboard: the face's keys while it has focus, with its focus ring, and the slider's and
    // the RPM field's steps (form1keys.cpp).
    void AddKeys();
    void SetTabOrder();
    void ConnectHandlers();
    void AddControlHints();        // form1hints.cpp
    void CreateMemoryControls();   // form1memory.cpp
    void CreateSessionControls();  // form1session.cpp
    // Program start: the memory taken when the user keeps it, and the recording begun.
    void StartMemory();
    void StartRecording();
    // A message of the memory after a store that went wrong, shown once.
    void ShowMemoryMessage();
    void NoteSpeed();
    void PlaceWindow();

    // After every event and whenever the engine's work falls due: the instrument brought up to
    // now, what it shows painted, and the next wake-up set.
    void Wake();
    void Paint();
    // The unpaced loop's next cycle, one per pass of the event loop while on.
    void SpinCycle();

    // The run's row (form1runs.cpp): the demo's start from the options, a run read taken by the
    // deck and listed at `entry` of ComboBox1 (or, refused, the list left as it was), and the row
    // following the run and the slider following the instrument after every update.
    void StartFromOptions(WindowOptions& options);
    bool LoadRun(RunFile run, int entry, const QString& path);
    void ListRunFile(const QString& name, const QString& path);
    void ShowRun();
    // The RPM field following the slider, unless the user is typing in it (rpmfield.cpp).
    void ShowRpm();

    std::unique_ptr<MemoryFile> memory_;  // before the runner: detached after it stops
    SessionRecording recording_;
    QString sessionFolder_;  // where the save dialog opens
    std::unique_ptr<LiveRunner> live_;
    std::unique_ptr<RunDeck> deck_;
    int runEntry_ = 0;        // ComboBox1's entry of the run loaded; 0, "No run", for none
    QString runFolder_;       // where the dialog opens
    QTimer* wake_ = nullptr;  // when the engine's work next falls due
    QTimer* spin_ = nullptr;  // the unpaced loop's cycles
    LcdRefresh* lcdRefresh_ = nullptr;  // Image1's repaints
    bool painted_ = false;              // the LCD has been painted once
    uint32_t paintedSerial_ = 0;        // the picture it shows
};
