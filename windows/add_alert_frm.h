#pragma once

#include <QDialog>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chimora {

class main;

// Enters one alert: text, date, time of day and optional music.
class add_alert_frm : public QDialog {
    Q_OBJECT
  public:
    explicit add_alert_frm(main& owner, QWidget* parent = nullptr);

  private:
    main& owner_;
};

}  // namespace chimora
