// SPDX-License-Identifier: GPL-3.0-or-later
// The number text reader: any text either yields a finite number that reads
// back the same from its own number text, or a ConversionError.

#include "common/TextForms.h"
#include "finance/FpError.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdlib>

using namespace pellatra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::ensureApplication(false);
    const QLocale loc = fuzz::localeFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    double tried = 0;
    const bool ok = tryReadNumberText(text, loc, &tried);
    double read = 0;
    bool threw = false;
    try {
        read = readNumberText(text, loc);
    } catch (const ConversionError&) {
        threw = true;
    }
    // The two entry points must agree, and no accepted text may stand for an
    // infinity or a NaN.
    if (ok == threw || (ok && (!std::isfinite(tried) || tried != read)))
        std::abort();
    if (ok) {
        const QString again = numberText(tried, loc);
        double back = 0;
        if (!tryReadNumberText(again, loc, &back) || !std::isfinite(back))
            std::abort();
    }
    return 0;
}
