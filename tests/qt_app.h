// Widget-test support: one application for the test program, a fresh Form1 at program start,
// mouse clicks, and waiting on the event loop with a bound.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "window/form1.h"
#include "window/facepicture.h"
#include "engine/instrument.h"

// The test program's one application, created by the first test that needs it and destroyed
// after the last one, before exit: Qt's own globals must outlive it.
class TestApplicationEnvironment : public ::testing::Environment {
public:
    static QApplication& Get() {
        if (!app) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // The window's settings and memory go to a folder of the test program's own, never
            // to the user's.
            char folder[] = "/tmp/tq5-qt-test-XXXXXX";
            if (mkdtemp(folder)) {
                userFolder = folder;
                qputenv("XDG_CONFIG_HOME", (userFolder + "/config").c_str());
                qputenv("XDG_DATA_HOME", (userFolder + "/data").c_str());
            }
            app = std::make_unique<QApplication>(argc, argv);
        }
        return *app;
    }
    void TearDown() override {
        app.reset();
        if (!userFolder.empty()) std::filesystem::remove_all(userFolder);
    }
    // The folder that stands for the user's home, settings and data.
    static inline std::string userFolder;

private:
    static inline int argc = 1;
    static inline char name[] = "qt_test";
    static inline char* argv[] = {name, nullptr};
    static inline std::unique_ptr<QApplication> app;
};

inline ::testing::Environment* const testApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new TestApplicationEnvironment);

inline QApplication& TestApplication() {
    return TestApplicationEnvironment::Get();
}

inline const std::string& TestUserFolder() {
    TestApplication();
    return TestApplicationEnvironment::userFolder;
}

// Program start again, and the window as the program creates it, shown.
inline std::unique_ptr<Form1> StartForm1(WindowOptions options = {}) {
    TestApplication();
    ResetProgram();
    auto form = std::make_unique<Form1>(FaceJpeg, FaceJpegSize, std::move(options));
    form->show();
    return form;
}

// A left-button press and release at pos, delivered to the widget as the window system would.
inline void Click(QWidget* widget, QPoint pos) {
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

inline void Click(QWidget* widget) {
    Click(widget, widget->rect().center());
}

// Handles events until the condition holds or the time is up; true when it holds.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
    QTimer wakeUp;  // so that waiting for more events never waits long
    wakeUp.start(10);
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
