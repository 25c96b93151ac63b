#pragma once

#include "AnalysisFixtureA.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

// The small analysis of AnalysisFixtureA in TovalaBasic: the program wired as the basic edition
// (its worksheets, its data model), the data file Fire.tvl made from the template, whose four
// categories are the edition's flat objectives.
class BasicFixture : public AnalysisFixtureA
{
protected:
    void SetUp() override;

    template <typename T> T* Control(const QString& name) const
    {
        return form ? form->findChild<T*>(name) : FindInWindow<T>(name);
    }
    // The keys of the flat objectives of the template, in tree order.
    QList<qint32> FlatObjectiveKeys();
    // Writes a rating into the Scores table (adding or replacing the row).
    void StoreRating(qint32 outcomeKey, qint32 criterionKey, float value);
    // The stored rating, invalid when there is no row.
    QVariant StoredRating(qint32 outcomeKey, qint32 criterionKey);
    // The texts of a drop-down list's entries.
    static QStringList ComboEntries(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // The message texts the program has shown so far.
    QStringList Messages() const { return fake.MessageTexts(); }
};
