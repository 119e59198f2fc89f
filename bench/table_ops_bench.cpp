// Table operations timed in-process on a full table (101 alerts) whose texts and music paths
// are 10 KB each: the alert file's load and save, the Delete Alert refill, the whole Delete
// Alert button, and one scan tick. All run on the real main window (offscreen), so the list is
// the real List1. The "floor" cases read and replace the same bytes with nothing else, the
// least any load or save of that file can cost, and replace them with the flush to disk that
// the save makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>

#include "forms/main.h"
#include "store/alert_file.h"
#include "store/alert_table.h"
#include "support/fake_autostart_entry.h"
#include "support/fake_clock.h"

namespace {

using namespace chimora;

constexpr int text_size = 10 * 1024;

QString long_text(const QString& unit) {
    QString text;
    text.reserve(text_size + unit.size());
    while (text.size() < text_size) {
        text += unit;
    }
    text.truncate(text_size);
    return text;
}

struct record {
    QString name, date, time, music;
};

// Dated the fake clock's day, later in the evening: the scan's longest path for every alert.
record make_record(int k) {
    // Some non-ASCII letters, so that the code page conversion has real work.
    return {
        long_text(QStringLiteral("Réunion n°%1 — bring the Ærø notes. ").arg(k)),
        QStringLiteral("12-20-2026"),
        QStringLiteral("11:%1:%2 PM")
            .arg(k % alert_capacity / 60, 2, 10, QLatin1Char('0'))
            .arg(k % alert_capacity % 60, 2, 10, QLatin1Char('0')),
        long_text(QStringLiteral("/home/user/Music/alerts %1/").arg(k)) + QStringLiteral(".ogg")};
}

// One main window over one alert file, shared by every case.
struct world {
    QTemporaryDir dir;
    testing::fake_clock clock;
    testing::fake_autostart_entry autostart;
    std::unique_ptr<alert_file> file;
    std::unique_ptr<main> window;
    QByteArray file_bytes;
    // Records put back after a Delete Alert, numbered on from the table's own.
    int refills = alert_capacity;

    world() {
        file = std::make_unique<alert_file>(dir.filePath(QStringLiteral("chimora/chimora.ini")));
        window = std::make_unique<main>(clock, *file, autostart);
        // Its list and buttons are made at its first show, as when the user opens it to use them.
        window->show();
        window->hide();
        refill_table();
        file->save_alert_file(window->table());
        QFile saved(file->path());
        saved.open(QIODevice::ReadOnly);
        file_bytes = saved.readAll();
        QFile floor(dir.filePath(QStringLiteral("floor.ini")));
        floor.open(QIODevice::WriteOnly);
        floor.write(file_bytes);
    }

    void empty_table() {
        alert_table& table = window->table();
        while (table.alert_count > 0) {
            table.remove_alert(table.alert_count - 1);
        }
        window->List1->clear_lines();
    }

    void refill_table() {
        empty_table();
        for (int k = 0; k < alert_capacity; ++k) {
            const record r = make_record(k);
            window->table().append_alert(*window->List1, r.name, r.date, r.time, r.music);
        }
    }

    // The table full again and a row in its middle chosen. The row put back is new each time:
    // the same one would soon make the table what it was, and its save write nothing.
    void full_with_a_row_chosen() {
        if (window->table().alert_count < alert_capacity) {
            const record r = make_record(++refills);
            window->table().append_alert(*window->List1, r.name, r.date, r.time, r.music);
        }
        window->List1->setCurrentRow(50);
    }
};

world* the_world = nullptr;

void load_full_table(benchmark::State& state) {
    world& w = *the_world;
    for (auto _ : state) {
        state.PauseTiming();
        w.empty_table();
        state.ResumeTiming();
        w.file->load_alert_file(w.window->table(), *w.window->List1);
    }
    if (w.window->table().alert_count != alert_capacity) {
        state.SkipWithError("the load did not fill the table");
    }
}

void save_full_table(benchmark::State& state) {
    world& w = *the_world;
    w.refill_table();
    for (auto _ : state) {
        // A save of what the file already holds writes nothing: each one has a change to write.
        state.PauseTiming();
        QString& name = w.window->table().alert_names[0];
        name[0] = name[0] == u'x' ? u'y' : u'x';
        state.ResumeTiming();
        if (!w.file->save_alert_file(w.window->table())) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * w.file_bytes.size());
}

// The floors work on a copy of the file beside it: one written behind the alert file's back
// would make every later save of the table refuse, as a file someone else changed.
QString floor_path() {
    return the_world->dir.filePath(QStringLiteral("floor.ini"));
}

void floor_read_file(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(floor_path());
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void floor_replace_file(benchmark::State& state) {
    world& w = *the_world;
    for (auto _ : state) {
        QSaveFile file(floor_path());
        file.open(QIODevice::WriteOnly);
        file.write(w.file_bytes);
        file.commit();
    }
}

// The same with the flush to disk that the alert file's save makes before its rename.
void floor_replace_synced_file(benchmark::State& state) {
    world& w = *the_world;
    for (auto _ : state) {
        QSaveFile file(floor_path());
        file.open(QIODevice::WriteOnly);
        file.write(w.file_bytes);
        file.flush();
        ::fsync(file.handle());
        file.commit();
    }
}

// Times one Delete Alert at a time on a full table, a row in its middle chosen.
template <typename Delete>
void time_delete_alert(benchmark::State& state, Delete delete_one) {
    world& w = *the_world;
    w.refill_table();
    for (auto _ : state) {
        state.PauseTiming();
        w.full_with_a_row_chosen();
        state.ResumeTiming();
        delete_one(w);
    }
}

// The list part of Delete Alert: List1 cleared and written again from the 100 remaining slots.
void delete_alert_refill(benchmark::State& state) {
    time_delete_alert(state,
                      [](world& w) { w.window->table().delete_selected_alert(*w.window->List1); });
}

// The button as the user presses it: removal, refill and the save of the alert file.
void delete_alert_button(benchmark::State& state) {
    time_delete_alert(state, [](world& w) { w.window->delete_alert_btn->click(); });
    if (!the_world->file->error().isEmpty()) {
        state.SkipWithError("the save after a delete failed");
    }
}

void scan_tick(benchmark::State& state) {
    world& w = *the_world;
    w.refill_table();
    for (auto _ : state) {
        w.window->scan().tick();
    }
    if (w.window->table().alert_count != alert_capacity) {
        state.SkipWithError("an alert fired during the scan");
    }
}

}  // namespace

BENCHMARK(load_full_table)->Unit(benchmark::kMillisecond);
BENCHMARK(floor_read_file)->Unit(benchmark::kMillisecond);
BENCHMARK(save_full_table)->Unit(benchmark::kMillisecond);
BENCHMARK(floor_replace_file)->Unit(benchmark::kMillisecond);
BENCHMARK(floor_replace_synced_file)->Unit(benchmark::kMillisecond);
BENCHMARK(delete_alert_refill)->Unit(benchmark::kMillisecond);
BENCHMARK(delete_alert_button)->Unit(benchmark::kMillisecond);
BENCHMARK(scan_tick)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    world w;
    the_world = &w;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    the_world = nullptr;
    return 0;
}
