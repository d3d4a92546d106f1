// Start-up to first paint: a bare QMainWindow against the program's main
// window, offscreen.
//
// Fairness: every start is a fresh process the bench spawns (fork and exec),
// timed from just before the fork to the end of the event that painted its
// main window for the first time, as the child reports it: each pays the
// loading of its libraries and the first QApplication's set-up (platform
// plugin, fonts, style) from nothing. The bare window is
// startup_bare_window, a program of Qt Widgets only; the program is this
// bench run again with --start-program, which links the program's libraries
// and starts as app/main.cpp does, up to its event loop.
// One iteration starts a bare window, the bare window with text, then the
// program, so that they alternate through the run and share its conditions;
// two untimed starts of each warm the disk cache first. All three windows
// are maximised on the same offscreen screen.
//
// "ratio" is the program's time over the bare window's, of the sums over the
// run. The bare window with text (startup_bare_window --with-text: the menu
// bar's three titles and the status bar's "Ready", the least text of the
// program's first picture) is started in the same turns: "text_ratio" is its
// time over the bare window's, what any first picture with text costs here
// before the program does anything of its own, and "over_text_ratio" the
// program's time over it. "ready_ms" is the program's time until its
// start-up has finished and its event loop has run what the start-up left
// queued (the selection frame is painted too): from then on input is served;
// "ready_ratio" is that time over the bare window's.
//
// The program starts with the settings and the station.ini a first run of
// the program wrote (made once before the run), and the default minor-planet
// set the build writes.

#include "bench/first_paint_application.h"

#include "shell/frame/app_state.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/frame/tool_icons.h"
#include "shell/pages/selection_frame.h"

#include "ephemeris/pages/approximation_page.h"
#include "ephemeris/pages/eclipse_actions_install.h"
#include "ephemeris/pages/ephemeris_page.h"
#include "ephemeris/pages/precession_dialog.h"
#include "ephemeris/positions/osculating_elements.h"
#include "minorplanets/file/minor_planet_startup.h"
#include "minorplanets/pages/minor_planets_page.h"

#include "platform/profile_settings.h"
#include "platform/user_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const StartProgramArgument = "--start-program";
const char* const FirstRunArgument = "--first-run";

std::string ProgramFolder()
{
    return QFileInfo(QStringLiteral(KELVANE_DEFAULT_MINOR_PLANETS)).absolutePath().toStdString();
}

void NameTheApplication()
{
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setOrganizationName(QStringLiteral("Kelvane8"));
}

// As main() starts the program, up to its event loop; the moments go to the
// pipe `reportFd`.
[[noreturn]] void StartProgram(char* argv[], int reportFd)
{
    int appArgc = 1;
    FirstPaintApplication application(appArgc, argv);
    // The pictures of the main window are drawn while the start reads its
    // settings and files.
    FacesDrawnAhead faces;
    ScopedFacesDrawnAhead facesDrawnAhead(faces);
    NameTheApplication();
    std::setlocale(LC_NUMERIC, "C");
    RecordingPrompt prompt; // a message at start would block the child
    ScopedUserPrompt scopedPrompt(prompt);

    InstallElementVector();
    InstallPrecessionDialog();
    LoadedSetStartup minorPlanets(ProgramFolder());
    ScopedMinorPlanetStartup minorPlanetStartup(minorPlanets);
    InstallEphemerisEclipseActions();
    application.watch([] { return static_cast<QWidget*>(MainFrame); });
    KelvaneApp app(OpenUserProfile());
    if (!app.initInstance())
        ReportAndExit(reportFd, {});
    if (SelectionSheet) {
        InstallEphemerisPage(*SelectionSheet);
        InstallMinorPlanetsPage(*SelectionSheet);
        InstallApproximationPage(*SelectionSheet);
    }
    const bool painted = application.run();
    const std::int64_t ready = MonotonicNanoseconds();
    const bool complete = painted && SelectionFrame && SelectionSheet && GraphFrame && prompt.messages.isEmpty();
    ReportAndExit(reportFd, {complete ? application.firstPaintEnd() : 0, complete ? ready : 0});
}

// A first run of the program, ended as the user ends it, so that the
// settings and station.ini are there for the measured starts.
int WriteFirstRunFiles(char* argv[])
{
    int appArgc = 1;
    QApplication application(appArgc, argv);
    NameTheApplication();
    RecordingPrompt prompt;
    ScopedUserPrompt scopedPrompt(prompt);
    LoadedSetStartup minorPlanets(ProgramFolder());
    ScopedMinorPlanetStartup minorPlanetStartup(minorPlanets);
    KelvaneApp app(OpenUserProfile());
    if (!app.initInstance())
        return 1;
    QTimer::singleShot(0, [&app] { app.mainFrame()->close(); }); // as the user ends it
    QApplication::exec();
    return app.exitInstance();
}

// Runs `program` with `arguments` and, when `withReport`, the number of a
// pipe as its last argument; the moments it reports, relative to the fork.
std::optional<StartMoments> Spawn(const char* program, std::vector<std::string> arguments, bool withReport)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    if (withReport)
        arguments.push_back(std::to_string(pipeEnds[1]));
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::int64_t start = MonotonicNanoseconds();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::execv(program, argv.data());
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    StartMoments moments;
    const ssize_t got = child > 0 && withReport ? ::read(pipeEnds[0], &moments, sizeof moments) : 0;
    ::close(pipeEnds[0]);
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    if (!withReport)
        return StartMoments {};
    if (got != static_cast<ssize_t>(sizeof moments) || moments.firstPaint == 0 || moments.ready == 0)
        return std::nullopt;
    return StartMoments {moments.firstPaint - start, moments.ready - start};
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    QTemporaryDir config;
    QTemporaryDir work;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(work.path());
    const std::string self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toStdString();
    auto startBare = [] { return Spawn(KELVANE_BARE_WINDOW, {}, true); };
    auto startBareWithText = [] { return Spawn(KELVANE_BARE_WINDOW, {"--with-text"}, true); };
    auto startProgram = [&self] { return Spawn(self.c_str(), {StartProgramArgument}, true); };

    bool failed = !Spawn(self.c_str(), {FirstRunArgument}, false);
    for (int i = 0; i < 2 && !failed; ++i)
        failed = !startBare() || !startBareWithText() || !startProgram();
    double bareSum = 0;
    double textSum = 0;
    double programSum = 0;
    double readySum = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        if (failed)
            break;
        const std::optional<StartMoments> bare = startBare();
        const std::optional<StartMoments> text = startBareWithText();
        const std::optional<StartMoments> program = startProgram();
        if (!bare || !text || !program) {
            failed = true;
            break;
        }
        bareSum += static_cast<double>(bare->firstPaint);
        textSum += static_cast<double>(text->firstPaint);
        programSum += static_cast<double>(program->firstPaint);
        readySum += static_cast<double>(program->ready);
        ++runs;
    }
    QDir::setCurrent(previousFolder);
    if (failed) {
        state.SkipWithError("a start failed");
        return;
    }
    const double n = static_cast<double>(runs);
    state.counters["bare_ms"] = bareSum / n / 1e6;
    state.counters["text_ms"] = textSum / n / 1e6;
    state.counters["text_ratio"] = textSum / bareSum;
    state.counters["over_text_ratio"] = programSum / textSum;
    state.counters["program_ms"] = programSum / n / 1e6;
    state.counters["ready_ms"] = readySum / n / 1e6;
    state.counters["ratio"] = programSum / bareSum;
    state.counters["ready_ratio"] = readySum / bareSum;
}
BENCHMARK(BM_StartToFirstPaint)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && std::string_view(argv[1]) == StartProgramArgument)
        StartProgram(argv, std::atoi(argv[2]));
    if (argc >= 2 && std::string_view(argv[1]) == FirstRunArgument)
        return WriteFirstRunFiles(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
