#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <QString>
#include <vector>

class TextBox;

namespace tovala {

// Worksheet w22 "General Information" of the Situation section (caption "Fire Situation"): the
// twelve fixed facts of the analysis, each the plain-text body of one fixed situation item.
// There is no current object: each box's Change writes the body of its own item, and the frame
// commits the worksheet by saving every cached item.
class frm22General : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm22General(QWidget* parent = nullptr);

    void Setup() override;
    // Fills the twelve boxes in program mode.
    void DisplayData();

    // The body of item 222, or today's date as "mm/dd/yyyy" (with the system's date
    // separator), which is then also stored into item 222.
    QString GetCurrentDate();
    // The body of item 223, or the present time as "hhnn", likewise stored.
    QString GetCurrentTime();

    // The system's date separator: the first character of its short date format that is not a
    // part of the date ("/" when there is none).
    static QString DateSeparator();

    TextBox* Box(const QString& name) const;

private:
    struct Field
    {
        const char* name;
        qint32 itemKey;
        const char* label;
        int maxLength;
        bool centred;
        const char* next; // the box Enter (and the arrow) moves to; nullptr for none
        int arrowKey;     // 40 Down or 39 Right
        bool selectAllOnFocus;
    };
    static const std::vector<Field>& Fields();

    void BoxChange(const Field& field, TextBox* box);
    void BoxKeyDown(const Field& field, int& keyCode);

    std::vector<TextBox*> m_boxes;
};

} // namespace tovala
