#pragma once

#include "worksheets/planning/ObjectiveTreeWorksheet.h"

class ItemComboBox;

namespace richedit {
class RichEdit;
}

namespace tovala {

// Worksheet w33 "Describe Objectives" of the Objectives section: the categories of the
// objectives tree with their objectives, each with a name and a rich-text description; the
// root is never shown. Objectives are added to and deleted from a category; categories come
// with the data file and stay. A reference panel shows the resource objectives of a chosen
// resource management area, stored nowhere.
class frm33Objectives : public ObjectiveTreeWorksheet
{
    Q_OBJECT
public:
    explicit frm33Objectives(QWidget* parent = nullptr);

    void Setup() override;
    void DisplayObjectives() { DisplayTree(); }

protected:
    std::shared_ptr<NodeList> Tree() override;
    int FirstShownMember() const override { return 2; }
    bool IsGroup(const c41Objective& node) const override;
    qint32 NewNode(qint32 parentKey) override;
    void ReleaseTree() override;
    void DeleteNode(qint32 key) override;

private:
    void cboRMAs_Click();

    ItemComboBox* m_cboRMAs = nullptr;
    richedit::RichEdit* m_txtGuidelines = nullptr;
};

} // namespace tovala
