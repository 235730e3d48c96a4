// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HiddenWorkspace.h"

#include "common/TextForms.h"
#include "shell/CalculatorRegistry.h"

namespace pellatra {

HiddenWorkspace::HiddenWorkspace(const QString& activePage)
    : m_parent(std::make_unique<QWidget>()), m_active(activePage), m_locale(programLocale())
{
    m_parent->setAttribute(Qt::WA_DontShowOnScreen);
    for (const CalculatorEntry* e : calculatorsInOrder(&CalculatorEntry::notebookPlace)) {
        CalcPage* p = e->make(*this, m_parent.get());
        m_pages.push_back(p);
        m_byId.insert(p->pageId(), p);
    }
    bindDocument();
}

HiddenWorkspace::~HiddenWorkspace() = default;

std::vector<CalcPage*> HiddenWorkspace::pagesInResetOrder(bool sample) const
{
    return pagesInResetOrderOf(*this, sample);
}

} // namespace pellatra
