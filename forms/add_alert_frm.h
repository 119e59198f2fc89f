#pragma once

#include <QDialog>
#include <QString>

#include "forms/elided_combo_box.h"
#include "store/alert_entry.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chimora {

class alert_entry_host;

// Enters one alert: text, date, time of day and optional music. Modeless; one at a time, owned
// by nobody, deleted when closed. Control names (Label5, Command1, add, music) are the first
// version's: docs/ARCHITECTURE.md, "Glossary".
class add_alert_frm : public QDialog {
    Q_OBJECT
  public:
    explicit add_alert_frm(alert_entry_host& host, QWidget* parent = nullptr);

    // The music of the alert: the file last chosen, empty until one is.
    const QString& music_path() const { return music_path_; }

    // Turns the dialog to the alert of `slot`, as it was read: its texts and rule are filled
    // in, the caption reads "Edit Alert..." and Add Alert becomes Save.
    void edit(int slot, const alert_entry& entry);
    bool is_editing() const { return editing_; }
    // The alert being edited, as it was when the edit began.
    const alert_entry& edited() const { return edited_; }

    QLabel* Label1;
    QLineEdit* alert_name_text;
    QCalendarWidget* Calendar1;
    QLabel* Label5;
    QComboBox* hrs_combo;
    QComboBox* mins_combo;
    QComboBox* secs_combo;
    QComboBox* am_pm_combo;
    QCheckBox* music;
    QLabel* Label2;
    // "Repeat": Never, Every day, ... in repeat_rules' order.
    elided_combo_box* repeat_combo;
    // The chosen music file's name under "Play music...", its whole path as tooltip.
    QLabel* music_file_label;
    QPushButton* add;
    QPushButton* Command1;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void load();
    void choose_music();
    void add_alert();
    void show_music_file();

    alert_entry_host& host_;
    QString music_path_;
    bool editing_ = false;
    int edited_slot_ = -1;
    alert_entry edited_;
};

}  // namespace chimora
