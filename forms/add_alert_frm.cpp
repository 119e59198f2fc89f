#include "forms/add_alert_frm.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "desktop/hide_taskbar_button.h"
#include "desktop/in_sight_window.h"
#include "forms/alert_entry_host.h"
#include "forms/controls.h"
#include "forms/elided_combo_box.h"
#include "forms/file_chooser.h"
#include "forms/laid_out_font.h"
#include "forms/message_box.h"
#include "forms/repeat_texts.h"
#include "forms/twips.h"
#include "forms/window_icon.h"
#include "schedule/alert_moment.h"
#include "schedule/calendar_date.h"
#include "schedule/decimal_field.h"
#include "schedule/repeat_rule.h"
#include "schedule/time_of_day.h"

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
        box->addItem(alert_moment::entry_text(n));
    }
}

}  // namespace

add_alert_frm::add_alert_frm(alert_entry_host& host, QWidget* parent)
    : QDialog(parent, in_sight_window() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      host_(host) {
    setObjectName(QStringLiteral("add_alert_frm"));
    window_icon::put_on(*this);
    setWindowTitle(tr("Add Alert..."));
    resize(twips_rect(0, 0, 4410, 5895).size());
    setFixedSize(size());
    // Centred on the screen the user works on. Placed here, since QDialog's own placement guesses
    // the frame and lands well above the centre.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        const QRect room = screen->availableGeometry();
        // Larger than the screen (a high scale factor, say): its title bar and first entries
        // stay in sight rather than above the screen's top.
        move(kept_within(rect().translated(room.center() - rect().center()), room).topLeft());
    }
    // The layout is drawn for a small 8-point dialog font; a larger desktop font would cut the
    // captions and the entries of the narrow lists.
    setFont(laid_out_font(font_face::ms_sans_serif, 8));

    Label1 = make_label(this, "Label1", tr("Alert About:"), twips_rect(840, 480, 855, 255));
    alert_name_text = new QLineEdit(this);
    alert_name_text->setObjectName(QStringLiteral("alert_name_text"));
    alert_name_text->setGeometry(twips_rect(840, 720, 2895, 375));
    alert_name_text->setAccessibleName(tr("Alert About"));
    widen_to_text(Label1, alert_name_text->geometry().right() + 1);
    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(twips_rect(278, 1440, 3855, 2295));
    Calendar1->setAccessibleName(tr("Alert date"));
    for (const auto& [part, part_name] : {std::pair{"qt_calendar_prevmonth", tr("Previous month")},
                                          std::pair{"qt_calendar_nextmonth", tr("Next month")},
                                          std::pair{"qt_calendar_calendarview", tr("Days")}}) {
        if (auto* widget = Calendar1->findChild<QWidget*>(QLatin1String(part))) {
            widget->setAccessibleName(part_name);
        }
    }
    // Week numbers would leave the day names no room.
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Label5 = make_label(this, "Label5", tr("Time (HH:MM:SS):"), twips_rect(225, 3960, 1335, 255));
    // The fallback fonts run a little wider than the one the box was drawn for: then it grows
    // to the left, ending a little before the hour list.
    {
        const QRect place = Label5->geometry();
        const int wanted = Label5->fontMetrics().horizontalAdvance(Label5->text()) + 1;
        if (wanted > place.width()) {
            const int right = place.right() - 2;
            const int left = std::max(2, right + 1 - wanted);
            Label5->setGeometry(left, place.y(), right + 1 - left, place.height());
        }
    }
    hrs_combo = make_combo(this, "hrs_combo", tr("Hours"), twips_rect(1538, 3960, 615, 315));
    mins_combo = make_combo(this, "mins_combo", tr("Minutes"), twips_rect(2138, 3960, 615, 315));
    secs_combo = make_combo(this, "secs_combo", tr("Seconds"), twips_rect(2738, 3960, 615, 315));
    am_pm_combo = make_combo(this, "am_pm_combo", tr("AM/PM"), twips_rect(3338, 3960, 615, 315));
    am_pm_combo->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    // The box is only as wide as its square; Label2 beside it says what it is for.
    music = new QCheckBox(this);
    music->setObjectName(QStringLiteral("music"));
    music->setGeometry(twips_rect(1500, 4680, 255, 255));
    music->setAccessibleName(tr("Play music"));
    Label2 = make_label(this, "Label2", tr("Play music..."), twips_rect(1860, 4680, 1095, 255));
    music_file_label =
        make_label(this, "music_file_label", QString(), twips_rect(1860, 4965, 2475, 255));
    music_file_label->hide();
    // In the room right of "Play music...", level with it and clear of the file name below.
    repeat_combo = new elided_combo_box(this);
    repeat_combo->setObjectName(QStringLiteral("repeat_combo"));
    repeat_combo->setGeometry(twips_rect(3015, 4650, 1275, 315));
    widen_to_text(Label2, repeat_combo->x() - 4);
    repeat_combo->setAccessibleName(tr("Repeat"));
    // Screen readers on Linux read a plain list by its value: the description says what it is.
    repeat_combo->setAccessibleDescription(tr("Repeat"));
    for (const repeat_rule rule : repeat_rules) {
        repeat_combo->addItem(repeat_texts::entry(rule), repeat_rule_word(rule));
    }
    repeat_combo->setItemData(int(repeat_rule::weekdays), tr("Monday to Friday"), Qt::ToolTipRole);
    add = make_button(this, "add", tr("&Add Alert"), twips_rect(720, 5280, 1215, 495));
    Command1 = make_button(this, "Command1", tr("&Cancel"), twips_rect(2160, 5280, 1215, 495));

    setTabOrder(alert_name_text, music);
    setTabOrder(music, repeat_combo);
    setTabOrder(repeat_combo, add);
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
    const QDateTime now = host_.now();
    Calendar1->setSelectedDate(now.date());
    fill_numbers(hrs_combo, 1, 12);
    fill_numbers(mins_combo, 0, 59);
    fill_numbers(secs_combo, 0, 59);

    // Entry n of the hour list reads n + 1; no marker selected is entry -1.
    const auto [hour, marker] = alert_moment::clock_face(now.time());
    hrs_combo->setCurrentIndex(hour - 1);
    am_pm_combo->setCurrentIndex(marker.isEmpty() ? -1 : am_pm_combo->findText(marker));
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

void add_alert_frm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    hide_taskbar_button(*this);
    // Opened by the user to type into; some window managers (openbox) give a window without a
    // taskbar button no keyboard unless it asks.
    activateWindow();
}

void add_alert_frm::choose_music() {
    // Every click opens the chooser, whether it checks or clears the box.
    const QString chosen = file_chooser::choose(this, tr("Select The Music File to Play"));
    // Without a taskbar button the window manager does not hand the keyboard back by itself.
    activateWindow();
    if (chosen.isEmpty()) {
        return;
    }
    // The alert file ends a line at CR and has no escape for it.
    if (chosen.contains(QLatin1Char('\r'))) {
        message_box::show(this, tr("This Music File Cannot Be Used: Its Name Holds A Line "
                                   "Break! ! !"));
        return;
    }
    music_path_ = chosen;
    show_music_file();
}

void add_alert_frm::show_music_file() {
    const QString shown = QDir::toNativeSeparators(music_path_);
    // One line: a line break in the name shows as a blank.
    QString file_name = QFileInfo(music_path_).fileName();
    file_name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    music_file_label->setText(music_file_label->fontMetrics().elidedText(
        file_name, Qt::ElideMiddle, music_file_label->width()));
    music_file_label->setToolTip(shown);
    music_file_label->setAccessibleName(tr("Music file %1").arg(file_name));
    music_file_label->show();
}

void add_alert_frm::add_alert() {
    const QString typed_marker = am_pm_combo->currentText().trimmed();
    QString marker;
    for (const QString& half : {QStringLiteral("AM"), QStringLiteral("PM")}) {
        if (typed_marker.compare(half, Qt::CaseInsensitive) == 0) {
            marker = half;
        }
    }
    // The calendar always holds a valid date: it ignores an invalid one set on it.
    const alert_moment moment =
        alert_moment::from_entries(Calendar1->selectedDate(), hrs_combo->currentText(),
                                   mins_combo->currentText(), secs_combo->currentText(), marker);
    // Refused rather than stored: the alarm scan could not judge such a time.
    if ((marker.isEmpty() && !typed_marker.isEmpty()) || !time_of_day::read(moment.time)) {
        message_box::show(this, tr("Please Check The Time! ! !"));
        return;
    }

    // The name is one line of the alert file.
    QString name = alert_name_text->text();
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    const repeat_rule rule = repeat_rules[std::max(0, repeat_combo->currentIndex())];
    alert_entry entry{{name, moment.date, moment.time, music_path_}, {}};
    if (rule != repeat_rule::never) {
        // The series keeps its own day (the 31st of a month, 29 February) through an edit that
        // leaves the rule and the date as they were.
        const bool kept = editing_ && edited_.repeat.rule == repeat_rule_word(rule) &&
                          edited_.alert.date == moment.date;
        entry.repeat = {repeat_rule_word(rule), kept ? edited_.repeat.anchor : moment.date};
    }
    bool stored = true;
    // The test time has no marker, so its hour is read on the 24-hour clock as written.
    if (host_.has_passed(moment.date, moment.test_time)) {
        host_.show_now(name, music_path_, alert_moment::read(moment.date, moment.time));
        // Shown now; a series goes on from its next occurrence.
        entry.alert.date = next_occurrence_date(entry.repeat, moment.time, host_.now());
        stored = !entry.alert.date.isEmpty();
    }
    if (editing_) {
        switch (host_.save_edit(edited_, edited_slot_, stored ? &entry : nullptr)) {
            case alert_table::edit_result::replaced:
                break;
            case alert_table::edit_result::series_updated:
                message_box::show(this, tr("The alert came due while it was being edited. Its "
                                           "reminder was shown, and the changes apply from its "
                                           "next time on."));
                break;
            case alert_table::edit_result::added:
                message_box::show(this, tr("The alert being edited is no longer in the list (it "
                                           "came due, was deleted or was changed elsewhere). "
                                           "The edited alert is added as a new one."));
                break;
            case alert_table::edit_result::full:
                message_box::show(this, table_full_message());
                return;
        }
    } else if (stored && !host_.add_alert(entry.alert.name, entry.alert.date, entry.alert.time,
                                          entry.alert.music, entry.repeat)) {
        message_box::show(this, table_full_message());
        return;
    }
    close();
}

void add_alert_frm::edit(int slot, const alert_entry& entry) {
    editing_ = true;
    edited_slot_ = slot;
    edited_ = entry;
    setWindowTitle(tr("Edit Alert..."));
    add->setText(tr("&Save"));
    add->setAccessibleName(tr("Save"));
    alert_name_text->setText(entry.alert.name);
    if (const auto day = calendar_date::read(entry.alert.date)) {
        Calendar1->setSelectedDate(QDate(int(day->year), int(day->month), int(day->day)));
    }
    // The time text as it is written: 9:05:07 PM, or 21:05:07 with no marker. A number the
    // lists have picks its entry; anything else stands in the box as written, for Save to judge.
    const QString& time = entry.alert.time;
    const qsizetype blank = time.indexOf(QLatin1Char(' '));
    const QStringList fields = time.first(blank < 0 ? time.size() : blank).split(QLatin1Char(':'));
    QComboBox* boxes[] = {hrs_combo, mins_combo, secs_combo};
    for (int k = 0; k < 3; ++k) {
        const QString field = k < fields.size() ? fields[k] : QString();
        const std::optional<qint64> number = read_decimal_field(field);
        const int entry_index = number && *number <= 59
                                    ? boxes[k]->findText(alert_moment::entry_text(int(*number)))
                                    : -1;
        // Only where Save gives the same text back: the hour as written, minutes and seconds
        // with a "0" put in front of one digit.
        const bool same_text =
            number &&
            (field == QString::number(*number) ||
             (k > 0 && field == QStringLiteral("%1").arg(*number, 2, 10, QLatin1Char('0'))));
        if (entry_index >= 0 && same_text) {
            boxes[k]->setCurrentIndex(entry_index);
        } else {
            boxes[k]->setCurrentIndex(-1);
            boxes[k]->setEditText(field);
        }
    }
    const QString marker = blank < 0 ? QString() : time.sliced(blank + 1).trimmed();
    const int half = am_pm_combo->findText(marker, Qt::MatchFixedString);
    am_pm_combo->setCurrentIndex(half);
    if (half < 0) {
        am_pm_combo->setEditText(marker);
    }
    music_path_ = entry.alert.music;
    if (!music_path_.isEmpty()) {
        music->setChecked(true);
        show_music_file();
    }
    const std::optional<repeat_rule> rule = repeat_rule_from_word(entry.repeat.rule);
    repeat_combo->setCurrentIndex(int(rule.value_or(repeat_rule::never)));
}

}  // namespace chimora
