#pragma once

#include <QFrame>
#include <QPointer>

class QCloseEvent;
class QShowEvent;
class QLabel;
class QPushButton;

namespace chimora {

class music_process;

// Shows one alert's text in large letters and plays its music once. It opens above the other
// windows without taking the keyboard from the one the user is typing in. The music plays in a
// player process of its own, made ready before the alert's second when the scan saw it coming
// (or started when the window shows), and ended when the music ends, fails, or the window
// closes. The name, and Label1 / Command1, are the first version's: docs/ARCHITECTURE.md,
// "Glossary".
class remainder_frm : public QFrame {
    Q_OBJECT
  public:
    // prepared: a player already loaded with music, or null.
    remainder_frm(const QString& name, const QString& music, music_process* prepared = nullptr,
                  QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Command1;
    music_process* player() const;

    // Loads the text's font ahead of a window, for an alert about to come due.
    static void load_font();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void start_music();
    void release_player();

    QString music_;
    bool music_started_ = false;
    QPointer<music_process> player_;
};

}  // namespace chimora
