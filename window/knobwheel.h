// The mouse wheel over the knob turns it, by the engine's wheel rule: whole wheel steps become
// clockwise or anticlockwise turns.
#pragma once
#include <QObject>

#include "engine/controls.h"

class QWidget;

class KnobWheelFilter : public QObject {
    Q_OBJECT
public:
    // Watches the wheel events that reach `knob` and takes them, so none reaches the face below.
    explicit KnobWheelFilter(QWidget* knob);

signals:
    void clockwise();      // a step down, towards the user
    void antiClockwise();  // a step up, away from the user

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KnobWheel wheel_;
};
