// Form1's row of a recorded run: the runs' list, the dialog that opens a file, play and pause, the
// speed, the seek bar and the run's time. The rules are the run deck's (engine/rundeck.h); the row
// hands it the user's choices and shows what it says after every update, the pulse slider with it.
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <iterator>
#include <utility>

#include "engine/bundledruns.h"
#include "engine/instrument.h"
#include "window/form1.h"
#include "window/form1layout.h"
#include "window/form1place.h"
#include "window/runfolder.h"
#include "window/wallclock.h"

using form1::CaptionOf;
using form1::Place;

namespace {

// ComboBox1's entries: "No run", the bundled runs in their order, then the file last opened.
constexpr int NO_RUN_ENTRY = 0;
constexpr int FILE_ENTRY = 1 + static_cast<int>(std::size(BUNDLED_RUNS));

// A slider moved to where the instrument has it, unless a hand holds it; the move is not the
// user's, so no handler hears of it.
void Follow(QSlider* slider, int value) {
    if (slider->isSliderDown() || slider->value() == value) return;
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
}

}  // namespace

void Form1::CreateRunControls() {
    ComboBox1 = Place(new QComboBox(this), Control::runs);
    ComboBox1->addItem(CaptionOf(Control::runs));
    for (const BundledRun& run : BUNDLED_RUNS)
        ComboBox1->addItem(QString::fromUtf8(run.title), QString::fromLatin1(run.name));
    Button5 = Place(new QPushButton(CaptionOf(Control::runFile), this), Control::runFile);
    Button6 = Place(new QPushButton(CaptionOf(Control::play), this), Control::play);
    ComboBox2 = Place(new QComboBox(this), Control::speed);
    for (const TimeSpeed& speed : TIME_SPEEDS)
        ComboBox2->addItem(QString::fromUtf8(speed.caption), speed.times);
    ComboBox2->setCurrentIndex(ComboBox2->findData(TIME_SPEED_DEFAULT));
    TrackBar2 = Place(new QSlider(Qt::Horizontal, this), Control::seek);
    TrackBar2->setRange(0, 0);
    Label2 = Place(new QLabel(this), Control::runTime);
    runFolder_ = BundledRunsFolder();
}

void Form1::StartFromOptions(WindowOptions& options) {
    if (options.on) live_->Instrument().On();
    if (options.run) {
        ListRunFile(QString::fromStdString(options.runName),
                    QString::fromStdString(options.runPath));
        LoadRun(std::move(*options.run), FILE_ENTRY, QString::fromStdString(options.runPath));
    }
    ComboBox2->setCurrentIndex(ComboBox2->findData(options.speed));
    live_->SetSpeed(options.speed, WallNow());
}

void Form1::ComboBox1Change(int index) {
    if (index == NO_RUN_ENTRY) {
        deck_->Unload();
        runEntry_ = NO_RUN_ENTRY;
        StatusBar1->clearMessage();
        Wake();
        return;
    }
    const QString path = index < FILE_ENTRY ? BundledRunPath(BUNDLED_RUNS[index - 1])
                                            : ComboBox1->itemData(index).toString();
    const QString name = QFileInfo(path).fileName();
    LoadRun(ReadRunFile(QFile::encodeName(path).toStdString(), name.toStdString()), index, path);
}

void Form1::Button5Click() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open a run"), runFolder_,
                                     QStringLiteral("Runs (*.csv);;All files (*)"));
    if (!path.isEmpty()) OpenRunFile(path);
}

bool Form1::OpenRunFile(const QString& path) {
    const QFileInfo file(path);
    runFolder_ = file.absolutePath();
    RunFile run = ReadRunFile(QFile::encodeName(path).toStdString(), file.fileName().toStdString());
    if (!run.Refused()) ListRunFile(file.fileName(), path);
    return LoadRun(std::move(run), FILE_ENTRY, path);
}

void Form1::ListRunFile(const QString& name, const QString& path) {
    const QSignalBlocker quiet(ComboBox1);
    if (ComboBox1->count() > FILE_ENTRY) ComboBox1->removeItem(FILE_ENTRY);
    ComboBox1->addItem(name, path);
}

// A refused run leaves the list on the run that still plays; the status bar says why.
bool Form1::LoadRun(RunFile run, int entry, const QString& path) {
    const bool loaded = deck_->Load(std::move(run), RunNameInScript(path));
    if (loaded) runEntry_ = entry;
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(runEntry_);
    }
    if (deck_->Message().empty())
        StatusBar1->clearMessage();
    else
        StatusBar1->showMessage(QString::fromStdString(deck_->Message()));
    Wake();
    return loaded;
}

void Form1::Button6Click() {
    deck_->PlayOrPause();
    Wake();
}

void Form1::ComboBox2Change(int index) {
    live_->SetSpeed(ComboBox2->itemData(index).toUInt(), WallNow());
    Wake();
}

void Form1::TrackBar2Change(int step) {
    deck_->Seek(static_cast<uint64_t>(step));
    Wake();
}

void Form1::ShowRun() {
    Follow(TrackBar1, static_cast<int>(SliderPosition()));
    const bool loaded = deck_->Loaded();
    const int end = static_cast<int>(deck_->SeekEnd());
    if (TrackBar2->maximum() != end) {
        const QSignalBlocker quiet(TrackBar2);
        TrackBar2->setRange(0, end);
        TrackBar2->setPageStep(std::max(1, end / 10));
    }
    Follow(TrackBar2, static_cast<int>(deck_->SeekPosition()));
    TrackBar2->setEnabled(loaded);
    Button6->setEnabled(loaded);
    const QString play =
        deck_->Playing() ? QString::fromLatin1(PAUSE_CAPTION) : CaptionOf(Control::play);
    if (Button6->text() != play) Button6->setText(play);
    const QString time = QString::fromStdString(deck_->TimeText());
    if (Label2->text() != time) {
        Label2->setText(time);
        AutoSize(Label2);
    }
}
