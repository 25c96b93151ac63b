#pragma once

#include "worksheets/planning/ObjectiveTreeWorksheet.h"

namespace basic {

// Worksheet w33 "Describe Objectives" of TovalaBasic: the flat objectives (the nodes directly
// under the objectives root), each renamed in place and described in rich text. Objectives are
// neither added, deleted nor prioritised here, and no resource objectives are shown beside
// them. The frame commits it with SaveChanges and releases nothing after it.
class frm33Objectives : public tovala::ObjectiveTreeWorksheet
{
    Q_OBJECT
public:
    explicit frm33Objectives(QWidget* parent = nullptr);

    // SetupGrid, then DisplayObjectives (the flat list) with its first row current.
    void Setup() override;

protected:
    std::shared_ptr<NodeList> Tree() override;
    int FirstShownMember() const override { return 1; }
    bool IsGroup(const c41Objective&) const override { return false; }
    // The flat list adds and deletes nothing: it has no buttons for either.
    qint32 NewNode(qint32) override { return 0; }
    void ReleaseTree() override {}
    void DeleteNode(qint32) override {}
};

} // namespace basic
