// The minor-planet set at the program's start and exit, through the real
// application: loaded from the setting "astero", reached by the position
// engine and the body names, and a failed load clearing the setting.
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/file/minor_planet_startup.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/kelvane_app.h"

#include "core/bodies/body_name.h"
#include "core/bodies/minor_planet_names.h"
#include "core/engine/body_state.h"
#include "core/engine/minor_planet_states.h"
#include "core/engine/position_engine.h"
#include "core/math/state_vector.h"
#include "core/time/julian_day.h"

#include "platform/profile_settings.h"
#include "platform/user_prompt.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <fstream>

namespace {

// JD of both bodies' single state rows; the safe-date and propagation checks are measured from it.
constexpr double Epoch = 2459800.5;

MinorPlanetRecord Body(int number, const char* name, double r, double phase, double H, double G)
{
    // The velocity is at right angles to the position in the x-y plane and scales as one over the
    // square root of r, as a circular speed does; the z offset of a tenth of r lifts the body out
    // of that plane.
    const double speed = 0.01720209895 / std::sqrt(r);
    MinorPlanetRecord record;
    record.number = number;
    record.name = name;
    record.H = H;
    record.G = G;
    // One row of six columns makes a set that holds only its epoch and is not integrated.
    record.states.rows = 1;
    record.states.columns = 6;
    record.states.data = {r * std::cos(phase), r * std::sin(phase), 0.1 * r, -speed * std::sin(phase),
                          speed * std::cos(phase), 0.0};
    return record;
}

MinorPlanetSet TwoBodies()
{
    MinorPlanetSet set;
    set.epoch = Epoch;
    // Number 0 marks a body with no number: BodyName shows it with dashes where the first body
    // shows its number.
    set.records = {Body(1, "Ceres", 2.77, 0.3, 3.33, 0.12), Body(0, "2022 QX", 1.9, 2.0, 18.5, 0.15)};
    return set;
}

}  // namespace

class MinorPlanetStartupTest : public QObject {
    Q_OBJECT
private:
    // work is the profile's working folder; program stands for the folder beside the program and
    // is passed to LoadedSetStartup.
    QTemporaryDir work;
    QTemporaryDir program;
    RecordingPrompt prompt;

    // A profile whose working folder is the temporary one; astero given
    // when not null.
    std::unique_ptr<MemoryProfileSettings> Profile(const QString& astero)
    {
        auto profile = std::make_unique<MemoryProfileSettings>();
        profile->write(QStringLiteral("Kelvane8"), QStringLiteral("working"), work.path());
        // A null string writes no astero key, so the default file name is looked up; an empty,
        // non-null one writes an empty setting, as a failed load leaves it.
        if (!astero.isNull())
            profile->write(QStringLiteral("Kelvane8"), QStringLiteral("astero"), astero);
        return profile;
    }

    static QString WrittenAstero(const MemoryProfileSettings& profile)
    {
        // The marker tells a key that was never written apart from one written empty, and the loop
        // keeps the last write, which is the value the profile ends with.
        QString value = QStringLiteral("<not written>");
        for (const auto& write : profile.writes)
            if (write.key == QLatin1String("astero"))
                value = write.value;
        return value;
    }

    void Save(const QString& path, const MinorPlanetSet& set)
    {
        std::string reason;
        // Save returns false on success, and the reason is shown when it fails.
        QVERIFY2(!SaveMinorPlanetFile(path.toStdString(), set, &reason), reason.c_str());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid() && program.isValid());
        // Prompts go to the recorder for the whole run, so a test can count the messages that one
        // start produced.
        InstallUserPrompt(&prompt);
    }
    void cleanupTestCase() { InstallUserPrompt(nullptr); }
    void init()
    {
        prompt = RecordingPrompt();
        // Each test puts the default file in one folder only, so files left by an earlier test
        // must go first.
        QFile::remove(work.filePath("LargestAsteroids.bin"));
        QFile::remove(program.filePath("LargestAsteroids.bin"));
    }

    void theDefaultSetIsLoadedAndServesTheEngineAndTheNames()
    {
        Save(work.filePath("LargestAsteroids.bin"), TwoBodies());
        LoadedSetStartup startup(program.path().toStdString());
        ScopedMinorPlanetStartup installed(startup);

        auto owned = Profile(QString());
        // The reference stays valid after the app takes ownership, so the writes made at exit can
        // be read afterwards.
        MemoryProfileSettings& profile = *owned;
        KelvaneApp app(std::move(owned));
        QVERIFY(app.initInstance());
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(MinorPlanetCount, 2);
        // With no setting, the default name is resolved in the working folder and kept as an
        // absolute path.
        QCOMPARE(MinorPlanetFilePath, QDir(work.path()).absoluteFilePath("LargestAsteroids.bin").toStdString());
        QCOMPARE(MinorPlanetSetName(), std::string("LargestAsteroids"));
        QCOMPARE(LoadedMinorPlanetSetName(), std::string("LargestAsteroids"));

        // The core's view of the set.
        QCOMPARE(LoadedMinorPlanetCount(), 2);
        QCOMPARE(MinorPlanetStateCount(), 2);
        // Body codes step by 100 from 99: 99 names record 0, 199 names record 1, and 299, past the
        // two records, has no name.
        QCOMPARE(BodyName(99), std::string("    1 Ceres"));
        QCOMPARE(BodyName(199), std::string(" ---- 2022 QX"));
        QCOMPARE(BodyName(299), std::string());
        // A set that holds only its epoch is served up to 100 days away: Epoch plus 100 is
        // accepted, and half a day more is not.
        QVERIFY(IsSafeMinorPlanetDate(Epoch + 100.0));
        QVERIFY(!IsSafeMinorPlanetDate(Epoch + 100.5));
        // Photometry is indexed by record: index 1 gives the second body's H of 18.5, index 0
        // gives the first body's G of 0.12, and index 2 has none.
        QCOMPARE(LoadedMinorPlanetPhotometry(1)->H, 18.5);
        QCOMPARE(LoadedMinorPlanetPhotometry(0)->G, 0.12);
        QVERIFY(!LoadedMinorPlanetPhotometry(2).has_value());
        QVERIFY(LoadedMinorPlanetPeriodDays(0).has_value());
        QCOMPARE(*LoadedMinorPlanetPeriodDays(0), *OrbitalPeriodDays(0, *LoadedMinorPlanetSet));

        // Heliocentric states from the set, at the epoch and propagated.
        const Instant atEpoch = InstantFromJD(TimeScaleTT, Epoch);
        double state[8];
        // BodyState returns false on success, and at the epoch it gives back the stored row
        // unchanged.
        QVERIFY(!BodyState(99, state, atEpoch));
        QCOMPARE(state[0], LoadedMinorPlanetSet->records[0].states.data[0]);
        const Instant later = InstantFromJD(TimeScaleTT, Epoch + 30.0);
        double direct[8];
        // Propagating record 1 directly to 30 days later must equal, bit for bit, what the engine
        // gives for code 199 at that instant.
        QVERIFY(!MinorPlanetState(1, true, Epoch + 30.0, direct, *LoadedMinorPlanetSet));
        QVERIFY(!BodyState(199, state, later));
        for (int k = 0; k < 8; ++k)
            QCOMPARE(state[k], direct[k]);

        // Every frame code gives a state of the body seen from the Earth.
        for (char kind : {'0', 'T'})
            for (char plane : {'0', 'E', 'H'})
                for (char reference : {'0', 'P', 'N'})
                    for (char corrections : {'0', 'L', 'A'}) {
                        // Two kinds, three planes, three references and three corrections make 54
                        // codes, each computed for body 199 as seen from body 300.
                        const char code[4] = {kind, plane, reference, corrections};
                        double out[8];
                        const QByteArray text(code, 4);
                        QVERIFY2(!ComputeBodyState(later, 199, 300, code, out), text.constData());
                        QVERIFY2(IsFiniteVector(out, 8) && out[6] > 0.1, text.constData());
                    }
        double earth[8];
        QVERIFY(!BodyState(300, earth, later));
        const char geometric[4] = {'0', '0', '0', '0'};
        double out[8];
        // With every code letter at '0', the result is the plain difference of the two
        // heliocentric states, within 1e-14 in each of the six components.
        QVERIFY(!ComputeBodyState(later, 199, 300, geometric, out));
        for (int k = 0; k < 6; ++k)
            QVERIFY(std::abs(out[k] - (direct[k] - earth[k])) < 1e-14);

        // Exit writes the bare file name back to astero and unloads the set, leaving zero counts
        // and a null set pointer.
        app.exitInstance();
        QCOMPARE(WrittenAstero(profile), QString("LargestAsteroids.bin"));
        QCOMPARE(LoadedMinorPlanetCount(), 0);
        QCOMPARE(MinorPlanetStateCount(), 0);
        QVERIFY(LoadedMinorPlanetSet == nullptr);
    }

    void aRelativeSetIsFoundBesideTheProgram()
    {
        // Only the program's folder holds the file here, so the default name, absent from the
        // working folder, has to be found beside the program.
        Save(program.filePath("LargestAsteroids.bin"), TwoBodies());
        LoadedSetStartup startup(program.path().toStdString());
        ScopedMinorPlanetStartup installed(startup);
        KelvaneApp app(Profile(QString()));
        QVERIFY(app.initInstance());
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(MinorPlanetCount, 2);
        QCOMPARE(MinorPlanetFilePath,
                 QDir(program.path()).absoluteFilePath("LargestAsteroids.bin").toStdString());
        app.exitInstance();
    }

    void aFailedLoadAtStartClearsTheSetting()
    {
        // A file that is not a minor-planet file.
        {
            // The text does not have the file's form, so loading it fails just as a missing file
            // does.
            std::ofstream(work.filePath("notes.bin").toStdString(), std::ios::binary) << "just some text";
        }
        // One setting names a file that does not exist and the other a file the reader refuses;
        // both must end the same way.
        for (const QString& astero : {QStringLiteral("missing.bin"), QStringLiteral("notes.bin")}) {
            // A fresh recorder for each pass, so the single expected message belongs to this
            // start.
            prompt = RecordingPrompt();
            LoadedSetStartup startup(program.path().toStdString());
            ScopedMinorPlanetStartup installed(startup);
            auto owned = Profile(astero);
            MemoryProfileSettings& profile = *owned;
            KelvaneApp app(std::move(owned));
            QVERIFY(app.initInstance());
            QCOMPARE(prompt.messages.size(), 1);
            QVERIFY2(prompt.messages[0].startsWith("Minor Planets : bad or nonexistent file!\n"),
                     qPrintable(prompt.messages[0]));
            QVERIFY(prompt.messages[0].contains(astero));
            // The failed load leaves no default path, no loaded bodies, no safe dates and no
            // names, so nothing later reaches a stale set.
            QCOMPARE(DefaultMinorPlanetFilePath, std::string());
            QCOMPARE(MinorPlanetCount, 0);
            QCOMPARE(LoadedMinorPlanetCount(), 0);
            QVERIFY(!IsSafeMinorPlanetDate(Epoch));
            QCOMPARE(BodyName(99), std::string());
            QCOMPARE(LoadedMinorPlanetSetName(), std::string());
            app.exitInstance();
            // The setting is written back empty rather than left at the failing name, so the next
            // start does not repeat the message.
            QCOMPARE(WrittenAstero(profile), QString(""));
        }

        // The next start, with the cleared setting, tries nothing.
        prompt = RecordingPrompt();
        LoadedSetStartup startup(program.path().toStdString());
        ScopedMinorPlanetStartup installed(startup);
        // An empty, non-null setting stands for a cleared one: no load is tried and no prompt
        // appears.
        KelvaneApp app(Profile(QStringLiteral("")));
        QVERIFY(app.initInstance());
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(LoadedMinorPlanetCount(), 0);
        app.exitInstance();
    }
};

QTEST_MAIN(MinorPlanetStartupTest)
#include "minor_planet_startup_qtest.moc"
