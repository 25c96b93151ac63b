#include "platform/dao/SelectText.h"

#include <QRegularExpression>

namespace dao {

qsizetype SelectWordEnd(const QString& sql)
{
    static const QRegularExpression word("^\\s*SELECT\\b",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch select = word.match(sql);
    return select.hasMatch() ? select.capturedEnd() : -1;
}

bool HasAggregateShape(const QString& sql)
{
    static const QRegularExpression words(
        "\\b(GROUP\\s+BY|DISTINCT|UNION|INTERSECT|EXCEPT|JOIN|HAVING)\\b",
        QRegularExpression::CaseInsensitiveOption);
    // Quoted texts and names cannot hide the words.
    QString bare = sql;
    static const QRegularExpression quoted("'([^']|'')*'|\"([^\"]|\"\")*\"|\\[[^\\]]*\\]");
    bare.replace(quoted, " x ");
    if (words.match(bare).hasMatch())
        return true;
    // A comma between FROM and the first clause after it lists a second table.
    static const QRegularExpression fromList(
        "\\bFROM\\b(.*?)(\\bWHERE\\b|\\bORDER\\b|\\bLIMIT\\b|$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = fromList.match(bare);
    return m.hasMatch() && m.captured(1).contains(',');
}

void PrepareSelectText()
{
    // A text that every pattern is matched against.
    const QString sample = QStringLiteral("SELECT * FROM t WHERE f = 'x'");
    SelectWordEnd(sample);
    HasAggregateShape(sample);
}

} // namespace dao
