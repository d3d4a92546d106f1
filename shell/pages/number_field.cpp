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

bool ReadWholeNumberField(const QString& text, int& value)
{
    double number = 0.0;
    if (!ReadNumberField(text, number) || number != std::trunc(number) || number < -2147483647.0
        || number > 2147483647.0)
        return false;
    value = static_cast<int>(number);
    return true;
}

QString NumberFieldText(double value)
{
    return QString::asprintf("%.15g", value);
}
