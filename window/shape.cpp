// Circle shape: the largest circle that fits the control, centred in it.
#include "window/shape.h"

#include <QPainter>
#include <algorithm>

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::SetBrushColour(QColor colour) {
    if (colour == brush_) return;  // the main loop sets it every cycle
    brush_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(brush_);
    const double diameter = std::min(width(), height()) - 1.0;
    const QRectF circle((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter,
                        diameter);
    painter.drawEllipse(circle);
}
