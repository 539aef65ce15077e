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

// The whole face: white square, round instrument, its features.
QImage PaintFace();
