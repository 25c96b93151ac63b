#pragma once

#include <functional>

class c51Alternative;

namespace print {
class ReportPrinter;
}

// How the sections that print the alternatives one by one place them on their pages.
namespace ReportPaging {

// Calls page(first, last) for positions 1..count in runs of perPage, and newPage between two
// runs (none after the last, none at all for count 0).
void ForEachPageOf(int count, int perPage, const std::function<void(int first, int last)>& page,
                   const std::function<void()>& newPage);

// Where the sections that print their alternatives one after the other start them: below their
// title, at this height. The pages the printer starts for them as they run on start them there
// too, clear of the header's rule.
constexpr long SectionTextTop = 1440;
// Moves to the left margin at SectionTextTop and makes it the top margin of the pages that
// follow; the section's saved settings bring the top margin back.
void StartSectionText(print::ReportPrinter& printer);

// The sections that print one table per alternative, one after the other: from the left margin
// at SectionTextTop (StartSectionText), each alternative in the stored order; the printer breaks
// the pages.
void ShowSections(print::ReportPrinter& printer,
                  const std::function<void(c51Alternative& alternative)>& section);

// Blocks that start at fixed heights, a number of them a page (the loss of each alternative,
// the tables of each zone). Each block is placed at the next height of the page; when the page
// is full, or when what was printed before reaches past that height (a block longer than its
// place, or one the printer continued on a new page), the block takes the first free height
// below it, or the first one of a new page. So a long block never has the next one printed over
// it, and blocks that fit stand exactly where the layout puts them.
class FixedBlocks
{
public:
    // top(slot) is the start height of place 0 .. perPage - 1; the top margin the section found
    // is set back before each page break the blocks make.
    FixedBlocks(print::ReportPrinter& printer, int perPage, std::function<long(int slot)> top,
                long savedTopMargin);
    // Sets the top margin where the next block starts, starting a new page first when needed.
    void PlaceNext();
    // The place of the block placed last, from 0.
    int Slot() const { return m_slot; }

private:
    print::ReportPrinter& m_printer;
    int m_perPage;
    std::function<long(int slot)> m_top;
    long m_savedTopMargin;
    int m_slot = -1;
    long m_page = 0;
};

} // namespace ReportPaging
