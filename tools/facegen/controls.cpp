// The LCD window and the three controls below it: F1 (up arrow), the knob, F2 (down arrow).
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

#include "engine/lcdcolours.h"
#include "tools/facegen/layout.h"
#include "tools/facegen/paint.h"

namespace {

// The 40 teeth give 80 polygon points, alternating between the outer and inner radius.
constexpr int KNURL_TEETH = 40;

// Forcing alpha to 0xFF makes a 0xRRGGBB value opaque.
QColor FromRgb(uint32_t rgb) {
    return QColor::fromRgb(0xFF000000u | rgb);
}

// A rounded square key with a moulded top: lit from the upper left like the rest of the face.
void PaintKey(QPainter& p, QPointF centre, bool arrowUp) {
    // The key is built in three layers: a black outline 2 px larger, a side lit on the diagonal,
    // and a top inset 2.5 px with a vertical gradient.
    const double h = face::BUTTON_HALF;
    const QRectF body(centre.x() - h, centre.y() - h, 2 * h, 2 * h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(body.adjusted(-2, -2, 2, 2), 7, 7);
    QLinearGradient side(body.topLeft(), body.bottomRight());
    side.setColorAt(0.0, QColor(120, 120, 124));
    side.setColorAt(1.0, QColor(22, 22, 24));
    p.setBrush(side);
    p.drawRoundedRect(body, 6, 6);
    QLinearGradient top(body.topLeft(), body.bottomLeft());
    top.setColorAt(0.0, QColor(78, 78, 82));
    top.setColorAt(1.0, QColor(44, 44, 48));
    p.setBrush(top);
    p.drawRoundedRect(body.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);

    const double d = arrowUp ? 1.0 : -1.0;  // the tip points up for F1, down for F2
    // The tip lies 7 px from the centre and the base 5 px on the other side. A negative d mirrors
    // the triangle.
    const QPolygonF arrow{centre + QPointF(0, -7 * d), centre + QPointF(-7, 5 * d),
                          centre + QPointF(7, 5 * d)};
    p.setBrush(QColor(240, 240, 240));
    p.drawPolygon(arrow);
}

QPolygonF KnurledEdge(QPointF centre, double outer, double inner) {
    QPolygonF edge;
    for (int i = 0; i < 2 * KNURL_TEETH; ++i) {
        // Each step is pi/40, or 4.5 degrees, so 80 points close the circle. Even points lie on
        // the outer radius and odd points on the inner.
        const double angle = M_PI * i / KNURL_TEETH;
        const double r = i % 2 == 0 ? outer : inner;
        edge << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return edge;
}

}  // namespace

void PaintLcdWindow(QPainter& p) {
    const QRectF window = face::LCD_WINDOW;
    const double f = face::LCD_FRAME;
    QLinearGradient frame(window.topLeft(), window.bottomRight());
    frame.setColorAt(0.0, QColor(0, 0, 0));
    frame.setColorAt(1.0, QColor(88, 88, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawRoundedRect(window.adjusted(-f, -f, f, f), 5, 5);
    // With antialiasing off, the rounded fill has hard pixel edges. It is turned back on for the
    // parts painted after it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(window.toRect(), FromRgb(LCD_UNLIT_RGB));
    p.setRenderHint(QPainter::Antialiasing, true);
}

void PaintButtons(QPainter& p) {
    PaintKey(p, face::F1_CENTRE, true);
    PaintKey(p, face::F2_CENTRE, false);
}

void PaintKnob(QPainter& p) {
    const QPointF c = face::KNOB_CENTRE;
    const double r = face::KNOB_RADIUS;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    // The shadow disc is offset by (1, 2) and is 2 px wider than the knob.
    p.drawEllipse(c + QPointF(1, 2), r + 2, r + 2);
    QLinearGradient rim(c - QPointF(r, r), c + QPointF(r, r));
    rim.setColorAt(0.0, QColor(215, 215, 218));
    rim.setColorAt(1.0, QColor(70, 70, 74));
    p.setBrush(rim);
    // The teeth lie between r and r - 1.8. The cap, of radius r - 4, is drawn over the inner part,
    // leaving a knurled band.
    p.drawPolygon(KnurledEdge(c, r, r - 1.8));
    QRadialGradient cap(c, r - 4, c - QPointF(5, 6));
    cap.setColorAt(0.0, QColor(212, 212, 215));
    cap.setColorAt(1.0, QColor(128, 128, 132));
    p.setBrush(cap);
    p.drawEllipse(c, r - 4, r - 4);
    p.setBrush(QColor(90, 90, 94));
    // The dimple sits r - 9 above the centre, so with r = 21 it is 12 px up.
    p.drawEllipse(c + QPointF(0, -r + 9), 1.8, 1.8);  // the pointer dimple
}
