/*
 * Keeps the pending alerts in parallel columns, packed from slot 0 up to alert_count, and mirrors
 * them line for line in the list box. Additions go through put_record, which alone raises the
 * count, and removals through remove_alert, which closes the gap. Since list line k stands for
 * slot k, a change in the middle refills the whole list, while an append adds just one line.
 */
#include "store/alert_table.h"

#include <QCoreApplication>

#include "store/alert_list.h"

namespace chimora {

// The slot must be live, as it is not checked here. The three texts are filled in together, so a
// name that contains "%2" is shown as it is.
QString alert_table::make_alert_line(int slot) const {
    // One pass over the pattern in the user's language, one allocation for the line.
    return QCoreApplication::translate("chimora::alert_table", "Alert about: %1 On: %2 At:%3")
        .arg(alert_names[slot], alert_dates[slot], alert_times[slot]);
}

bool alert_table::put_record(const QString& name, const QString& date, const QString& time,
                             const QString& music) {
    if (is_full()) {
        return false;
    }
    alert_names[alert_count] = name;
    alert_dates[alert_count] = date;
    alert_times[alert_count] = time;
    alert_music[alert_count] = music;
    alert_repeats[alert_count] = {};
    ++alert_count;
    return true;
}

bool alert_table::append_alert(alert_list& list, const QString& name, const QString& date,
                               const QString& time, const QString& music,
                               const alert_repeat& repeat) {
    if (!put_record(name, date, time, music)) {
        return false;
    }
    // Only after put_record, which raises the count and empties the new slot's rule.
    alert_repeats[alert_count - 1] = repeat;
    list.add_line(make_alert_line(alert_count - 1), repeat.rule);
    return true;
}

void alert_table::remove_alert(int slot) {
    if (slot < 0 || slot >= alert_count) {
        return;
    }
    // Moves upwards so that each slot is read before it is overwritten: removing slot 1 of 4 moves
    // 2 to 1 and 3 to 2, then slot 3 is cleared.
    for (int k = slot + 1; k < alert_count; ++k) {
        alert_names[k - 1] = std::move(alert_names[k]);
        alert_dates[k - 1] = std::move(alert_dates[k]);
        alert_times[k - 1] = std::move(alert_times[k]);
        alert_music[k - 1] = std::move(alert_music[k]);
        alert_repeats[k - 1] = std::move(alert_repeats[k]);
    }
    --alert_count;
    // Dead slots keep nothing: a removed alert's texts should not linger in memory.
    alert_names[alert_count].clear();
    alert_dates[alert_count].clear();
    alert_times[alert_count].clear();
    alert_music[alert_count].clear();
    alert_repeats[alert_count] = {};
}

int alert_table::find(const alert_entry& e) const {
    for (int k = 0; k < alert_count; ++k) {
        if (entry(k) == e) {
            return k;
        }
    }
    return -1;
}

alert_table::edit_result alert_table::replace_alert(alert_list& list, const alert_entry& was,
                                                    int slot, const alert_entry* with) {
    // The slot is trusted only while it still holds the same alert, as earlier removals shift the
    // later ones down.
    int at = slot >= 0 && slot < alert_count && entry(slot) == was ? slot : find(was);
    edit_result result = edit_result::replaced;
    // The date is left out of the comparison because it is what changes when a series moves on.
    // The first match ends the loop.
    for (int k = 0; at < 0 && was.repeat.repeats() && k < alert_count; ++k) {
        if (alert_repeats[k] == was.repeat && alert_names[k] == was.alert.name &&
            alert_times[k] == was.alert.time && alert_music[k] == was.alert.music) {
            at = k;
            result = edit_result::series_updated;
        }
    }
    if (at < 0) {
        if (!with) {
            return edit_result::replaced;
        }
        return append_alert(list, with->alert.name, with->alert.date, with->alert.time,
                            with->alert.music, with->repeat)
                   ? edit_result::added
                   : edit_result::full;
    }
    if (!with) {
        remove_alert(at);
    } else {
        // If the edit began at 1 May, the series now stands at 8 May and only the time was edited,
        // 8 May stays.
        const bool keeps_date =
            result == edit_result::series_updated && with->alert.date == was.alert.date;
        alert_names[at] = with->alert.name;
        if (!keeps_date) {
            alert_dates[at] = with->alert.date;
        }
        alert_times[at] = with->alert.time;
        alert_music[at] = with->alert.music;
        alert_repeats[at] = with->repeat;
    }
    refill_alert_list(list);
    return result;
}

void alert_table::refill_alert_list(alert_list& list) const {
    list.clear_lines();
    for (int k = 0; k < alert_count; ++k) {
        list.add_line(make_alert_line(k), alert_repeats[k].rule);
    }
}

void alert_table::delete_selected_alert(alert_list& list) {
    // Read first: clearing the list drops the selection.
    const int selected = list.selected_index();
    list.clear_lines();
    if (alert_count > 0) {
        // An index past the live slots counts as no selection, and slot 0 goes.
        remove_alert(selected >= 0 && selected < alert_count ? selected : 0);
    }
    refill_alert_list(list);
}

}  // namespace chimora
