// An image control: shows its picture at its top left. Without a picture it paints nothing, so
// whatever lies behind it shows through. On a high-density screen the picture is scaled up pixel
// by pixel, so that each of its pixels stays a solid block, unless smooth scaling is asked for.
#pragma once
#include <QImage>
#include <QWidget>

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);

    const QImage& Picture() const { return picture_; }
    // For painting into the picture in place; call update() afterwards.
    QImage& Picture() { return picture_; }
    void SetPicture(const QImage& picture);
    void SetSmoothScaling(bool smooth) { smooth_ = smooth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool smooth_ = false;
};
