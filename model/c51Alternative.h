#pragma once

#include "model/FileBound.h"

#include <QString>
#include <memory>

class c52OutcomeList;
class c53Outcome;

// One alternative suppression strategy: an Items row under group 26 (letter label, name,
// description) with its outcome list, created on first use and kept for the object's life.
class c51Alternative
{
public:
    c51Alternative();
    ~c51Alternative();
    c51Alternative(const c51Alternative&) = delete;
    c51Alternative& operator=(const c51Alternative&) = delete;

    qint32 ItemKey() const { return m_itemKey; }
    QString ItemName() const { return m_itemName; }
    void SetItemName(const QString& value);
    QString Heading() const { return m_heading; }
    void SetHeading(const QString& value);
    // ItemName & ". " & Heading.
    QString Label() const;
    QString Body() const { return m_body; }
    void SetBody(const QString& value);

    // The outcome list's expected scores, passed through unrounded.
    float ExpectedScore();
    float ExpectedCategoryScore(qint32 categoryKey);
    float ExpectedWgtObjScore(qint32 objectiveKey);
    float ExpectedRawObjScore(qint32 objectiveKey);
    float ExpectedSafetyScore();
    float ExpectedWgtSafetyScore(qint32 issueKey);
    float ExpectedRawSafetyScore(qint32 issueKey);
    // The outcome list's whole numbers rounded to 2 significant digits (halves to even).
    qint32 ExpectedLoss();
    qint32 ExpectedCost();
    qint32 EstimatedCost();
    qint32 EstimatedSize();
    // ExpectedCost + ExpectedLoss: the total a comparison shows beside them, summed wide enough
    // that two large figures never overflow.
    qint64 ExpectedCostAndLoss();
    // Outcome i, 1 to 3.
    std::shared_ptr<c53Outcome> Outcome(qint32 i);
    qint32 OutcomePercent(qint32 i);
    // The outcome list itself (created on first use).
    c52OutcomeList& OutcomeList();

    // Sets the four fields; reads nothing; the object stays clean.
    void Initialize(qint32 key, const QString& name, const QString& heading, const QString& body);
    // Writes the row when dirty; a missing row is added under group 26.
    void SaveChanges();
    // Writes the target and fallback outcomes (their success percents, which the probabilities
    // worksheet edits) together, or neither; nothing when neither is changed.
    void SaveProbabilities();
    // Deletes the outcomes with what hangs on them, then the alternative's Items row, as one
    // change of the file.
    void Delete();

    bool IsDirty() const { return m_dirty; }
    bool IsDeleted() const { return m_deleted; }

private:
    void LoadOutcomeList();

    qint32 m_itemKey = 0;
    QString m_itemName;
    QString m_heading;
    QString m_body;
    model::FileBound<bool> m_dirty = false;
    model::FileBound<bool> m_deleted = false;
    // Dropped again when rows it put back are rolled back, so that the next use reads the file.
    model::FileBound<std::shared_ptr<c52OutcomeList>> m_outcomeList;
};
