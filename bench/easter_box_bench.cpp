// The "Date of Easter" box against the number of its years: the box built,
// shown and painted, offscreen. Its time should grow no faster than its
// text: 8 times the years, at most about 10 times as long, up to the
// longest list the dates allow (292,213 years from -4712).
//
// BM_EasterBox/<years> gives each size alone; BM_EasterBoxGrowth shows the
// four sizes in turn within one run and gives the ratios of their times
// (ratio_<years>: that size against the one 8 times smaller) as counters.
#include "bench/offscreen_app.h"

#include "shell/pages/easter.h"

#include "platform/information_box.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

const int Years[] = {570, 4566, 36527, 292213};  // each 8 times the one before, the last from -4712 to 287500

QString EasterText(int years)
{
    return QString::fromStdString(EasterMessage(-4712, years));
}

// One box shown as the program shows it, until it has painted.
void ShowBox(const QString& text)
{
    InformationBox box(QStringLiteral("Kelvane"), text);
    box.show();
    box.repaint();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(box.textView()->document()->blockCount());
}

double SecondsToShow(const QString& text, int times)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        ShowBox(text);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

void BM_EasterBox(benchmark::State& state)
{
    OffscreenBenchApp();
    const QString text = EasterText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        ShowBox(text);
    state.counters["lines"] = static_cast<double>(text.count(QLatin1Char('\n')));
}
BENCHMARK(BM_EasterBox)->Arg(570)->Arg(4566)->Arg(36527)->Arg(292213)->Unit(benchmark::kMillisecond);

void BM_EasterBoxGrowth(benchmark::State& state)
{
    OffscreenBenchApp();
    QString texts[4];
    for (int i = 0; i < 4; ++i)
        texts[i] = EasterText(Years[i]);
    ShowBox(texts[0]);  // the style and fonts loaded once
    for (auto _ : state) {
        double seconds[4];
        for (int i = 0; i < 4; ++i)
            seconds[i] = SecondsToShow(texts[i], i < 2 ? 20 : 3);
        for (int i = 0; i < 4; ++i)
            state.counters["s_" + std::to_string(Years[i])] = seconds[i];
        for (int i = 1; i < 4; ++i)
            state.counters["ratio_" + std::to_string(Years[i])] = seconds[i] / seconds[i - 1];
    }
}
BENCHMARK(BM_EasterBoxGrowth)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
