// A picture on the toolbar strip that acts as a button. It shows its pressed picture while a
// mouse button is held down on it, follows the pointer in and out while the left button alone
// is held, and is clicked by a left press and release over it. It never takes the keyboard focus.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

class ImageButton : public QWidget {
    Q_OBJECT
public:
    // released and pressed: the hidden holders of the two pictures; the face is copied from them.
    ImageButton(QLabel* released, QLabel* pressed, QWidget* parent = nullptr);

    // The picture the button shows now.
    const QPixmap& face() const { return face_; }
    QLabel* releasedPicture() const { return released_; }
    QLabel* pressedPicture() const { return pressed_; }

    QSize sizeHint() const override { return size(); }

signals:
    // After the button was repainted with its released face.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showPicture(const QLabel* holder);

    QLabel* released_;
    QLabel* pressed_;
    QPixmap face_;
    bool leftPressed_ = false;
};
