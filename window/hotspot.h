// A transparent click area laid over the face picture.
#pragma once
#include <QWidget>

class HotSpot : public QWidget {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent);

signals:
    // A left-button press and release, both within the area.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
