#pragma once

#include <QDateTime>
#include <QFrame>
#include <QPointer>

class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QShowEvent;

namespace chimora {

class alert_entry_host;
class music_process;
class player_pool;

// Shows one alert's text in large letters and plays its music once. It opens above the other
// windows without taking the keyboard from the one the user is typing in. The music plays in a
// player process of its own, from the pool (made ready before the alert's second when the scan
// saw it coming, or started when the window shows), and ended when the music ends, fails, or the
// window closes. The name, and Label1 / Command1, are the first version's: docs/ARCHITECTURE.md,
// "Glossary". Snooze puts the alert back into the table a chosen length from now.
class remainder_frm : public QFrame {
    Q_OBJECT
  public:
    // due: the alert's moment, invalid when its texts name none. players: where the music's
    // player comes from; without one the window stays silent.
    remainder_frm(alert_entry_host& host, const QString& name, const QString& music,
                  const QDateTime& due = {}, player_pool* players = nullptr,
                  QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* snooze_btn;
    // The lengths, each entry's data its minutes.
    QComboBox* snooze_combo;
    // Above the text: when a late reminder was due, and how many wait behind this one.
    QLabel* due_label;
    QLabel* waiting_label;
    music_process* player() const;

    void set_waiting(int count);
    // Snooze: the alert again, the chosen length from now. The window stays open when the
    // table is full.
    void snooze();

    // Loads the text's font ahead of a window, for an alert about to come due.
    static void load_font();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void start_music();
    void release_player();

    alert_entry_host& host_;
    QString name_;
    QString music_;
    QPointer<player_pool> players_;
    bool music_started_ = false;
    QPointer<music_process> player_;
};

}  // namespace chimora
