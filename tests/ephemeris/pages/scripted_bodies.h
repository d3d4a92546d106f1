// A body chooser for tests: each "Bodies" choice takes the next scripted
// answer (none left: cancelled) and records the dialog's caption.
#pragma once

#include "ephemeris/pages/body_chooser.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class ScriptedBodies : public BodyChooser {
public:
    std::deque<BodyChoice> answers;
    QStringList captions;
    std::optional<BodyChoice> chooseBodies(QWidget*, const QString& caption, bool,
                                           const std::vector<BodyId>&) override
    {
        captions << caption;
        if (answers.empty())
            return std::nullopt;
        BodyChoice choice = answers.front();
        answers.pop_front();
        return choice;
    }
    std::optional<std::vector<BodyId>> choosePlanets(QWidget*, const std::vector<BodyId>&) override
    {
        return std::nullopt;
    }
};
