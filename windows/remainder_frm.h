#pragma once

#include <QFrame>
#include <QPointer>

class QCloseEvent;
class QPaintEvent;
class QShowEvent;
class QLabel;
class QMediaPlayer;
class QPushButton;

namespace chimora {

// Shows one alert's text in large letters and plays its music once. It opens above the other
// windows without taking the keyboard from the one the user is typing in. The player exists
// only while a file is being played: it is made as soon as the window is on screen, and
// released when the music ends, fails, or the window closes.
class remainder_frm : public QFrame {
    Q_OBJECT
  public:
    remainder_frm(const QString& name, const QString& music, QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Command1;
    QMediaPlayer* player() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void start_music();
    void release_player();

    QString music_;
    bool music_started_ = false;
    QPointer<QMediaPlayer> player_;
};

}  // namespace chimora
