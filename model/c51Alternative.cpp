/*
 * Keeps the name, heading and body of one alternative and answers for its scores, costs and
 * percents by asking an outcome list. LoadOutcomeList creates that list for the item key the first
 * time a figure or an outcome is asked for, so Initialize has to come first. Scores pass through
 * as the list computes them, while dollars and acres are rounded here. The setters change memory
 * only and mark the object dirty; SaveChanges then writes the alternative's own row, and
 * SaveProbabilities writes outcomes separately.
 */
#include "model/c51Alternative.h"

#include "model/LoadedDatafile.h"
#include "model/c52OutcomeList.h"
#include "model/c53Outcome.h"
#include "model/g0Items.h"

#include "frame/u92Utilities.h"
#include "platform/text/NumberText.h"

namespace {

// A whole number of dollars or acres to 2 significant digits, halves to even.
qint32 RoundedTo2(qint32 value)
{
    // For example, 4,567 acres become 4,600 and 12,345 dollars become 12,000.
    return numtext::RoundToLong(u92Utilities::RoundSignificant(static_cast<float>(value), 2));
}

} // namespace

c51Alternative::c51Alternative() = default;
c51Alternative::~c51Alternative() = default;

void c51Alternative::SetItemName(const QString& value)
{
    m_itemName = value;
    m_dirty = true;
}

void c51Alternative::SetHeading(const QString& value)
{
    m_heading = value;
    m_dirty = true;
}

QString c51Alternative::Label() const
{
    return m_itemName + QStringLiteral(". ") + m_heading;
}

void c51Alternative::SetBody(const QString& value)
{
    m_body = value;
    m_dirty = true;
}

c52OutcomeList& c51Alternative::OutcomeList()
{
    LoadOutcomeList();
    return *m_outcomeList.Get();
}

float c51Alternative::ExpectedScore()
{
    return OutcomeList().ExpectedScore();
}

float c51Alternative::ExpectedCategoryScore(qint32 categoryKey)
{
    return OutcomeList().ExpectedCategoryScore(categoryKey);
}

float c51Alternative::ExpectedWgtObjScore(qint32 objectiveKey)
{
    return OutcomeList().ExpectedWgtObjScore(objectiveKey);
}

float c51Alternative::ExpectedRawObjScore(qint32 objectiveKey)
{
    return OutcomeList().ExpectedRawObjScore(objectiveKey);
}

float c51Alternative::ExpectedSafetyScore()
{
    return OutcomeList().ExpectedSafetyScore();
}

float c51Alternative::ExpectedWgtSafetyScore(qint32 issueKey)
{
    return OutcomeList().ExpectedWgtSafetyScore(issueKey);
}

float c51Alternative::ExpectedRawSafetyScore(qint32 issueKey)
{
    return OutcomeList().ExpectedRawSafetyScore(issueKey);
}

qint32 c51Alternative::ExpectedLoss()
{
    return RoundedTo2(OutcomeList().ExpectedLoss());
}

qint32 c51Alternative::ExpectedCost()
{
    return RoundedTo2(OutcomeList().ExpectedCost());
}

qint32 c51Alternative::EstimatedCost()
{
    return RoundedTo2(OutcomeList().EstimatedCost());
}

qint32 c51Alternative::EstimatedSize()
{
    return RoundedTo2(OutcomeList().EstimatedSize());
}

qint64 c51Alternative::ExpectedCostAndLoss()
{
    // Adds the two figures after their rounding and does not round the sum again, so it agrees
    // with the parts shown: 12,000 and 340 give 12,340.
    return qint64(ExpectedCost()) + qint64(ExpectedLoss());
}

std::shared_ptr<c53Outcome> c51Alternative::Outcome(qint32 i)
{
    return OutcomeList().Outcome(i);
}

qint32 c51Alternative::OutcomePercent(qint32 i)
{
    return OutcomeList().OutcomePercent(i);
}

void c51Alternative::Initialize(qint32 key, const QString& name, const QString& heading,
                                const QString& body)
{
    m_itemKey = key;
    m_itemName = name;
    m_heading = heading;
    m_body = body;
}

void c51Alternative::SaveChanges()
{
    if (!m_dirty || m_deleted)
        return;
    auto rs = model::OpenKeyedTable(QStringLiteral("Items"));
    rs->Seek(QStringLiteral("="), m_itemKey);
    if (rs->NoMatch()) {
        // The row went missing (a damaged file): add it again at the end of the alternatives.
        const qint32 childIndex = g0Items::ItemChildCount(26) + 1;
        // The children were counted before this row exists, so with 3 alternatives left the new
        // one gets index 4.
        rs->AddNew();
        rs->SetField(QStringLiteral("ItemKey"), m_itemKey);
        rs->SetField(QStringLiteral("ParentKey"), 26);
        rs->SetField(QStringLiteral("ChildIndex"), childIndex);
    } else {
        rs->Edit();
    }
    rs->SetField(QStringLiteral("ItemName"), m_itemName);
    rs->SetField(QStringLiteral("Heading"), m_heading);
    rs->SetField(QStringLiteral("Body"), m_body);
    rs->Update();
    rs->Close();
    // Reached only after the row is written; an exception before this leaves the object dirty, to
    // be saved again.
    m_dirty.SetWithWrite(false);
}

void c51Alternative::SaveProbabilities()
{
    const auto target = Outcome(1);
    const auto fallback = Outcome(2);
    // Outcome 3 needs no write, because its percent is what the first two leave over. If just one
    // of the two is dirty, the other's SaveChanges returns without writing.
    if (!target->IsDirty() && !fallback->IsDirty())
        return;
    dao::Transaction change(model::LoadedDatafile());
    target->SaveChanges();
    fallback->SaveChanges();
    change.Commit();
}

void c51Alternative::Delete()
{
    // Outcomes that a damaged file lost are put back first, as a change of their own.
    c52OutcomeList& outcomes = OutcomeList();
    dao::Transaction change(model::LoadedDatafile());
    outcomes.Delete();
    g0Items::DeleteItem(m_itemKey);
    // Makes a later SaveChanges return at once. Without it, a dirty object would find its row
    // missing and add it back.
    m_deleted.SetWithWrite(true);
    change.Commit();
}

void c51Alternative::LoadOutcomeList()
{
    if (m_outcomeList.Get())
        return;
    auto list = std::make_shared<c52OutcomeList>();
    // True means that Initialize wrote missing rows, so the pointer is tied to that write. A list
    // that only read the file is assigned plainly.
    if (list->Initialize(m_itemKey))
        m_outcomeList.SetWithWrite(std::move(list));
    else
        m_outcomeList = std::move(list);
}
