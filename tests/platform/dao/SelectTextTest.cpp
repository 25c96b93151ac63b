#include "platform/dao/SelectText.h"

#include <gtest/gtest.h>

namespace {

// What a select's text tells of its shape: read word by word, in either letter case, with what
// is quoted left out.
TEST(SelectText, ASelectIsPlainUnlessItsWordsMakeItMoreThanOneTablesRows)
{
    struct Case
    {
        const char* sql;
        qsizetype selectEnd;
        bool aggregate;
    };
    const Case cases[] = {
        {"SELECT * FROM Items WHERE ItemKey = ?1", 6, false},
        {" \t\n\r\v\fselect Name FROM Items", 12, false},
        {"\xc5\xbf"
         "elect Name FROM Items",
         6, false}, // a long s stands for an s
        {"SELECTName FROM Items", -1, false},
        {"/* c */ SELECT Name FROM Items", -1, false},
        {"SELECT DISTINCT Name FROM Items", 6, true},
        {"SELECT Name FROM Items GROUP \n BY Name", 6, true},
        {"SELECT Name FROM Items GROUPBY", 6, false},
        {"SELECT a FROM T UNION SELECT a FROM U", 6, true},
        {"SELECT a FROM T INTERSECT SELECT a FROM U", 6, true},
        {"SELECT a FROM T EXCEPT SELECT a FROM U", 6, true},
        {"SELECT a FROM T JOIN U ON T.a = U.a", 6, true},
        {"SELECT a FROM T GROUP BY a HAVING count(*) > 1", 6, true},
        {"SELECT di\xc5\xbftinct FROM T", 6, true},
        {"SELECT Joined, Distinctly, my_union FROM T", 6, false},
        {"SELECT a FROM T, U", 6, true},
        {"SELECT a, b FROM T WHERE c IN (1, 2)", 6, false},
        {"SELECT a FROM T ORDER BY a, b", 6, false},
        {"SELECT 'DISTINCT' FROM T WHERE b = 'x, y'", 6, false},
        {"SELECT \"JOIN\", [UNION] FROM T", 6, false},
        {"SELECT a FROM T WHERE b = 'it''s, JOIN'", 6, false},
        // Never closed: a text with a doubled quote ends at the first quote of its last pair,
        // and the second opens nothing; one without is no quoted text.
        {"SELECT a FROM T WHERE b = 'x'' JOIN", 6, true},
        {"SELECT a FROM T WHERE b = 'x'' JOIN ''", 6, false},
        {"SELECT a FROM T WHERE b = 'x JOIN", 6, true},
        {"SELECT a FROM [T, U]", 6, false},
        {"SELECT a FROM [T, U", 6, true},
        {"SELECT a FROMx, b", 6, false},
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(dao::SelectWordEnd(sql), c.selectEnd);
        EXPECT_EQ(dao::HasAggregateShape(sql), c.aggregate);
    }
}

} // namespace
