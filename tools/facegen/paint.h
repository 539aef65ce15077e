// The face picture's parts, each painted onto a shared canvas.
#pragma once
#include <QImage>

class QPainter;

void PaintBezel(QPainter& p);
void PaintLed(QPainter& p);
void PaintLettering(QPainter& p);
void PaintLcdWindow(QPainter& p);
void PaintButtons(QPainter& p);
void PaintKnob(QPainter& p);

// The round instrument with its features, on whatever lies below.
void PaintInstrument(QPainter& p);
// The whole face: white square, round instrument, its features; at `scale` times its size for
// screens with more device pixels to the CSS pixel (the same drawing, more pixels).
QImage PaintFace(int scale = 1);
// The application icon: the instrument alone, drawn at SIZE x SIZE on a transparent square.
QImage PaintIcon(int size);
