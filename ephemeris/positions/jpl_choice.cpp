#include "ephemeris/positions/jpl_choice.h"

#include "core/engine/analytic_theory.h"
#include "ephemlib/ephemlib.h"
#include "shell/frame/app_settings.h"

#include <algorithm>
#include <cctype>

bool IsJplEphemerisName(const std::string& path)
{
    std::string upper = path;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::size_t unix = upper.find("UNIX.");
    if (unix == std::string::npos)
        return false;
    const std::size_t after = unix + 5;
    for (const char* number : {"200", "405", "406"}) {
        if (upper.find(number, after) != std::string::npos)
            return true;
    }
    return false;
}

std::string JplTitleName(const std::string& path)
{
    return path.size() <= 9 ? path : path.substr(path.size() - 9);
}

std::optional<std::string> UseJplFile(const std::string& path,
                                      const std::function<bool(const std::string&)>& open)
{
    UseAnalyticTheory = true;
    if (open(path))
        return "Cannot open " + path;
    if (!IsJplEphemerisName(path))
        return std::string(JplNameMessage);
    UseAnalyticTheory = false;
    JplFilePath = path;
    JplFileName = JplTitleName(path);
    return std::nullopt;
}

std::optional<std::string> UseJplFile(const std::string& path)
{
    return UseJplFile(path, [](const std::string& p) { return JPLopen(p); });
}

void UseAnalyticTheories()
{
    UseAnalyticTheory = true;
}
