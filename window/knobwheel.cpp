// Wheel deltas added up into whole steps; positive deltas are the wheel turned away from the user.
#include "window/knobwheel.h"

#include <QWheelEvent>
#include <QWidget>

KnobWheel::KnobWheel(QWidget* knob) : QObject(knob) {
    knob->installEventFilter(this);
}

bool KnobWheel::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Leave) pending_ = 0;
    if (event->type() != QEvent::Wheel) return false;
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if ((delta > 0 && pending_ < 0) || (delta < 0 && pending_ > 0)) pending_ = 0;
    pending_ += delta;
    for (; pending_ <= -STEP; pending_ += STEP) emit clockwise();
    for (; pending_ >= STEP; pending_ -= STEP) emit antiClockwise();
    event->accept();
    return true;
}
