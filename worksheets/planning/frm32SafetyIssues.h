#pragma once

#include "worksheets/planning/ObjectiveTreeWorksheet.h"

namespace tovala {

// Worksheet w32 "Safety Issues" of the Objectives section: the safety root (node 2) and its
// issues, each with a name and a rich-text description. The root shows as the group row and
// cannot be deleted; every issue added is a child of the root.
class frm32SafetyIssues : public ObjectiveTreeWorksheet
{
    Q_OBJECT
public:
    explicit frm32SafetyIssues(QWidget* parent = nullptr);

    void Setup() override;
    void DisplayIssues() { DisplayTree(); }

protected:
    std::shared_ptr<NodeList> Tree() override;
    int FirstShownMember() const override { return 1; }
    bool IsGroup(const c41Objective& node) const override;
    qint32 NewNode(qint32 parentKey) override;
    void ReleaseTree() override;
    void DeleteNode(qint32 key) override;
};

} // namespace tovala
