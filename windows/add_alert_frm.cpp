#include "windows/add_alert_frm.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "desktop/hide_taskbar_button.h"
#include "schedule/date_time_tests.h"
#include "schedule/decimal_field.h"
#include "windows/controls.h"
#include "windows/file_chooser.h"
#include "windows/laid_out_font.h"
#include "windows/main.h"
#include "windows/message_box.h"
#include "windows/twips.h"

namespace chimora {

namespace {

QComboBox* make_combo(QWidget* parent, const char* name, const QString& accessible_name,
                      QRect place) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // Enter in the edit field must not add the typed text to the entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(place);
    box->setAccessibleName(accessible_name);
    // Screen readers on Linux announce a combo box by its value; the edit field carries the name.
    box->lineEdit()->setAccessibleName(accessible_name);
    return box;
}

// Entries " first" ... " last", one leading blank each.
void fill_numbers(QComboBox* box, int first, int last) {
    for (int n = first; n <= last; ++n) {
        box->addItem(QStringLiteral(" %1").arg(n));
    }
}

// A "0" goes in front of a text of exactly one character only.
QString pad(const QString& text) {
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

bool reads_between(const QString& text, qint64 low, qint64 high) {
    const std::optional<qint64> value = read_decimal_field(text);
    return value && *value >= low && *value <= high;
}

}  // namespace

add_alert_frm::add_alert_frm(main& owner, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      owner_(owner) {
    setObjectName(QStringLiteral("add_alert_frm"));
    setWindowTitle(QStringLiteral("Add Alert..."));
    resize(twips_rect(0, 0, 4410, 5895).size());
    setFixedSize(size());
    // Centred on the screen the user works on. Placed here, since QDialog's own placement guesses
    // the frame and lands well above the centre.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // The layout is drawn for a small 8-point dialog font; a larger desktop font would cut the
    // captions and the entries of the narrow lists.
    setFont(laid_out_font(font_face::ms_sans_serif, 8));

    Label1 =
        make_label(this, "Label1", QStringLiteral("Alert About:"), twips_rect(840, 480, 855, 255));
    alert_name_text = new QLineEdit(this);
    alert_name_text->setObjectName(QStringLiteral("alert_name_text"));
    alert_name_text->setGeometry(twips_rect(840, 720, 2895, 375));
    alert_name_text->setAccessibleName(QStringLiteral("Alert About"));
    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(twips_rect(278, 1440, 3855, 2295));
    Calendar1->setAccessibleName(QStringLiteral("Alert date"));
    for (const auto& [part, part_name] : {std::pair{"qt_calendar_prevmonth", "Previous month"},
                                          std::pair{"qt_calendar_nextmonth", "Next month"},
                                          std::pair{"qt_calendar_calendarview", "Days"}}) {
        if (auto* widget = Calendar1->findChild<QWidget*>(QLatin1String(part))) {
            widget->setAccessibleName(QLatin1String(part_name));
        }
    }
    // Week numbers would leave the day names no room.
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Label5 = make_label(this, "Label5", QStringLiteral("Time (HH:MM:SS):"),
                        twips_rect(225, 3960, 1335, 255));
    hrs_combo =
        make_combo(this, "hrs_combo", QStringLiteral("Hours"), twips_rect(1538, 3960, 615, 315));
    mins_combo =
        make_combo(this, "mins_combo", QStringLiteral("Minutes"), twips_rect(2138, 3960, 615, 315));
    secs_combo =
        make_combo(this, "secs_combo", QStringLiteral("Seconds"), twips_rect(2738, 3960, 615, 315));
    am_pm_combo =
        make_combo(this, "am_pm_combo", QStringLiteral("AM/PM"), twips_rect(3338, 3960, 615, 315));
    am_pm_combo->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    // The box is only as wide as its square; Label2 beside it says what it is for.
    music = new QCheckBox(this);
    music->setObjectName(QStringLiteral("music"));
    music->setGeometry(twips_rect(1500, 4680, 255, 255));
    music->setAccessibleName(QStringLiteral("Play music"));
    Label2 = make_label(this, "Label2", QStringLiteral("Play music..."),
                        twips_rect(1860, 4680, 1095, 255));
    add = make_button(this, "add", QStringLiteral("&Add Alert"), twips_rect(720, 5280, 1215, 495));
    Command1 =
        make_button(this, "Command1", QStringLiteral("&Cancel"), twips_rect(2160, 5280, 1215, 495));

    setTabOrder(alert_name_text, music);
    setTabOrder(music, add);
    setTabOrder(add, Command1);
    setTabOrder(Command1, Calendar1);
    setTabOrder(Calendar1, hrs_combo);
    setTabOrder(hrs_combo, mins_combo);
    setTabOrder(mins_combo, secs_combo);
    setTabOrder(secs_combo, am_pm_combo);

    connect(music, &QCheckBox::clicked, this, &add_alert_frm::choose_music);
    connect(add, &QPushButton::clicked, this, &add_alert_frm::add_alert);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    load();
    alert_name_text->setFocus();
}

void add_alert_frm::load() {
    music->setChecked(false);
    const QDateTime now = owner_.now();
    Calendar1->setSelectedDate(now.date());
    fill_numbers(hrs_combo, 1, 12);
    fill_numbers(mins_combo, 0, 59);
    fill_numbers(secs_combo, 0, 59);

    // Entry n of the hour list reads n + 1; AM is entry 0, PM entry 1.
    const int hour = now.time().hour();
    if (hour == 0) {
        // 12 AM rather than an empty hour box, so the defaults always make a valid alert.
        hrs_combo->setCurrentIndex(11);
        am_pm_combo->setCurrentIndex(0);
    } else if (hour <= 12) {
        hrs_combo->setCurrentIndex(hour - 1);
        am_pm_combo->setCurrentIndex(-1);
    } else {
        hrs_combo->setCurrentIndex(hour - 13);
        am_pm_combo->setCurrentIndex(1);
    }
    mins_combo->setCurrentIndex(now.time().minute());
    secs_combo->setCurrentIndex(now.time().second());
}

void add_alert_frm::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Escape leaves the window open.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void add_alert_frm::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    // Give the keyboard back to the main window when it is on screen, for keyboard-only use.
    if (owner_.isVisible()) {
        owner_.activateWindow();
    }
}

void add_alert_frm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    hide_taskbar_button(*this);
    // Opened by the user to type into; some window managers (openbox) give a window without a
    // taskbar button no keyboard unless it asks.
    activateWindow();
}

void add_alert_frm::choose_music() {
    // Every click opens the chooser, whether it checks or clears the box.
    const QString chosen =
        file_chooser::choose(this, QStringLiteral("Select The Music File to Play"));
    // Without a taskbar button the window manager does not hand the keyboard back by itself.
    activateWindow();
    if (chosen.isEmpty()) {
        return;
    }
    // The alert file ends a line at CR and has no escape for it.
    if (chosen.contains(QLatin1Char('\r'))) {
        message_box::show(this,
                          QStringLiteral("This Music File Cannot Be Used: Its Name Holds A Line "
                                         "Break! ! !"));
        return;
    }
    music_path_ = chosen;
}

void add_alert_frm::add_alert() {
    // The calendar always holds a valid date: it ignores an invalid one set on it.
    const QString date = date_time_tests::date_text(Calendar1->selectedDate());

    const QString hour = hrs_combo->currentText().trimmed();
    const QString minute = pad(mins_combo->currentText().trimmed());
    const QString second = pad(secs_combo->currentText().trimmed());
    const QString typed_marker = am_pm_combo->currentText().trimmed();
    QString marker;
    for (const QString& half : {QStringLiteral("AM"), QStringLiteral("PM")}) {
        if (typed_marker.compare(half, Qt::CaseInsensitive) == 0) {
            marker = half;
        }
    }
    const bool has_marker = !marker.isEmpty();
    // Refused rather than stored: the alarm scan could not judge such a time.
    if ((!has_marker && !typed_marker.isEmpty()) ||
        !reads_between(hour, has_marker ? 1 : 0, has_marker ? 12 : 23) ||
        !reads_between(minute, 0, 59) || !reads_between(second, 0, 59)) {
        message_box::show(this, QStringLiteral("Please Check The Time! ! !"));
        return;
    }
    const QString test_time = hour + QLatin1Char(':') + minute + QLatin1Char(':') + second;
    const QString alert_time = test_time + QLatin1Char(' ') + marker;

    // The name is one line of the alert file.
    QString name = alert_name_text->text();
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    // The test time has no marker, so its hour is read on the 24-hour clock as written.
    if (owner_.is_day_passed(date) && owner_.is_time_passed(test_time)) {
        owner_.set_current_alert(name, music_path_);
        owner_.show_reminder();
    } else if (!owner_.add_alert(name, date, alert_time, music_path_)) {
        message_box::show(this, QStringLiteral("No More Alerts Can Be Added! ! !"));
        return;
    }
    close();
}

}  // namespace chimora
