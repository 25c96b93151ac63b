#pragma once

#include "platform/print/ReportPage.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace print {

// A finished page held packed: its items as bytes, each number in the fewest that hold it
// exactly and a field left at its default not at all, the text blocks it shows listed once. A
// long report's preview keeps thousands of pages, each of hundreds of items; unpacked, a page is
// again the same items, every number as it was.
class StoredPage
{
public:
    explicit StoredPage(const ReportPage& page);
    ReportPage Unpacked() const;

private:
    long m_number = 0;
    double m_width = 0;
    double m_height = 0;
    QStringList m_header;
    std::vector<std::shared_ptr<const TextBlock>> m_blocks;
    QByteArray m_items;
};

} // namespace print
