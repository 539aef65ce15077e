// Form1's memory: the user's choice to keep the instrument's memory between runs, remembered in
// the window's settings, the memory file in the user's data folder, and "Forget the memory".
// Every fault of the file is said in the status bar, and the instrument runs on without memory.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <memory>

#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "window/form1.h"
#include "window/form1layout.h"
#include "window/form1place.h"

using form1::CaptionOf;
using form1::Place;

namespace {

constexpr const char* KEEP_MEMORY = "memory/keep";

// The window's own settings, one file whatever the program is called: ~/.config/tq5/window.ini
// on Linux.
std::unique_ptr<QSettings> WindowSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("tq5"), QStringLiteral("window"));
}

}  // namespace

QString Form1::MemoryFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/memory");
}

void Form1::CreateMemoryControls() {
    CheckBox4 = Place(new QCheckBox(CaptionOf(Control::memory), this), Control::memory);
    Button7 = Place(new QPushButton(CaptionOf(Control::forget), this), Control::forget);
    Button7->setEnabled(false);  // until a memory is in use
    connect(CheckBox4, &QCheckBox::toggled, this, &Form1::CheckBox4Change);
    connect(Button7, &QPushButton::clicked, this, &Form1::Button7Click);
}

// The memory is taken at program start only, before anything runs: attaching it loads the saved
// counters and log, which must not land in a running instrument.
void Form1::StartMemory() {
    const bool keep = WindowSettings()->value(QLatin1String(KEEP_MEMORY), false).toBool();
    {
        const QSignalBlocker quiet(CheckBox4);
        CheckBox4->setChecked(keep);
    }
    if (!keep) return;
    const QString path = MemoryFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());  // a folder that cannot be made: Open says so
    memory_ = std::make_unique<MemoryFile>(QFile::encodeName(path).toStdString());
    const std::string message = memory_->Open();
    if (!message.empty()) StatusBar1->showMessage(QString::fromStdString(message));
    if (!memory_->On()) {
        memory_.reset();  // in use by another window, or unreadable: none at all
        return;
    }
    AttachMemory(memory_.get());
    Button7->setEnabled(true);
}

// The choice takes effect at the next program start: the instrument as it runs now neither loads
// a memory into itself nor loses the one it has.
void Form1::CheckBox4Change(bool checked) {
    const std::unique_ptr<QSettings> settings = WindowSettings();
    settings->setValue(QLatin1String(KEEP_MEMORY), checked);
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        StatusBar1->showMessage(QStringLiteral("The choice cannot be remembered: the settings file "
                                               "%1 cannot be written")
                                    .arg(settings->fileName()));
        return;
    }
    StatusBar1->showMessage(
        checked
            ? QStringLiteral("The memory is kept from the next start, in %1").arg(MemoryFilePath())
            : QStringLiteral("The memory is not kept from the next start"));
}

void Form1::Button7Click() {
    if (!memory_) return;
    QMessageBox question(
        QMessageBox::Question, QStringLiteral("Forget the memory"),
        QStringLiteral("Forget the memory? The Hobbs time, the maintenance "
                       "countdown, the Hobbs code, the flight log and the settings "
                       "kept in %1 are removed, and the instrument goes back to "
                       "its factory state, off.")
            .arg(QString::fromStdString(memory_->Path())),
        QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("ForgetQuestion"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;
    const std::string message = memory_->Forget();
    // The factory state: the run and the controls as at program start, the memory taken afresh.
    deck_->Unload();
    runEntry_ = 0;
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    ResetProgram();
    AttachMemory(memory_.get());
    {
        const QSignalBlocker quiet(CheckBox3);
        CheckBox3->setChecked(false);
    }
    painted_ = false;
    recording_.StartFromProgramStart();
    std::string why;
    recording_.StartFromHere(why, live_->Instrument());
    StatusBar1->showMessage(message.empty()
                                ? QStringLiteral("The memory is forgotten: the instrument is in "
                                                 "its factory state")
                                : QString::fromStdString(message));
    Wake();
}

void Form1::ShowMemoryMessage() {
    if (!memory_) return;
    const std::string message = memory_->TakeMessage();
    if (!message.empty()) StatusBar1->showMessage(QString::fromStdString(message));
}
