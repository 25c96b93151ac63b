#pragma once

#include "plan/Marvikdata.h"
#include "plan/PlanForm.h"

class ItemListBox;
class MultiLineTextBox;

namespace dao {
class Recordset;
}

namespace marvik {

// The plan's worksheets of topics (the short-term actions and the long-term plan): the rows of
// a topic table listed by heading in key order in "lstSections", the topic picked shown beside
// the list with its heading in "txtHeading" (80 characters at most). Picking another topic first
// writes what changed of the one on screen (Update); typing a heading renames its entry at once.
// The topics are the file's: none is added or deleted.
class TopicWorksheet : public PlanForm
{
    Q_OBJECT
public:
    // Fills the list with the topics' headings.
    void LoadSections();
    // Shows the topic of the key in program mode.
    virtual void ShowSection(qint32 key) = 0;

    ItemListBox* lstSections() const { return m_lstSections; }
    MultiLineTextBox* txtHeading() const { return m_txtHeading; }

protected:
    // The list and the heading box are made here; the worksheet places them.
    TopicWorksheet(const QString& id, int helpContext, Marvikdata::PlanTable table,
                   QWidget* parent);

    // Setup's part after BeginSetup: the list, and its first topic shown; a file without topics
    // shows none, with nothing to edit.
    void ShowTopics();
    dao::Recordset& Topics() const;
    qint32 CurrentSectionKey() const { return m_currentSectionKey; }
    // The user changed the heading on screen (its entry is renamed already).
    virtual void HeadingTyped() = 0;

private:
    void lstSections_Click();

    Marvikdata::PlanTable m_table;
    ItemListBox* m_lstSections = nullptr;
    MultiLineTextBox* m_txtHeading = nullptr;
    qint32 m_currentSectionKey = 0;
};

} // namespace marvik
