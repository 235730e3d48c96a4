// SPDX-License-Identifier: GPL-3.0-or-later
// KTLV.INI as any bytes: the start-up read and the closing-costs panel's read
// must end in values or in the conversion error, whatever the file holds.

#include "common/ProgramPaths.h"
#include "finance/FpError.h"
#include "fuzz/FuzzSupport.h"
#include "persistence/Preferences.h"

#include <QFile>

#include <cmath>
#include <cstdlib>

using namespace pellatra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::ensureApplication(false);
    const QLocale loc = fuzz::localeFor(data[0]);
    {
        QFile file(preferencesFilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }

    const StartPreferences p = readStartPreferences(loc);
    const double reals[] = {p.General.Loan,     p.General.Interest, p.General.Payment,
                            p.General.Federal,  p.General.State,    p.General.Downpayment,
                            p.QualHousingRatio, p.QualDebtRatio};
    for (double v : reals)
        if (!std::isfinite(v))
            std::abort();
    for (double v : p.Pmi)
        if (!std::isfinite(v))
            std::abort();

    try {
        for (double v : ReadClosingCosts(loc))
            if (!std::isfinite(v))
                std::abort();
    } catch (const ConversionError&) {
    }
    return 0;
}
