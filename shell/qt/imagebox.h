// An image control: shows its picture at its top left. Without a picture it paints nothing, so
// whatever lies behind it shows through.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
