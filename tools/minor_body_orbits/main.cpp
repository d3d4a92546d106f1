// Build-time tool: integrates the orbit of Pluto or of one of the minor
// planets Ceres, Pallas, Juno and Vesta from a published starting state
// over its validity window, with the Sun, the planets and the Moon of the
// analytic theories as perturbers, and writes the heliocentric orbit as
// Chebyshev pieces (ephemlib/minor_body_pieces.h) to a C++ source.
//
//   minor_body_orbits <Pluto|Ceres|Pallas|Juno|Vesta> <output.cpp>
#include "bulirsch_stoer.h"
#include "force_model.h"
#include "initial_states.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>

namespace {

using namespace minor_body_orbits;

constexpr double kJ2000 = 2451545.0;
constexpr double kPi = 3.14159265358979323846;

// Node k (0 .. count-1) of piece p: Chebyshev-Lobatto points, from the
// piece's end (tau = 1) to its start (tau = -1).
double NodeTime(const InitialState& s, int piece, int k)
{
    const double start = s.firstJD + piece * s.pieceDays;
    if (k == 0) return start + s.pieceDays;
    if (k == s.coefficientCount - 1) return start;
    const double tau = std::cos(kPi * k / (s.coefficientCount - 1));
    return start + 0.5 * s.pieceDays * (1.0 + tau);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: minor_body_orbits <Pluto|Ceres|Pallas|Juno|Vesta> <output.cpp>\n";
        return 2;
    }
    InitialState s;
    if (!FindInitialState(argv[1], s)) {
        std::cerr << "minor_body_orbits: no starting state for " << argv[1] << '\n';
        return 2;
    }
    const int pieces = static_cast<int>(std::ceil((s.lastJD - s.firstJD) / s.pieceDays));
    const int n = s.coefficientCount;

    // Every node time, each once.
    std::vector<double> times;
    for (int p = 0; p < pieces; ++p)
        for (int k = 0; k < n; ++k) times.push_back(NodeTime(s, p, k));
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());

    // Integrate in days from J2000, barycentric, forward and backward from
    // the epoch; keep the heliocentric positions at the nodes.
    auto acceleration = [](double t, const double x[3], double a[3]) { Acceleration(t, x, a); };
    const double epoch = s.epochJD - kJ2000;
    double start[6];
    double sun[3];
    BarycentricSun(epoch, sun);
    for (int k = 0; k < 6; ++k) start[k] = s.heliocentric[k];
    for (int k = 0; k < 3; ++k) start[k] += sun[k];
    // The velocity of the barycentric Sun, by a central difference.
    {
        double before[3], after[3];
        BarycentricSun(epoch - 0.05, before);
        BarycentricSun(epoch + 0.05, after);
        for (int k = 0; k < 3; ++k) start[k + 3] += (after[k] - before[k]) / 0.1;
    }

    std::map<double, std::vector<double>> positions;
    long evaluations = 0;
    for (int direction : {1, -1}) {
        BulirschStoer integrator(acceleration, 1e-12, 0.5 * s.pieceDays);
        double t = epoch;
        double y[6];
        for (int k = 0; k < 6; ++k) y[k] = start[k];
        auto record = [&](double node) {
            integrator.Propagate(t, y, node - kJ2000);
            double sunAtNode[3];
            BarycentricSun(t, sunAtNode);
            positions[node] = {y[0] - sunAtNode[0], y[1] - sunAtNode[1], y[2] - sunAtNode[2]};
        };
        if (direction > 0) {
            for (double node : times)
                if (node - kJ2000 >= epoch) record(node);
        } else {
            for (auto it = times.rbegin(); it != times.rend(); ++it)
                if (*it - kJ2000 < epoch) record(*it);
        }
        evaluations += integrator.evaluations();
    }

    // Chebyshev coefficients from the values at the Lobatto nodes.
    std::vector<double> coefficients;
    coefficients.reserve(static_cast<std::size_t>(pieces) * 3 * n);
    for (int p = 0; p < pieces; ++p) {
        for (int axis = 0; axis < 3; ++axis) {
            for (int j = 0; j < n; ++j) {
                double sum = 0.0;
                for (int k = 0; k < n; ++k) {
                    double f = positions[NodeTime(s, p, k)][axis];
                    if (k == 0 || k == n - 1) f *= 0.5;
                    sum += f * std::cos(kPi * j * k / (n - 1));
                }
                double c = 2.0 * sum / (n - 1);
                if (j == 0 || j == n - 1) c *= 0.5;
                coefficients.push_back(c);
            }
        }
    }

    const std::string output = argv[2];
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "// Generated at build time by minor_body_orbits (" << evaluations
            << " force evaluations). Not to be edited or committed.\n"
            << "#include \"ephemlib/minor_body_pieces.h\"\n\nnamespace ephemlib {\n\nnamespace {\n\n"
            << "const double kCoefficients[] = {\n";
        char text[40];
        for (std::size_t i = 0; i < coefficients.size(); ++i) {
            std::snprintf(text, sizeof text, "%.17g,", coefficients[i]);
            out << text << ((i + 1) % 4 == 0 ? "\n" : " ");
        }
        out << "};\n\n} // namespace\n\n";
        std::snprintf(text, sizeof text, "%.1f", s.firstJD);
        out << "extern const ChebyshevEphemeris k" << s.name << "Ephemeris;\n"
            << "const ChebyshevEphemeris k" << s.name << "Ephemeris = {" << text << ", "
            << s.pieceDays << ", " << pieces << ", " << n << ", kCoefficients};\n\n"
            << "} // namespace ephemlib\n";
        if (!out) {
            std::cerr << "minor_body_orbits: cannot write " << temporary << '\n';
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << "minor_body_orbits: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
