#include "ephemeris/pages/body_chooser.h"

#include "ephemeris/pages/planet_list_dialog.h"

namespace {

class BodyDialogs : public BodyChooser {
public:
    std::optional<BodyChoice> chooseBodies(QWidget* parent, const QString& caption, bool multiple,
                                           const std::vector<BodyId>& initial) override
    {
        return ChooseBodies(parent, caption, multiple, initial);
    }
    std::optional<std::vector<BodyId>> choosePlanets(QWidget* parent, const std::vector<BodyId>& initial) override
    {
        std::vector<BodyId> planets = initial;
        PlanetListDlg dialog(planets, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return planets;
    }
};

BodyDialogs Dialogs;
BodyChooser* Installed = nullptr;

} // namespace

BodyChooser& Bodies()
{
    return Installed ? *Installed : Dialogs;
}

BodyChooser* InstallBodyChooser(BodyChooser* chooser)
{
    BodyChooser* previous = Installed;
    Installed = chooser;
    return previous;
}
