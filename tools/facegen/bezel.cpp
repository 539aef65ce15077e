// The round body of the instrument: shadow, metal bezel, recessed black dial, LED and lettering.
#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "tools/facegen/layout.h"
#include "tools/facegen/paint.h"

namespace {

// Returns the circle's bounding square, which is the form Qt's ellipse calls take.
QRectF Circle(QPointF centre, double radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// A soft shadow below and right of the instrument, so that it stands off the white panel.
void PaintShadow(QPainter& p) {
    // Six discs, each of alpha 14, are offset by (1, 2) and grow by 0.4 px per step. Where they
    // overlap, the stack darkens toward the body and fades outward. The shadow is painted first so
    // the ring covers its middle.
    constexpr int STEPS = 6;
    for (int i = STEPS; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 14));
        p.setPen(Qt::NoPen);
        p.drawEllipse(Circle(face::CENTRE + QPointF(1.0, 2.0), face::BEZEL_RADIUS + i * 0.4));
    }
}

// Brushed dark metal: light catches the upper left, the lower right falls into shadow.
void PaintMetalRing(QPainter& p) {
    // Qt measures conical angles anticlockwise from three o'clock, so 135 degrees is the upper
    // left. The stops are symmetric, so the darkest stop, at 0.5, lands at the lower right, and
    // the seam at 1.0 matches 0.0.
    QConicalGradient metal(face::CENTRE, 135.0);
    metal.setColorAt(0.00, QColor(150, 150, 152));
    metal.setColorAt(0.25, QColor(70, 70, 74));
    metal.setColorAt(0.50, QColor(28, 28, 30));
    metal.setColorAt(0.75, QColor(70, 70, 74));
    metal.setColorAt(1.00, QColor(150, 150, 152));
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(metal);
    p.drawEllipse(Circle(face::CENTRE, face::BEZEL_RADIUS));
}

// The lip falls away from the bezel into the dial: dark where the ring is bright, and the reverse.
void PaintLip(QPainter& p) {
    // The line runs from upper left to lower right, so the lip is dark at the upper left.
    QLinearGradient lip(face::CENTRE - QPointF(100, 100), face::CENTRE + QPointF(100, 100));
    lip.setColorAt(0.0, QColor(8, 8, 8));
    lip.setColorAt(1.0, QColor(96, 96, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(lip);
    p.drawEllipse(Circle(face::CENTRE, face::LIP_RADIUS));
}

void PaintDial(QPainter& p) {
    // The focal point, offset 30 px left and 60 px up, puts the dial's faint highlight at the
    // upper left.
    QRadialGradient dial(face::CENTRE, face::DIAL_RADIUS, face::CENTRE - QPointF(30, 60));
    dial.setColorAt(0.0, QColor(38, 38, 40));
    dial.setColorAt(1.0, QColor(6, 6, 6));
    p.setBrush(dial);
    p.drawEllipse(Circle(face::CENTRE, face::DIAL_RADIUS));
}

}  // namespace

void PaintBezel(QPainter& p) {
    // Each disc is smaller than the one before and painted over it: 152, then 144, then 141. That
    // leaves an 8 px metal band and a 3 px lip.
    PaintShadow(p);
    PaintMetalRing(p);
    PaintLip(p);
    PaintDial(p);
}

void PaintLed(QPainter& p) {
    // The vertical gradient lights the chrome ring at the top. The dome, radius 11, is drawn over
    // it and leaves a 4.5 px chrome band.
    QLinearGradient chrome(face::LED_CENTRE - QPointF(0, face::LED_RING_RADIUS),
                           face::LED_CENTRE + QPointF(0, face::LED_RING_RADIUS));
    chrome.setColorAt(0.0, QColor(200, 200, 204));
    chrome.setColorAt(1.0, QColor(60, 60, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(chrome);
    p.drawEllipse(Circle(face::LED_CENTRE, face::LED_RING_RADIUS));
    // The focal point, offset 3 px left and 4 px up, gives the dome its highlight.
    QRadialGradient dome(face::LED_CENTRE, face::LED_RADIUS, face::LED_CENTRE - QPointF(3, 4));
    dome.setColorAt(0.0, QColor(255, 170, 160));
    dome.setColorAt(0.35, QColor(235, 20, 20));
    dome.setColorAt(1.0, QColor(120, 0, 0));
    p.setBrush(dome);
    p.drawEllipse(Circle(face::LED_CENTRE, face::LED_RADIUS));
}

void PaintLettering(QPainter& p) {
    QFont maker(QStringLiteral("DejaVu Sans"));
    maker.setPixelSize(13);
    maker.setBold(true);
    maker.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(maker);
    p.setPen(QColor(235, 235, 235));
    // The box is 220 px wide, centred on the face. AlignBottom sets the text against its lower
    // edge, at 57 - 14 + 18 = 61, which is 4 px below MAKER_BASELINE.
    const QRectF line(face::CENTRE.x() - 110, face::MAKER_BASELINE - 14, 220, 18);
    p.drawText(line, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("KARVELONTECH"));

    QFont model(QStringLiteral("DejaVu Sans"));
    model.setPixelSize(17);
    model.setBold(true);
    model.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    p.setFont(model);
    p.setPen(QColor(238, 150, 40));
    // The box's lower edge is at 79 - 19 + 22 = 82, which is 3 px below MODEL_BASELINE.
    const QRectF modelLine(face::CENTRE.x() - 60, face::MODEL_BASELINE - 19, 120, 22);
    p.drawText(modelLine, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("TQ-5"));
}

void PaintInstrument(QPainter& p) {
    // The hints are set once here and hold for every part. PaintLcdWindow switches antialiasing
    // off and back on only around its fill.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintBezel(p);
    PaintLed(p);
    PaintLettering(p);
    // The window, buttons and knob come after the dial so they paint over it.
    PaintLcdWindow(p);
    PaintButtons(p);
    PaintKnob(p);
}

QImage PaintFace(int scale) {
    // The opaque image starts white, like the panel. Scaling lets the drawing, which is in
    // face::SIZE units, fill SIZE * scale pixels. At scale 2, for example, it fills a 2*SIZE
    // square.
    QImage image(face::SIZE * scale, face::SIZE * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    PaintInstrument(p);
    return image;
}

QImage PaintIcon(int size) {
    // The transparent fill keeps everything outside the round body clear. The painter is ended
    // before the conversion so all painting is finished. The image is converted to straight-alpha
    // ARGB32 before it is returned.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(static_cast<double>(size) / face::SIZE, static_cast<double>(size) / face::SIZE);
    PaintInstrument(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
