// Any bytes as the rule file beside the alert file. The reader takes only rules of a known word
// with a real date; what it takes, written again, reads back the same and whole; attached to a
// table of the rules' own alerts (in reverse, with one-shot copies among them) each rule goes to
// exactly one slot with its alert's texts, and every other slot is left without a rule.
#include <QStringList>
#include <cstdint>

#include "fuzz/check.h"
#include "store/alert_table.h"
#include "store/repeat_file.h"
#include "support/fake_alert_list.h"

using chimora::alert_capacity;
using chimora::alert_table;
using chimora::repeat_file;
using chimora::fuzzing::check;
using chimora::testing::fake_alert_list;

namespace {
const QStringList known{QStringLiteral("daily"), QStringLiteral("weekdays"),
                        QStringLiteral("weekly"), QStringLiteral("monthly"),
                        QStringLiteral("yearly")};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const repeat_file::parsed got = repeat_file::parse(bytes, known);
    for (const repeat_file::entry& e : got.entries) {
        check(known.contains(e.repeat.rule), "only known rules");
        check(e.repeat.anchor.size() == 10, "a date text for every rule");
        for (const QString* text : {&e.alert.name, &e.alert.date, &e.alert.time, &e.alert.music}) {
            check(!text->contains(QLatin1Char('\r')), "no line end inside a text");
        }
    }
    const repeat_file::parsed again = repeat_file::parse(repeat_file::bytes_of(got.entries), known);
    check(again.whole, "what it wrote reads whole");
    check(again.entries == got.entries, "what it wrote reads back the same");

    alert_table table;
    fake_alert_list list;
    for (qsizetype k = got.entries.size() - 1; k >= 0 && !table.is_full(); --k) {
        const auto& alert = got.entries[k].alert;
        table.append_alert(
            list, alert.name, alert.date, alert.time, alert.music,
            k % 2 ? chimora::alert_repeat{QStringLiteral("daily"), QStringLiteral("01-01-2000")}
                  : chimora::alert_repeat{});
        if (k % 3 == 0 && !table.is_full()) {
            table.append_alert(list, alert.name, alert.date, alert.time, alert.music);
        }
    }
    repeat_file::attach(table, got.entries);
    QList<repeat_file::entry> given;
    for (int k = 0; k < table.alert_count; ++k) {
        if (table.alert_repeats[k].repeats()) {
            given.append({table.alert_repeats[k], table.record(k)});
        }
    }
    for (const repeat_file::entry& e : given) {
        check(given.count(e) <= got.entries.count(e),
              "each rule goes to one slot with its alert's texts, at most");
    }
    // A rule left over means no free slot has its alert's texts.
    for (const repeat_file::entry& e : got.entries) {
        if (given.count(e) < got.entries.count(e)) {
            for (int k = 0; k < table.alert_count; ++k) {
                check(table.alert_repeats[k].repeats() || table.record(k) != e.alert,
                      "a rule left over while a slot with its alert has none");
            }
        }
    }
    check(table.alert_count <= alert_capacity, "within the table");
    return 0;
}
