// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Preferences.h"

#include "calculators/ClosingCosts.h"
#include "calculators/Workspace.h"
#include "common/AtomicFile.h"
#include "common/ProgramPaths.h"
#include "common/TextForms.h"
#include "finance/FpError.h"
#include "finance/WholeNumber.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Keys and values are plain UTF-8 text, so the narrow reader without a
// character converter serves; its template bodies are instantiated here, the
// one place that uses it.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace pellatra {

namespace {

const char* const kGeneral = "GeneralValues";
const char* const kRatios = "Ratios";
const char* const kPmi = "PmiValues";
const char* const kClosing = "ClosingCosts";
const char* const kEscrows = "Escrows";

struct FloatKey {
    const char* key;
    double fallback;
};

// In the order of PmiRates: the 30-year class first.
const char* const kPmiKeys[] = {"Pmip308085", "Pmip308590", "Pmip309095", "Pmip309597",
                                "Pmip158085", "Pmip158590", "Pmip159095", "Pmip159597"};
static_assert(std::size(kPmiKeys) == std::tuple_size_v<PmiRates>);

// In the order of ClosingCostFees.
const FloatKey kClosingKeys[] = {
    {"AppraisalFee", 300},       {"CreditReport", 42},    {"TaxServiceFee", 85},
    {"LendersInspectionFee", 0}, {"TitleInsurance", 200}, {"TitleSearch", 100},
    {"EscrowClosingFee", 75},    {"RecordingFee", 50},    {"OtherFees", 300},
    {"SellerPaid", 0},
};
static_assert(std::size(kClosingKeys) == std::tuple_size_v<ClosingCostFees>);

const char* const kEscrowKeys[] = {"InterimInterestDays", "PropertyTaxMonths",
                                   "HomeownersFirstYear", "HomeownersRenewalMonths"};

// Names of sections and keys are compared without regard to letter case, and
// a file rewritten keeps its keys where they stood.
struct Ini {
    CSimpleIniA data{true, false, false};

    Ini() { data.SetSpaces(false); }

    // A missing or unreadable file is an empty one: every key takes its
    // default, and nothing is created.
    // A link in the file's place is never followed: the folder may have
    // been open to others when it was planted. The next write replaces it
    // with the file itself.
    void load(const QString& path)
    {
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        QFile f;
        if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return;
        }
        const QByteArray bytes = f.readAll();
        data.LoadData(bytes.constData(), static_cast<size_t>(bytes.size()));
    }

    const char* text(const char* section, const char* key) const
    {
        return data.GetValue(section, key, nullptr);
    }
};

class KeyReader {
public:
    KeyReader(const Ini& ini, const QLocale& loc) : m_ini(ini), m_loc(loc) {}

    // The default is a number rather than text in the file's form, so that a
    // missing key cannot fail under regional settings with a decimal comma.
    double real(const char* section, const char* key, double fallback) const
    {
        const char* t = m_ini.text(section, key);
        if (!t)
            return fallback;
        return readNumberText(QString::fromUtf8(t), m_loc);
    }

    int whole(const char* section, const char* key, int fallback) const
    {
        const char* t = m_ini.text(section, key);
        if (!t)
            return fallback;
        try {
            return wholeFromText(t);
        } catch (const ConversionError&) {
            return fallback;
        }
    }

private:
    const Ini& m_ini;
    QLocale m_loc;
};

// Each write replaces the whole file at once, so a refused one has saved
// none of its values, and the message says so.
[[noreturn]] void refuse(const QString& path, const QString& reason)
{
    QString text = QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    text += QStringLiteral("\nThe values were not saved.");
    throw PreferencesWriteError(text.toStdString());
}

// Replaces the given keys of one section and writes the whole file anew
// through a temporary, so an interrupted write leaves the old file whole.
void writeKeys(const char* section, const std::vector<std::pair<const char*, QString>>& values)
{
    const QString path = preferencesFile();
    const QFileInfo info(path);

    Ini ini;
    ini.load(path);
    for (const auto& [key, value] : values)
        ini.data.SetValue(section, key, value.toUtf8().constData());
    std::string out;
    if (ini.data.Save(out) < 0)
        refuse(path, QString());

    if (!QDir().mkpath(info.absolutePath()))
        refuse(path, QStringLiteral("the folder cannot be created"));
    QString reason;
    // The writer refuses a read-only file even where the rename of its
    // temporary would get past it (a privileged user, a writable folder).
    if (!writeFileAtomically(path, QByteArray(out.data(), static_cast<qsizetype>(out.size())),
                             &reason))
        refuse(path, reason);
}

class FilePanelPreferences : public PanelPreferences {
public:
    explicit FilePanelPreferences(const QLocale& loc) : m_loc(loc) {}
    ClosingCostFees readClosingCosts() override { return ReadClosingCosts(m_loc); }
    void writeClosingCosts(const ClosingCostFees& fees) override { WriteClosingCosts(fees, m_loc); }
    void writeEscrows(const EscrowCounts& counts) override { WriteEscrows(counts, m_loc); }

private:
    QLocale m_loc;
};

} // namespace

std::unique_ptr<PanelPreferences> filePanelPreferences(const QLocale& loc)
{
    return std::make_unique<FilePanelPreferences>(loc);
}

QString preferencesFile()
{
    const QString path = preferencesFilePath();
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return path;
    // Another letter case names the same file, but a link under such a
    // name is not ours to follow: the file then goes under the exact name.
    const QDir dir = info.absoluteDir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0 &&
            !QFileInfo(dir.filePath(name)).isSymLink())
            return dir.filePath(name);
    return path;
}

StartPreferences readStartPreferences(const QLocale& loc)
{
    const StartPreferences defaults;
    StartPreferences p;
    Ini ini;
    ini.load(preferencesFile());
    const KeyReader r(ini, loc);
    try {
        p.UseSampleValues = r.whole(kGeneral, "DefaultValueSet", defaults.UseSampleValues);
        GeneralValues& g = p.General;
        const GeneralValues& d = defaults.General;
        g.Loan = r.real(kGeneral, "Loan", d.Loan);
        g.Interest = r.real(kGeneral, "Interest", d.Interest);
        g.Term = r.whole(kGeneral, "Term", d.Term);
        g.Payment = r.real(kGeneral, "Payment", d.Payment);
        g.Federal = r.real(kGeneral, "Federal", d.Federal);
        g.State = r.real(kGeneral, "State", d.State);
        g.Downpayment = r.real(kGeneral, "Downpayment", d.Downpayment);
        p.DefaultCalculator = r.whole(kGeneral, "DefaultCalc", defaults.DefaultCalculator);

        p.QualHousingRatio = r.real(kRatios, "HRatio", defaults.QualHousingRatio);
        p.QualDebtRatio = r.real(kRatios, "DRatio", defaults.QualDebtRatio);

        for (std::size_t k = 0; k < std::size(kPmiKeys); ++k)
            p.Pmi[k] = r.real(kPmi, kPmiKeys[k], defaults.Pmi[k]);

        EscrowCounts& e = p.EscrowsAtStart;
        const EscrowCounts& de = defaults.EscrowsAtStart;
        e.InterimInterestDays = r.whole(kEscrows, kEscrowKeys[0], de.InterimInterestDays);
        e.PropertyTaxMonths = r.whole(kEscrows, kEscrowKeys[1], de.PropertyTaxMonths);
        e.HomeownersFirstYear = r.whole(kEscrows, kEscrowKeys[2], de.HomeownersFirstYear);
        e.HomeownersRenewalMonths = r.whole(kEscrows, kEscrowKeys[3], de.HomeownersRenewalMonths);
    } catch (const ConversionError& err) {
        p.error = QString::fromUtf8(err.what());
    }
    return p;
}

void ReadPreferences(Workspace& frm)
{
    MainState& s = frm.state();
    s.UseSampleValues = 0;
    // What a write cut short by a crash or a kill left beside the file.
    removeStaleTemporaries(preferencesFile());

    const StartPreferences p = readStartPreferences(frm.locale());
    s.UseSampleValues = p.UseSampleValues;
    s.General = p.General;
    s.DefaultCalculator = p.DefaultCalculator;
    s.QualHousingRatio = p.QualHousingRatio;
    s.QualDebtRatio = p.QualDebtRatio;
    s.Pmi = p.Pmi;
    s.EscrowsAtStart = p.EscrowsAtStart;
    // The window is still being created, so the error cannot travel to its
    // handler; it is shown once and the program starts with the defaults.
    if (!p.error.isEmpty())
        informBox(frm.dialogParent(), p.error);
}

ClosingCostFees ReadClosingCosts(const QLocale& loc)
{
    Ini ini;
    ini.load(preferencesFile());
    const KeyReader r(ini, loc);
    ClosingCostFees fees{};
    for (std::size_t k = 0; k < fees.size(); ++k)
        fees[k] = r.real(kClosing, kClosingKeys[k].key, kClosingKeys[k].fallback);
    return fees;
}

void WriteClosingCosts(const ClosingCostFees& fees, const QLocale& loc)
{
    std::vector<std::pair<const char*, QString>> values;
    for (std::size_t k = 0; k < fees.size(); ++k)
        values.emplace_back(kClosingKeys[k].key, numberText(fees[k], loc));
    writeKeys(kClosing, values);
}

void WriteEscrows(const EscrowCounts& counts, const QLocale& loc)
{
    const int v[] = {counts.InterimInterestDays, counts.PropertyTaxMonths,
                     counts.HomeownersFirstYear, counts.HomeownersRenewalMonths};
    std::vector<std::pair<const char*, QString>> values;
    for (std::size_t k = 0; k < std::size(kEscrowKeys); ++k)
        values.emplace_back(kEscrowKeys[k], numberText(v[k], loc));
    writeKeys(kEscrows, values);
}

} // namespace pellatra
