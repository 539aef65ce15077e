// Form1's session: everything the user does, recorded from program start in the instrument's own
// time (engine/recording.h), and saved as a tq5-script script with the picture of the LCD its
// `match` line names. The window adds only what the engine cannot know: the time of day, the
// speed, where to write, and what went wrong.
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <cerrno>
#include <cstring>

#include "png/lcdpng.h"
#include "window/form1.h"
#include "window/form1layout.h"
#include "window/form1place.h"

using form1::CaptionOf;
using form1::Place;

namespace {

// The scale tq5-script's `shot` writes at, so the picture is the one a script would take.
constexpr int PICTURE_SCALE = 2;

bool FitsInScript(const QString& name) {
    // The name is converted to UTF-8 before FitsInScriptLine judges it, so it is judged as the
    // script will hold it.
    return FitsInScriptLine(name.toUtf8().toStdString());
}

QString Now() {
    // Local time, year first, with a 24-hour clock, used in the notes and in the saved script's
    // header.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// It follows "cannot be saved " or "cannot start ", hence the lowercase start. SaveSession checks
// memory_ as well as Button8Click, so a direct call is refused too.
const char* NOT_WITH_MEMORY =
    "while the instrument's memory is kept: a script starts without memory, so it would not play "
    "back the same (turn the memory off and start the program again)";

}  // namespace

std::string RunNameInScript(const QString& path) {
    // The path is made absolute so the script finds the run from whatever folder it plays in. A
    // path that FitsInScript refuses gives an empty string instead.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return FitsInScript(absolute) ? QFile::encodeName(absolute).toStdString() : std::string();
}

void Form1::CreateSessionControls() {
    Button8 = Place(new QPushButton(CaptionOf(Control::save), this), Control::save);
    Button9 = Place(new QPushButton(CaptionOf(Control::newRecording), this), Control::newRecording);
    connect(Button8, &QPushButton::clicked, this, &Form1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &Form1::Button9Click);
    // The platform's Save shortcut reaches the same handler as the button, with the same memory
    // check and dialog.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &Form1::Button8Click);
    // The speed as a comment where it changed; the runner's time does not see it.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &Form1::NoteSpeed);
    sessionFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty or missing Documents folder falls back to the home folder.
    if (sessionFolder_.isEmpty() || !QDir(sessionFolder_).exists())
        sessionFolder_ = QDir::homePath();
}

void Form1::StartRecording() {
    // The recording is hooked into the instrument before it starts. The current speed is noted at
    // once, since otherwise NoteSpeed writes only when ComboBox2 changes.
    live_->Instrument().Record(&recording_);
    recording_.StartFromProgramStart();
    recording_.Note("Recorded in the Cirrovane Zenthar TQ-5 window from program start, " +
                    Now().toStdString());
    NoteSpeed();
}

void Form1::NoteSpeed() {
    // The speed comes from the list's data: 0 writes "paused" and 4 writes "x4", after the
    // wall-clock time.
    const uint32_t speed = ComboBox2->currentData().toUInt();
    const std::string times = speed == 0 ? "paused" : "x" + std::to_string(speed);
    recording_.Note(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString() +
                    " speed " + times);
}

void Form1::Button8Click() {
    if (memory_) {
        StatusBar1->showMessage(QStringLiteral("The session cannot be saved ") +
                                QLatin1String(NOT_WITH_MEMORY));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save session as script"),
        sessionFolder_ + QStringLiteral("/session.tq5"), QStringLiteral("Scripts (*.tq5)"));
    if (path.isEmpty()) return;
    // The chosen folder is kept for the next dialog even if the save then fails.
    sessionFolder_ = QFileInfo(path).absolutePath();
    SaveSession(path);
}

bool Form1::SaveSession(const QString& path) {
    const auto refused = [this, &path](const QString& why) {
        StatusBar1->showMessage(QStringLiteral("The session is not saved: %1: %2. Nothing is "
                                               "lost: the recording goes on")
                                    .arg(path, why));
        return false;
    };
    if (memory_) return refused(QLatin1String(NOT_WITH_MEMORY));
    const QFileInfo script(path);
    // completeBaseName drops only the last suffix, so "run.a.tq5" gives "run.a.png". The picture
    // is written beside the script, in the folder where its header says to play it.
    const QString picture = script.completeBaseName() + QStringLiteral(".png");
    if (!FitsInScript(picture) || !FitsInScript(script.fileName()))
        return refused(QStringLiteral("its name holds a quote or a control character, which a "
                                      "script's match line cannot name"));
    Wake();  // the instrument up to now: the frame saved is the one on the screen
    // Two comment lines name the file and how to play it; then come the recorded script and the
    // ending built from the picture's name.
    const std::string text = "# " + script.fileName().toStdString() +
                             ": a session of the TQ-5, saved " + Now().toStdString() +
                             ".\n# Play it in this folder: tq5-script " +
                             script.fileName().toStdString() + "\n" + recording_.Script() +
                             SessionRecording::Ending(picture.toStdString());

    const QString picturePath = script.absolutePath() + QLatin1Char('/') + picture;
    const Frame frame = ShownFrame();
    // errno is cleared so a stale value is not reported; a failure that sets none is shown as EIO.
    errno = 0;
    // The picture is written first, so a picture that cannot be written leaves no script naming
    // it.
    if (!WriteLcdPng(QFile::encodeName(picturePath).constData(), PICTURE_SCALE, frame.lcd,
                     frame.colours))
        return refused(
            QStringLiteral("the picture %1 cannot be written (%2)")
                .arg(picturePath, QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO))));
    // QSaveFile replaces the file at path only on commit, so a failed write leaves any earlier
    // script whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit())
        return refused(file.errorString());
    StatusBar1->showMessage(QStringLiteral("Saved %1 and %2 in %3")
                                .arg(script.fileName(), picture, script.absolutePath()));
    return true;
}

void Form1::Button9Click() {
    if (memory_) {
        StatusBar1->showMessage(QStringLiteral("A recording cannot start ") +
                                QLatin1String(NOT_WITH_MEMORY));
        return;
    }
    // Wake brings the instrument up to now, so the new recording starts from the state on screen.
    // StartFromHere may refuse, with its reason in why.
    Wake();
    std::string why;
    if (!recording_.StartFromHere(why, live_->Instrument())) {
        StatusBar1->showMessage(QStringLiteral("No new recording: ") + QString::fromStdString(why));
        return;
    }
    recording_.Note("A new recording, " + Now().toStdString());
    NoteSpeed();
    StatusBar1->showMessage(QStringLiteral("A new recording starts here"));
}
