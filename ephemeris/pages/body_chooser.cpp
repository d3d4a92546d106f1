#include "ephemeris/pages/body_chooser.h"

#include "platform/user_prompt.h"

namespace {

// The body selection and planet list dialogs are not part of the program
// yet: each says so and counts as cancelled.
class PendingBodyDialogs : public BodyChooser {
public:
    std::optional<BodyChoice> chooseBodies(QWidget*, const QString& caption, bool,
                                           const std::vector<BodyId>&) override
    {
        Prompt().inform(QStringLiteral("%1: the body selection is not available yet.").arg(caption));
        return std::nullopt;
    }
    std::optional<std::vector<BodyId>> choosePlanets(QWidget*, const std::vector<BodyId>&) override
    {
        Prompt().inform(QStringLiteral("One or more Planets: the planet list is not available yet."));
        return std::nullopt;
    }
};

PendingBodyDialogs DialogChooser;
BodyChooser* Installed = nullptr;

} // namespace

BodyChooser& Bodies()
{
    return Installed ? *Installed : DialogChooser;
}

BodyChooser* InstallBodyChooser(BodyChooser* chooser)
{
    BodyChooser* previous = Installed;
    Installed = chooser;
    return previous;
}
