#pragma once

#include <QDateTime>
#include <QString>

namespace chimora {

// An alert's moment as the texts it is stored with, written the way the add-alert dialog writes
// them: date 03-05-2027, test time 9:05:07 (no half-of-day marker), alert time 9:05:07 PM or
// 9:05:07 followed by one blank.
struct alert_moment {
    QString date;
    QString test_time;
    QString time;

    // From what the dialog's calendar and boxes hold; blanks round the numbers are dropped.
    static alert_moment from_entries(QDate day, const QString& hour, const QString& minute,
                                     const QString& second, const QString& marker);
    // What the dialog, opened at `when` and left as it opened, would store.
    static alert_moment at(const QDateTime& when);
    // The same moment with its half-of-day marker always written, as when AM or PM is picked:
    // 9:05:07 AM, 12:00:00 PM for noon, 12:00:00 AM for midnight.
    static alert_moment marked(const QDateTime& when);
    // The hour entry (1 to 12) and marker ("", "AM" or "PM") the dialog shows for a time of day
    // when it opens: noon is 12 without a marker, the hour after midnight 12 AM.
    static std::pair<int, QString> clock_face(QTime time);
    // The entry text of a number in the dialog's lists: " 7".
    static QString entry_text(int number);

    // The moment an alert's date and time texts name, invalid when they name none: the first at
    // which the local clock reads them or later, as the alert fires.
    static QDateTime read(const QString& date, const QString& time);
    // A moment for people to read: 12-19-2026 at 8:00:00 AM, always with its marker.
    static QString spoken(const QDateTime& when);
};

}  // namespace chimora
