#pragma once

#include "plan/PlanForm.h"

#include <QString>

class QPushButton;

namespace marvik {

// Worksheet w33 "Import / Export" of Stage III. Import copies the bodies of the Stage III
// topics from another data file into the open one, after the user agrees to have them
// replaced: from a file of the same format topic by topic of the same key, from a "3.00.00"
// file through the fixed map of old headings. Export writes every topic, its heading and then
// its body, into one rich-text file. Nothing is pending.
class frm33Export : public PlanForm
{
    Q_OBJECT
public:
    explicit frm33Export(QWidget* parent = nullptr);

    void Setup() override;

    void cmdImport_Click();
    void cmdExport_Click();

    QPushButton* cmdImport() const { return m_cmdImport; }

private:
    // The export's save dialog: the chosen path, or "" when the user cancelled or would not
    // replace an existing file.
    static QString SaveRTFDialog();

    QPushButton* m_cmdImport = nullptr;
    QPushButton* m_cmdExport = nullptr;
};

} // namespace marvik
