// Qt's wheel deltas are the eighths of a degree the rule counts in, positive away from the user.
#include "window/knobwheel.h"

#include <QWheelEvent>
#include <QWidget>

KnobWheelFilter::KnobWheelFilter(QWidget* knob) : QObject(knob) {
    knob->installEventFilter(this);
}

bool KnobWheelFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Leave) wheel_.Leave();
    if (event->type() != QEvent::Wheel) return false;
    for (int turns = wheel_.Add(static_cast<QWheelEvent*>(event)->angleDelta().y()); turns != 0;)
        if (turns < 0) {
            ++turns;
            emit clockwise();
        } else {
            --turns;
            emit antiClockwise();
        }
    event->accept();
    return true;
}
