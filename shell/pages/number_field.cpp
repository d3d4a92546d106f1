#include "shell/pages/number_field.h"

#include <QLocale>

#include <cmath>

bool ReadNumberField(const QString& text, double& value)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

QString NumberFieldText(double value)
{
    return QString::asprintf("%.15g", value);
}
