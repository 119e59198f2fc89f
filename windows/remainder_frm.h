#pragma once

#include <QWidget>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPushButton;

namespace chimora {

// Shows one alert's text in large letters and plays its music once. The player lives only
// as long as the window.
class remainder_frm : public QWidget {
    Q_OBJECT
  public:
    remainder_frm(const QString& name, const QString& music, QWidget* parent = nullptr);
    ~remainder_frm() override;

    QLabel* Label1;
    QPushButton* Command1;
    QMediaPlayer* player() const { return player_; }

  private:
    void play(const QString& music);

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
};

}  // namespace chimora
