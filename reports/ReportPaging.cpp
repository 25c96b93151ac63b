#include "reports/ReportPaging.h"

#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/print/ReportPrinter.h"

#include <algorithm>

namespace ReportPaging {

void ForEachPageOf(int count, int perPage, const std::function<void(int first, int last)>& page,
                   const std::function<void()>& newPage)
{
    for (int first = 1; first <= count; first += perPage) {
        const int last = std::min(first + perPage - 1, count);
        page(first, last);
        if (last < count)
            newPage();
    }
}

void StartSectionText(print::ReportPrinter& printer)
{
    printer.SetCurrentX(printer.LeftMargin());
    printer.SetCurrentY(SectionTextTop);
    printer.SetTopMargin(SectionTextTop);
}

void ShowSections(print::ReportPrinter& printer,
                  const std::function<void(c51Alternative& alternative)>& section)
{
    StartSectionText(printer);
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        section(*alternative);
}

FixedBlocks::FixedBlocks(print::ReportPrinter& printer, int perPage,
                         std::function<long(int slot)> top, long savedTopMargin)
    : m_printer(printer), m_perPage(std::max(1, perPage)), m_top(std::move(top)),
      m_savedTopMargin(savedTopMargin)
{
}

void FixedBlocks::PlaceNext()
{
    int slot = m_printer.CurrentPage() == m_page ? m_slot + 1 : 0;
    while (slot < m_perPage && m_top(slot) < m_printer.CurrentY())
        ++slot;
    if (slot >= m_perPage) {
        m_printer.SetTopMargin(m_savedTopMargin);
        m_printer.NewPage();
        slot = 0;
    }
    m_slot = slot;
    m_page = m_printer.CurrentPage();
    m_printer.SetTopMargin(m_top(slot));
}

} // namespace ReportPaging
