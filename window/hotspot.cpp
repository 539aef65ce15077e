// Click area: a click counts when the button goes down and comes up inside it, like a button's.
#include "window/hotspot.h"

#include <QMouseEvent>

HotSpot::HotSpot(QWidget* parent) : QWidget(parent) {}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}
