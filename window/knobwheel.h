// The mouse wheel over the knob turns it: whole wheel steps become clockwise or anticlockwise
// turns.
#pragma once
#include <QObject>

class QWidget;

class KnobWheel : public QObject {
    Q_OBJECT
public:
    // One step of a common wheel: 15 degrees, in the eighths of a degree wheel events count in.
    static constexpr int STEP = 120;

    // Watches the wheel events that reach `knob` and takes them, so none reaches the face below.
    explicit KnobWheel(QWidget* knob);

signals:
    void clockwise();      // a step down, towards the user
    void antiClockwise();  // a step up, away from the user

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // High-resolution wheels and touchpads send many small deltas: they add up here until they
    // make a whole step. A change of direction, or the pointer leaving the knob, starts afresh.
    int pending_ = 0;
};
