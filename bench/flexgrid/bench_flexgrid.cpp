// Fills a FlexGrid with 100,000 rows x 10 columns from a result, as a bound list of the
// screens does, and scrolls it; reports the time and the process's peak memory.
//   bench_flexgrid [--benchmark_filter=...]      (offscreen unless QT_QPA_PLATFORM is set)

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <chrono>
#include <cstdio>

#ifdef SOLVANTA_HAVE_BENCHMARK
#include <benchmark/benchmark.h>
#endif

namespace bench_flexgrid {

constexpr int RowCount = 100000;
constexpr int ColCount = 10;

// A result shaped as a claims list: codes, names, dates, amounts, counts, a Null here and there.
db::Recordset claimsResult()
{
    QStringList names;
    for (int c = 0; c < ColCount; ++c)
        names << QStringLiteral("Field%1").arg(c);
    std::vector<QVariantList> rows;
    rows.reserve(RowCount);
    for (int r = 0; r < RowCount; ++r) {
        QVariantList v;
        v.reserve(ColCount);
        v << QStringLiteral("ADM-%1").arg(r, 7, 10, QLatin1Char('0')) << QStringLiteral("Patient Name %1").arg(r)
          << QStringLiteral("2024-%1-15").arg(r % 12 + 1, 2, 10, QLatin1Char('0')) << 1500.25 + r << r % 45
          << (r % 7 == 0 ? QVariant() : QVariant(QStringLiteral("Ward %1").arg(r % 30))) << QStringLiteral("PHIC")
          << r * 3 << QStringLiteral("0") << QStringLiteral("Remarks %1").arg(r % 100);
        rows.push_back(std::move(v));
    }
    return db::Recordset(names, std::move(rows));
}

// A memory figure of the process in MB from /proc/self/status (Linux), 0 when unknown.
double statusMegabytes(const QByteArray &key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double peakMegabytes()
{
    return statusMegabytes("VmHWM:");
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

const db::Recordset &result()
{
    static const db::Recordset rs = claimsResult();
    return rs;
}

void fill(ui::FlexGrid &grid)
{
    grid.setRedraw(false);
    grid.setDataSource(result());
    grid.setFormatString(
        QStringLiteral("|<Adm. # |<Patient Name |^Date |>Amount |>Days |<Ward |<Type |>No. |^ |<Remarks"));
    grid.setColWidth(8, 0);
    grid.setRedraw(true);
}

// Jumps to random rows and paints the visible cells each time (into an image: an
// offscreen window may not be exposed, and a skipped paint would measure nothing).
void scroll(ui::FlexGrid &grid, int jumps)
{
    QRandomGenerator rng(7);
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < jumps; ++i) {
        grid.setTopRow(1 + int(rng.bounded(RowCount)));
        grid.viewport()->render(&image);
    }
}

} // namespace bench_flexgrid

#ifdef SOLVANTA_HAVE_BENCHMARK

static void BM_FillHundredThousandRows(benchmark::State &state)
{
    bench_flexgrid::result();
    for (auto _ : state) {
        ui::FlexGrid grid;
        grid.resize(1000, 700);
        grid.show();
        bench_flexgrid::fill(grid);
        benchmark::DoNotOptimize(grid.Rows());
    }
    state.counters["rows"] = bench_flexgrid::RowCount;
    state.counters["peak_MB"] = bench_flexgrid::peakMegabytes();
}
BENCHMARK(BM_FillHundredThousandRows)->Unit(benchmark::kMillisecond);

static void BM_ScrollHundredThousandRows(benchmark::State &state)
{
    ui::FlexGrid grid;
    grid.resize(1000, 700);
    grid.show();
    bench_flexgrid::fill(grid);
    for (auto _ : state)
        bench_flexgrid::scroll(grid, 100);
    state.counters["jumps_per_iteration"] = 100;
    state.counters["peak_MB"] = bench_flexgrid::peakMegabytes();
}
BENCHMARK(BM_ScrollHundredThousandRows)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        // What one filled grid holds above the result it shows (before the heap is reused).
        bench_flexgrid::result();
        const double before = bench_flexgrid::residentMegabytes();
        ui::FlexGrid grid;
        bench_flexgrid::fill(grid);
        std::printf("the filled grid holds %.1f MB above its result\n", bench_flexgrid::residentMegabytes() - before);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak memory: %.1f MB\n", bench_flexgrid::peakMegabytes());
    return 0;
}

#else

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using Clock = std::chrono::steady_clock;
    bench_flexgrid::result();
    const double before = bench_flexgrid::residentMegabytes();
    ui::FlexGrid grid;
    grid.resize(1000, 700);
    grid.show();
    auto t0 = Clock::now();
    bench_flexgrid::fill(grid);
    auto t1 = Clock::now();
    bench_flexgrid::scroll(grid, 100);
    auto t2 = Clock::now();
    auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::printf("fill %d rows x %d columns: %.1f ms\n", bench_flexgrid::RowCount, bench_flexgrid::ColCount,
                ms(t1 - t0));
    std::printf("100 scroll jumps, each painted: %.1f ms\n", ms(t2 - t1));
    std::printf("peak memory: %.1f MB; the filled grid holds %.1f MB above its result\n",
                bench_flexgrid::peakMegabytes(), bench_flexgrid::residentMegabytes() - before);
    return 0;
}

#endif
