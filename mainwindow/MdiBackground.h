// The main window's client area: white, with the program's background picture in the middle.
#pragma once

#include <QImage>
#include <QMdiArea>

class MdiBackground : public QMdiArea {
    Q_OBJECT
public:
    explicit MdiBackground(QWidget* parent = nullptr);
    const QImage& picture() const { return picture_; }

    // The 800 x 600 picture, drawn once.
    static QImage makePicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
