// A circle shape with a black outline and a settable brush colour: the alarm lamp.
#pragma once
#include <QColor>
#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent);

    QColor BrushColour() const { return brush_; }
    void SetBrushColour(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
};
